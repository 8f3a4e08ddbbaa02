#include "charfile/messages.h"

#include "convert/convert.h"

namespace varneth::charfile {

namespace {

std::string Quoted(std::string_view fileName) { return "「" + std::string(fileName) + "」"; }

std::string Describe(const ParseError& error) {
  switch (error.problem) {
    case Problem::ValueCount:
      return "値が " + convert::NumberToText(error.valueCount) +
             " 個しかありません。キャラクターファイルの値は 169 個 (ver.3)、126 個 (ver.2) "
             "または 63 個 (ver.1) です。";
    case Problem::TooManyValues: return "値が 169 個より多くあります。";
    case Problem::VersionMark: return "値が 169 個のファイルは先頭の値が 3 でなければなりません。";
    case Problem::NotANumber: return "数値ではありません。";
    case Problem::OutOfRange:
      return "値が " + convert::NumberToText(error.low) + " から " +
             convert::NumberToText(error.high) + " の範囲にありません。";
    case Problem::NotUtf8: return "文字として読めません (UTF-8 ではありません)。";
  }
  return {};
}

}  // namespace

std::string BadFileMessage(std::string_view fileName, const ParseError& error) {
  return Quoted(fileName) + "の " + convert::NumberToText(error.line) +
         " 行目: " + Describe(error) + "何も読み込んでいません。";
}

std::string UnreadableFileMessage(std::string_view fileName) {
  return Quoted(fileName) + "を読めません。何も読み込んでいません。";
}

std::string SaveFailedMessage(std::string_view fileName) {
  return Quoted(fileName) + "に保存できませんでした。元のファイルはそのままです。";
}

std::string UnwritableValueMessage(std::string_view fileName) {
  return Quoted(fileName) +
         "に保存できません: 大きすぎて書けない値があります。元のファイルはそのままです。";
}

std::string RefusedNameMessage(std::string_view name) {
  return Quoted(name) + "はファイル名に使えません。/ と \\ を含まない名前にしてください。";
}

}  // namespace varneth::charfile
