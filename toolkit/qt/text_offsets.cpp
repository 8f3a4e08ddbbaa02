#include "toolkit/qt/text_offsets.h"

#include <algorithm>

namespace varneth::view {

namespace {

// One step through the model text: the bytes a character (or a CR LF pair in the memo) takes
// and the UTF-16 units the widget shows for it.
struct Step {
  std::size_t bytes;
  int units;
};

Step StepAt(const std::string& text, std::size_t at, bool multiLine) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (multiLine && lead == '\r' && at + 1 < text.size() && text[at + 1] == '\n') return {2, 1};
  if (lead < 0x80) return {1, 1};
  if (lead >= 0xF0) return {4, 2};
  if (lead >= 0xE0) return {3, 1};
  return {2, 1};
}

}  // namespace

QString ToWidgetText(const std::string& text, bool multiLine) {
  QString shown = QString::fromStdString(text);
  if (multiLine) shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}

std::string ToModelText(const QString& text, bool multiLine) {
  if (!multiLine) return text.toStdString();
  QString stored = text;
  stored.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return stored.toStdString();
}

int WidgetPosition(const std::string& text, std::size_t byteOffset, bool multiLine) {
  int units = 0;
  for (std::size_t at = 0; at < byteOffset && at < text.size();) {
    const Step step = StepAt(text, at, multiLine);
    at += step.bytes;
    units += step.units;
  }
  return units;
}

std::size_t ModelOffset(const std::string& text, int widgetPosition, bool multiLine) {
  std::size_t at = 0;
  // For "aあb", position 2 steps over 1 byte, then 3, and gives offset 4. A position inside a
  // surrogate pair gives the offset after the whole character.
  for (int units = 0; units < widgetPosition && at < text.size();) {
    const Step step = StepAt(text, at, multiLine);
    at += step.bytes;
    units += step.units;
  }
  return std::min(at, text.size());
}

}  // namespace varneth::view
