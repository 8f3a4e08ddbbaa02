// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Work on a drop-down list's popup that waits until the popup is first wanted. A popup is a
// window of its own with a list and scroll bars: making those of all 28 lists as the window
// starts costs a good part of its start-up, and most lists are never opened.

#include <functional>

#include <QAbstractItemView>
#include <QComboBox>

namespace varneth::view {

// `prepare` runs on the box's popup list when it is first wanted.
void WhenPopupWanted(QComboBox& box, std::function<void(QAbstractItemView&)> prepare);

// The box's popup list, made now if it was not, with what waited for it done first.
QAbstractItemView& WantedPopup(QComboBox& box);

}  // namespace varneth::view
