// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/controls/text_offsets.h"

#include <algorithm>

namespace varneth::view {

QString ToWidgetText(const std::string& text, bool multiLine) {
  QString shown = QString::fromStdString(text);
  if (multiLine) shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}

std::string ToModelText(const QString& text) { return text.toStdString(); }

// Counts the units of each step that starts before the offset: in "あb", byte 3 gives 1 and byte 4
// gives 2.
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
  // A position between the halves of a surrogate pair lands after the whole character: 1 in a
  // four-byte character gives 4.
  for (int units = 0; units < widgetPosition && at < text.size();) {
    const Step step = StepAt(text, at, multiLine);
    at += step.bytes;
    units += step.units;
  }
  // A character cut short at the end still steps its full length, which would pass the size.
  return std::min(at, text.size());
}

}  // namespace varneth::view
