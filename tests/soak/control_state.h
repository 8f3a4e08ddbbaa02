// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the soak compares of a control: its state as one text, and the character column it
// belongs to, found from where it sits in the window (column c is column 0 moved 3000 twips
// right, below the top bar and left of the workspace panel).

#include <string>

#include "tests/support/state_text.h"
#include "toolkit/control.h"

namespace varneth::soak {

inline constexpr int kNoColumn = -1;

// The column 0..2 of a control of the three character columns; kNoColumn for the top bar,
// the workspace panel, and the frames and lines, which hold no state.
int ColumnOf(const toolkit::Control& control);

// Everything a user could see change: text, caption, value, selected position and items,
// listed files and folders. Equal texts mean equal states.
std::string StateOf(const toolkit::Control& control);

using varneth::testing::NameOf;

}  // namespace varneth::soak
