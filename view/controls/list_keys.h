// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The keys and the wheel of a closed drop-down list, as the classic list has them. A letter
// moves to the next entry that begins with it, wrapping round, however quickly it is typed
// again (Qt's own search would look for "aa"); the wheel turns only a list that has the focus,
// so reading the window with the wheel never changes a build.

#include <optional>

#include <QComboBox>
#include <QKeyEvent>
#include <QWheelEvent>

namespace varneth::view {

// The entry a key press moves to: the next after the current one that begins with the typed
// character, ignoring case, wrapping round; the current one when no entry begins with it.
// Nothing for a key that types no one printable character (arrows, F4, shortcuts).
std::optional<int> EntryForLetter(const QComboBox& list, const QKeyEvent& event);

// The wheel over the list: false (the event is left to the window) unless the list has the
// focus.
bool WheelTurnsList(const QComboBox& list, QWheelEvent& event);

}  // namespace varneth::view
