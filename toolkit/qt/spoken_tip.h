#pragma once
// A tip the keyboard asks for (F1's what-if, the last action's changes), shown below the
// focused widget and said by a screen reader. Qt 6.4 has no announcement event: while the tip
// shows, its text is the widget's accessible description, whose change a screen reader
// speaks for the focused control; the description the widget had comes back with the next
// key or click.

#include <QString>

class QWidget;

namespace varneth::view {

void ShowSpokenTip(QWidget& widget, const QString& text);

}  // namespace varneth::view
