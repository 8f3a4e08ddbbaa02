#pragma once
// The mark of a field or caption whose text stops its column (the form flags it): a red frame
// over the widget while the column cannot be computed. The tooltip says what is wanted
// (tool_tip.h).

#include <QPainter>
#include <QWidget>

namespace varneth::view {

void DrawStopMark(QPainter& painter, const QWidget& widget);

}  // namespace varneth::view
