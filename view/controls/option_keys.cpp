// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/controls/option_keys.h"

#include <QList>
#include <QRadioButton>

namespace varneth::view {

void ShowAsTabStop(QAbstractButton& option, bool selected) {
  option.setFocusPolicy(selected ? Qt::StrongFocus : Qt::ClickFocus);
}

bool MoveWithinGroup(QAbstractButton& option, const QKeyEvent& event) {
  int step = 0;
  switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: step = -1; break;
    case Qt::Key_Down:
    case Qt::Key_Right: step = 1; break;
    default: return false;
  }
  if (option.parentWidget() == nullptr) return false;
  // The frame's option buttons in the order they were made, which is the window's order.
  QList<QAbstractButton*> group;
  for (QObject* child : option.parentWidget()->children()) {
    if (auto* button = qobject_cast<QRadioButton*>(child)) group.append(button);
  }
  const qsizetype at = group.indexOf(&option);
  const qsizetype next = (at + step + group.size()) % group.size();
  group[next]->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
  return true;
}

}  // namespace varneth::view
