// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/controls/empty_list.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace varneth::view {

void DrawEmptyListFocus(QAbstractItemView& list, const QString& text) {
  // The list must already have a model, as its row count is read first.
  if (list.model()->rowCount() > 0 || !list.hasFocus()) return;
  QWidget& viewport = *list.viewport();
  // Qt lets a widget be painted only during its own paint event, so the call belongs inside the
  // viewport's.
  QPainter painter(&viewport);
  QStyleOptionFocusRect frame;
  frame.initFrom(&viewport);
  // One pixel in on each side: a 100 by 50 viewport gets a 98 by 48 frame.
  frame.rect = viewport.rect().adjusted(1, 1, -1, -1);
  frame.backgroundColor = viewport.palette().color(QPalette::Base);
  list.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, &list);
  painter.setPen(viewport.palette().color(QPalette::PlaceholderText));
  painter.drawText(viewport.rect().adjusted(3, 2, -3, -2), Qt::AlignLeft | Qt::AlignTop, text);
}

}  // namespace varneth::view
