// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The keys of an option group, as the classic desktop has them: the group is one Tab stop, at
// its selected button, so that passing through with Tab changes nothing; the arrow keys move
// the focus within the group, which selects the button moved to (focus selects an option
// button in the form's rules).

#include <QAbstractButton>
#include <QKeyEvent>

namespace varneth::view {

// The selected button takes Tab stops, the others only clicks.
void ShowAsTabStop(QAbstractButton& option, bool selected);

// Moves the focus to the previous (Up, Left) or next (Down, Right) button of the group,
// wrapping round; false for any other key. The group is the buttons of the same frame.
bool MoveWithinGroup(QAbstractButton& option, const QKeyEvent& event);

}  // namespace varneth::view
