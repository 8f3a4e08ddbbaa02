// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/controls/list_keys.h"

namespace varneth::view {

std::optional<int> EntryForLetter(const QComboBox& list, const QKeyEvent& event) {
  const QString typed = event.text();
  // Shift and the keypad still count as typing; a space is left out, so it goes on to QComboBox's
  // own key handling.
  const bool letter = typed.size() == 1 && typed.front().isPrint() && !typed.front().isSpace() &&
                      (event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0;
  if (!letter) return std::nullopt;
  const int count = list.count();
  // Starts one past the current entry and tests that one last: with 5 entries and index 3, the
  // order is 4, 0, 1, 2, 3.
  for (int step = 1; step <= count; ++step) {
    const int at = (list.currentIndex() + step) % count;
    if (list.itemText(at).startsWith(typed, Qt::CaseInsensitive)) return at;
  }
  // Not nullopt, which would hand the letter to Qt's own search.
  return list.currentIndex();
}

bool WheelTurnsList(const QComboBox& list, QWheelEvent& event) {
  if (list.hasFocus()) return true;
  event.ignore();
  return false;
}

}  // namespace varneth::view
