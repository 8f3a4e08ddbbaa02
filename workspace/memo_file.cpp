#include "workspace/memo_file.h"

#include <optional>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

namespace varneth::workspace {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Stateless, so that a multi-byte sequence cut off at the end of the file counts as an error
// instead of being held back for input that never comes.
std::optional<QString> DecodeWith(QStringDecoder decoder, const QByteArray& bytes) {
  QString text = decoder.decode(bytes);
  if (!decoder.isValid() || decoder.hasError()) return std::nullopt;
  return text;
}

std::optional<QString> DecodeText(const QByteArray& bytes) {
  constexpr auto kStateless = QStringConverter::Flag::Stateless;
  std::optional<QString> text =
      DecodeWith(QStringDecoder(QStringConverter::Utf8, kStateless), bytes);
  if (!text) text = DecodeWith(QStringDecoder("Shift_JIS", kStateless), bytes);
  return text;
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

}  // namespace

MemoFileError WriteMemoRecord(const std::string& path, std::string_view text) {
  std::string record;
  record.reserve(text.size() + 4);
  record += '"';
  record += text;
  record += '"';
  record += kLineEnd;
  QStringEncoder encoder(QStringConverter::System);
  const QByteArray bytes =
      encoder.encode(QString::fromUtf8(record.data(), static_cast<qsizetype>(record.size())));
  if (encoder.hasError()) return MemoFileError::Unwritable;

  // A temporary file beside the target, renamed over it only once everything is written.
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly)) return MemoFileError::Unwritable;
  file.write(bytes);  // a failed write makes the commit fail and discard the temporary file
  return file.commit() ? MemoFileError::None : MemoFileError::Unwritable;
}

MemoRead ReadMemo(const std::string& path) {
  const QString name = QString::fromStdString(path);
  const QFileInfo info(name);
  if (!info.exists()) return {MemoFileError::NotFound, {}};
  // Folders, pipes and devices are no memo files; a pipe would also block the window.
  if (!info.isFile()) return {MemoFileError::Unreadable, {}};
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return {MemoFileError::Unreadable, {}};
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return {MemoFileError::Unreadable, {}};
  if (bytes.contains('\0')) return {MemoFileError::NotText, {}};
  const std::optional<QString> text = DecodeText(bytes);
  if (!text) return {MemoFileError::NotText, {}};
  return {MemoFileError::None, WithoutOuterQuotes(JoinLines(text->toStdString()))};
}

}  // namespace varneth::workspace
