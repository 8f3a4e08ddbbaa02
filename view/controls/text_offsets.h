// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A text box's text lives in the model as UTF-8, its caret as a byte offset; the widget holds a
// QString and counts UTF-16 units. The memo keeps its line breaks as carriage return plus line
// feed, which a QPlainTextEdit shows as one line break. These map texts and positions between
// the two sides.

#include <cstddef>
#include <string>

#include <QString>

namespace varneth::view {

// One step through the model text: the bytes a character (or a CR LF pair in the memo) takes
// and the UTF-16 units the widget shows for it.
struct Step {
  std::size_t bytes;
  int units;
};
inline Step StepAt(const std::string& text, std::size_t at, bool multiLine) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (multiLine && lead == '\r' && at + 1 < text.size() && text[at + 1] == '\n') return {2, 1};
  if (lead < 0x80) return {1, 1};
  if (lead >= 0xF0) return {4, 2};
  if (lead >= 0xE0) return {3, 1};
  return {2, 1};
}

QString ToWidgetText(const std::string& text, bool multiLine);
// A one-line box's text as the model keeps it (the memo passes its edits piece by piece).
std::string ToModelText(const QString& text);

// The widget position of a byte offset of the model text (on a character boundary).
int WidgetPosition(const std::string& text, std::size_t byteOffset, bool multiLine);
// The byte offset of a widget position; positions past the end give the text's size.
std::size_t ModelOffset(const std::string& text, int widgetPosition, bool multiLine);

}  // namespace varneth::view
