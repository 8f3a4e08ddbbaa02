// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "charfile/messages.h"

#include <QString>

#include "convert/convert.h"
#include "fileio/messages.h"

namespace varneth::charfile {

namespace {

// Builds the Japanese texts shown when a character file is refused or cannot be read or written.
// The public functions put the name in corner brackets and add the cause, followed where it
// applies by a sentence on what stayed as it was. For a parse error, BadFileMessage places the
// line and the offending value, and Describe turns the problem into words. Read and write failures
// take their wording from fileio. No state is kept between calls.
constexpr std::string_view kKept = "元のファイルはそのままです。";
constexpr std::string_view kNothingRead = "何も読み込んでいません。";

std::string Quoted(std::string_view text) { return "「" + std::string(text) + "」"; }

// A value as the message shows it: a long one cut, with a mark that it was.
std::string Shown(std::string_view value) {
  // The limit counts QString units, not bytes: 24 kanji are 72 bytes of UTF-8 and still pass
  // whole, while a 25th brings the cut and the ellipsis.
  constexpr qsizetype kLongest = 24;
  const QString text = QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
  if (text.size() <= kLongest) return std::string(value);
  return (text.left(kLongest) + QStringLiteral("…")).toStdString();
}

std::string Describe(const ParseError& error) {
  switch (error.problem) {
    case Problem::ValueCount:
      // A count of zero gets its own sentence, as naming the three accepted counts would not help
      // with an empty file.
      if (error.valueCount == 0) return "ファイルが空です。";
      return "ファイルがここで終わっています。値が " + convert::NumberToText(error.valueCount) +
             " 個しかありません。キャラクターファイルの値は 169 個 (ver.3)、126 個 (ver.2) "
             "または 63 個 (ver.1) です。";
    case Problem::TooManyValues: return "値が 169 個より多くあります。";
    case Problem::VersionMark: return "値が 169 個のファイルは先頭の値が 3 でなければなりません。";
    case Problem::Comma: return "カンマがあります。値は 1 行に 1 つ、小数点は「.」です。";
    case Problem::Utf16:
      return "UTF-16 で書かれています。キャラクターファイルは 1 文字 1 バイトのテキストです。";
    case Problem::NotANumber: return "数値ではありません。";
    case Problem::OutOfRange:
      return "値が " + convert::NumberToText(error.low) + " から " +
             convert::NumberToText(error.high) + " の範囲にありません。";
    case Problem::NotUtf8: return "文字として読めません (UTF-8 ではありません)。";
    case Problem::Unwritable: return "値が大きすぎて、保存し直すことができません。";
  }
  // Each enumerator returns above, so this is for a value outside the enumeration. Without a
  // default label, the compiler can warn when a new Problem has no text.
  return {};
}

}  // namespace

std::string BadFileMessage(std::string_view fileName, const ParseError& error) {
  // Bytes that are no UTF-8 are not shown: the box could not draw them.
  const bool showValue = error.problem != Problem::NotUtf8 &&
                         error.problem != Problem::ValueCount &&
                         error.problem != Problem::TooManyValues;
  return Quoted(fileName) + "の " + convert::NumberToText(error.line) + " 行目" +
         (showValue ? Quoted(Shown(error.value)) : std::string()) + ": " + Describe(error) +
         std::string(kNothingRead);
}

std::string ReadFailedMessage(std::string_view fileName, fileio::ReadError error) {
  return fileio::ReadFailureMessage(Quoted(fileName), error, kCharacterFileBound) +
         std::string(kNothingRead);
}

std::string NotACharacterFileMessage(std::string_view fileName) {
  return Quoted(fileName) + "はキャラクターファイル (*.ary) ではありません。" +
         std::string(kNothingRead);
}

std::string SaveFailedMessage(std::string_view fileName, const fileio::WriteResult& result) {
  return fileio::WriteFailureMessage(Quoted(fileName), result);
}

std::string UnwritableValueMessage(std::string_view fileName, bool hadOldFile) {
  // Without an old file there is nothing that could have stayed as it was, so the closing sentence
  // is left out.
  return Quoted(fileName) + "に保存できません: 大きすぎて書けない値があります。" +
         (hadOldFile ? std::string(kKept) : std::string());
}

std::string RefusedNameMessage(std::string_view name) {
  // A NUL would end the text of the box: it shows as the control picture of NUL.
  std::string shown;
  // Bytes other than NUL are copied one by one, which leaves the multibyte characters of the name
  // intact.
  for (const char c : name) shown += c == '\0' ? std::string("␀") : std::string(1, c);
  return Quoted(shown) +
         "はファイル名に使えません。/、\\、NUL を含まない、短めの名前にしてください。";
}

}  // namespace varneth::charfile
