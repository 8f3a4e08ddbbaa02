// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/controls/stop_mark.h"

#include <QPen>

namespace varneth::view {

void DrawStopMark(QPainter& painter, const QRect& control) {
  // A red that reads on light and dark palettes alike.
  const QColor red(0xd0, 0x20, 0x20);
  painter.save();
  painter.setPen(QPen(red, 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(control).adjusted(1, 1, -1, -1));
  painter.restore();
}

}  // namespace varneth::view
