#pragma once
// A text box's text lives in the model as UTF-8, its caret as a byte offset; the widget holds a
// QString and counts UTF-16 units. The memo keeps its line breaks as carriage return plus line
// feed, which a QPlainTextEdit shows as one line break. These map texts and positions between
// the two sides.

#include <cstddef>
#include <string>

#include <QString>

namespace varneth::view {

QString ToWidgetText(const std::string& text, bool multiLine);
std::string ToModelText(const QString& text, bool multiLine);

// The widget position of a byte offset of the model text (on a character boundary).
int WidgetPosition(const std::string& text, std::size_t byteOffset, bool multiLine);
// The byte offset of a widget position; positions past the end give the text's size.
std::size_t ModelOffset(const std::string& text, int widgetPosition, bool multiLine);

}  // namespace varneth::view
