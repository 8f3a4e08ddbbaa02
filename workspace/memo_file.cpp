// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "workspace/memo_file.h"

#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

#include "fileio/utf8.h"

namespace varneth::workspace {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr auto kStateless = QStringConverter::Flag::Stateless;

QByteArray Bytes(std::string_view text) {
  return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// Stateless, so that a multi-byte sequence cut off at the end of the file counts as an error
// instead of being held back for input that never comes.
std::optional<QString> DecodeWith(QStringDecoder decoder, const QByteArray& bytes) {
  QString text = decoder.decode(bytes);
  if (!decoder.isValid() || decoder.hasError()) return std::nullopt;
  return text;
}

struct Utf16Mark {
  std::string_view bytes;
  QStringConverter::Encoding converter;
  MemoEncoding encoding;
};
constexpr Utf16Mark kUtf16Marks[] = {
    {"\xFF\xFE", QStringConverter::Utf16LE, MemoEncoding::Utf16Le},
    {"\xFE\xFF", QStringConverter::Utf16BE, MemoEncoding::Utf16Be},
};

const Utf16Mark* Utf16MarkOf(MemoEncoding encoding) {
  for (const Utf16Mark& mark : kUtf16Marks) {
    if (mark.encoding == encoding) return &mark;
  }
  return nullptr;
}

// UTF-16 only behind its mark (no UTF-8 or Shift_JIS text begins with FF FE or FE FF); then
// UTF-8, then Shift_JIS.
std::optional<QString> DecodeText(const QByteArray& bytes, MemoEncoding& encoding) {
  for (const Utf16Mark& mark : kUtf16Marks) {
    if (!bytes.startsWith(Bytes(mark.bytes))) continue;
    encoding = mark.encoding;
    // Qt's UTF-16 decoder lets a cut last unit and lone surrogates through unflagged.
    const QByteArray units = bytes.sliced(static_cast<qsizetype>(mark.bytes.size()));
    std::optional<QString> text = DecodeWith(QStringDecoder(mark.converter, kStateless), units);
    if (units.size() % 2 != 0 || (text && !text->isValidUtf16())) return std::nullopt;
    return text;
  }
  encoding =
      bytes.startsWith(Bytes(kByteOrderMark)) ? MemoEncoding::Utf8WithMark : MemoEncoding::Utf8;
  std::optional<QString> text =
      DecodeWith(QStringDecoder(QStringConverter::Utf8, kStateless), bytes);
  if (text) return text;
  encoding = MemoEncoding::ShiftJis;
  return DecodeWith(QStringDecoder("Shift_JIS", kStateless), bytes);
}

// The first line end of the file tells how its lines end.
LineEnd LineEndOf(std::string_view bytes) {
  const std::size_t at = bytes.find_first_of("\r\n");
  if (at == std::string_view::npos) return LineEnd::CrLf;
  if (bytes[at] == '\n') return LineEnd::Lf;
  return bytes.substr(at).starts_with(kLineEnd) ? LineEnd::CrLf : LineEnd::Cr;
}

// Every line end becomes CR LF, then the one after the last line goes: the lines joined.
std::string JoinLines(std::string_view content) {
  std::string joined;
  joined.reserve(content.size());
  for (std::size_t i = 0; i < content.size(); ++i) {
    const char c = content[i];
    if (c == '\r' || c == '\n') {
      joined += kLineEnd;
      if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n') ++i;
    } else {
      joined += c;
    }
  }
  if (joined.ends_with(kLineEnd)) joined.resize(joined.size() - kLineEnd.size());
  return joined;
}

// A single '"' is both first and last character but no pair: it stays.
std::string WithoutOuterQuotes(std::string text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    return text.substr(1, text.size() - 2);
  }
  return text;
}

// The record with its line ends in the form's; CR LF needs no change.
std::string Record(std::string_view text, LineEnd lineEnd) {
  std::string record;
  record.reserve(text.size() + 4);
  record += '"';
  const std::string_view end = lineEnd == LineEnd::Lf ? "\n" : lineEnd == LineEnd::Cr ? "\r" : "";
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!end.empty() && text.substr(i).starts_with(kLineEnd)) {
      record += end;
      ++i;
    } else {
      record += text[i];
    }
  }
  record += '"';
  record += end.empty() ? kLineEnd : end;
  return record;
}

// The first character (a whole code point) that the encoder cannot write.
std::string FirstUnencodable(const QString& text, const char* encoding) {
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString character = text.mid(i, length);
    QStringEncoder encoder(encoding, kStateless);
    const QByteArray bytes = encoder.encode(character);  // encodes as it converts
    if (encoder.hasError()) return character.toStdString();
    i += length;
  }
  return {};
}

}  // namespace

MemoWrite WriteMemoRecord(const std::string& path, std::string_view text, MemoForm form) {
  const std::string record = Record(text, form.lineEnd);
  MemoWrite result;
  QByteArray bytes;
  if (form.encoding == MemoEncoding::ShiftJis) {
    const QString unicode = QString::fromUtf8(Bytes(record));
    QStringEncoder encoder("Shift_JIS", kStateless);
    bytes = encoder.encode(unicode);
    if (encoder.hasError()) {
      result.unencodable = FirstUnencodable(unicode, "Shift_JIS");
      return result;
    }
  } else if (const Utf16Mark* utf16 = Utf16MarkOf(form.encoding)) {
    // Every character has a UTF-16 form.
    bytes = Bytes(utf16->bytes) +
            QStringEncoder(utf16->converter, kStateless).encode(QString::fromUtf8(Bytes(record)));
  } else {
    const std::string_view mark =
        form.encoding == MemoEncoding::Utf8WithMark ? kByteOrderMark : std::string_view();
    bytes = Bytes(mark) + Bytes(record);
  }
  result.written = fileio::WriteWholeFile(
      path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
      kMemoFileBound);
  return result;
}

MemoRead ReadMemo(const std::string& path) {
  const fileio::ReadResult read = fileio::ReadWholeFile(path, kMemoFileBound);
  if (read.error != fileio::ReadError::None) return {.error = read.error};
  MemoForm form;
  const std::optional<QString> text = DecodeText(Bytes(read.bytes), form.encoding);
  if (!text) {
    // UTF-16 that does not decode, and anything with NUL bytes, is no text; other bytes that
    // are neither UTF-8 nor Shift_JIS are named where the UTF-8 breaks, for a byte viewer.
    if (Utf16MarkOf(form.encoding) != nullptr || read.bytes.find('\0') != std::string::npos) {
      return {.notText = true};
    }
    return {.brokenAt = fileio::FirstBrokenUtf8(read.bytes)};
  }
  if (text->contains(QChar())) return {.notText = true};
  std::string utf8 = text->toStdString();
  form.lineEnd = LineEndOf(utf8);
  return {.text = WithoutOuterQuotes(JoinLines(utf8)), .form = form};
}

}  // namespace varneth::workspace
