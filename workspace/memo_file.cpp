// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "workspace/memo_file.h"

#include <algorithm>
#include <iterator>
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

// The bytes as Qt reads them, without a copy; valid while `bytes` is.
QByteArray RawBytes(std::string_view bytes) {
  return QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Stateless, so that a multi-byte sequence cut off at the end of the file counts as an error
// instead of being held back for input that never comes.
std::optional<QString> DecodeWith(QStringDecoder decoder, std::string_view bytes) {
  QString text = decoder.decode(RawBytes(bytes));
  if (!decoder.isValid() || decoder.hasError()) return std::nullopt;
  return text;
}

// The UTF-8 of a decoded text, encoded a stretch at a time into a string of its exact size, so
// that no second whole copy is held on the way.
std::string Utf8Of(const QString& text) {
  constexpr qsizetype kStretch = 1 << 16;
  std::size_t size = 0;
  for (const QChar c : text) {
    const char16_t unit = c.unicode();
    size += unit < 0x80 ? 1 : (unit < 0x800 || c.isSurrogate()) ? 2 : 3;  // a pair: 2 + 2
  }
  std::string utf8;
  utf8.reserve(size);
  for (qsizetype at = 0; at < text.size();) {
    qsizetype length = std::min(kStretch, text.size() - at);
    if (at + length < text.size() && text.at(at + length - 1).isHighSurrogate()) ++length;
    const QByteArray stretch = QStringView(text).sliced(at, length).toUtf8();
    utf8.append(stretch.constData(), static_cast<std::size_t>(stretch.size()));
    at += length;
  }
  return utf8;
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

// Turns the file's bytes into the memo's UTF-8 in place; false, leaving them as they are, when
// they are no text in any encoding the memo reads. UTF-16 only behind its mark (no UTF-8 or
// Shift_JIS text begins with FF FE or FE FF); then UTF-8, then Shift_JIS. A UTF-8 file, the
// common case, is its own text: it is checked, never copied.
bool DecodeText(std::string& bytes, MemoEncoding& encoding, std::size_t& brokenAt) {
  std::optional<QString> text;
  if (const auto mark =
          std::find_if(std::begin(kUtf16Marks), std::end(kUtf16Marks),
                       [&](const Utf16Mark& m) { return bytes.starts_with(m.bytes); });
      mark != std::end(kUtf16Marks)) {
    encoding = mark->encoding;
    // Qt's UTF-16 decoder lets a cut last unit and lone surrogates through unflagged.
    const std::string_view units = std::string_view(bytes).substr(mark->bytes.size());
    text = DecodeWith(QStringDecoder(mark->converter, kStateless), units);
    if (units.size() % 2 != 0 || (text && !text->isValidUtf16())) return false;
  } else {
    brokenAt = fileio::FirstBrokenUtf8(bytes);
    if (brokenAt == std::string::npos) {
      const bool marked = bytes.starts_with(kByteOrderMark);
      encoding = marked ? MemoEncoding::Utf8WithMark : MemoEncoding::Utf8;
      if (marked) bytes.erase(0, kByteOrderMark.size());
      return true;
    }
    encoding = MemoEncoding::ShiftJis;
    text = DecodeWith(QStringDecoder("Shift_JIS", kStateless), bytes);
  }
  if (!text) return false;
  std::string().swap(bytes);  // the file's bytes go before their UTF-8 is made
  bytes = Utf8Of(*text);
  return true;
}

// The first line end of the file tells how its lines end.
LineEnd LineEndOf(std::string_view bytes) {
  const std::size_t at = bytes.find_first_of("\r\n");
  if (at == std::string_view::npos) return LineEnd::CrLf;
  if (bytes[at] == '\n') return LineEnd::Lf;
  return bytes.substr(at).starts_with(kLineEnd) ? LineEnd::CrLf : LineEnd::Cr;
}

// Every line end becomes CR LF, then the one after the last line goes: the lines joined, in
// place. Only a lone CR or LF grows (by one byte), so the text is moved back from its end.
void JoinLines(std::string& text) {
  std::size_t lone = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool pair = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
    if (pair) {
      ++i;
    } else if (text[i] == '\r' || text[i] == '\n') {
      ++lone;
    }
  }
  std::size_t from = text.size();
  text.resize(text.size() + lone);
  // From the end, a LF after a CR is the pair's; every other break is lone.
  for (std::size_t to = text.size(); to > from;) {
    const char c = text[--from];
    if (c == '\r' || c == '\n') {
      if (c == '\n' && from > 0 && text[from - 1] == '\r') --from;
      text[--to] = '\n';
      text[--to] = '\r';
    } else {
      text[--to] = c;
    }
  }
  if (text.ends_with(kLineEnd)) text.resize(text.size() - kLineEnd.size());
}

// A single '"' is both first and last character but no pair: it stays.
void DropOuterQuotes(std::string& text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    text.pop_back();
    text.erase(0, 1);
  }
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
  fileio::ReadResult read = fileio::ReadWholeFile(path, kMemoFileBound);
  if (read.error != fileio::ReadError::None) return {.error = read.error};
  std::string& text = read.bytes;
  MemoForm form;
  std::size_t brokenAt = std::string::npos;
  if (!DecodeText(text, form.encoding, brokenAt)) {
    // UTF-16 that does not decode, and anything with NUL bytes, is no text; other bytes that
    // are neither UTF-8 nor Shift_JIS are named where the UTF-8 breaks, for a byte viewer.
    if (Utf16MarkOf(form.encoding) != nullptr || text.find('\0') != std::string::npos) {
      return {.notText = true};
    }
    return {.brokenAt = brokenAt};
  }
  if (text.find('\0') != std::string::npos) return {.notText = true};
  form.lineEnd = LineEndOf(text);
  JoinLines(text);
  DropOuterQuotes(text);
  return {.text = std::move(text), .form = form};
}

}  // namespace varneth::workspace
