// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The last session: the three columns as the window closed, kept as their share codes (one a
// line) in the user's state folder, and brought back only when the player asks, as one step
// that undo takes back. Start-up restores nothing by itself.

#include <string>

namespace varneth::sheet {

class Form1;

// The file in the state folder, which is made when missing; empty when there is none.
std::string LastSessionPath();

// Writes the three columns' codes through the one writer; false when a column's texts are too
// long for a code or the file cannot be written (an old file then stays as it was).
bool KeepLastSession(const Form1& form, const std::string& path);

// Reads the codes, checks all three against their columns, then pastes them and records the
// one step; a message, and nothing changed, when no session was kept or it cannot be read.
bool RestoreLastSession(Form1& form, const std::string& path);

}  // namespace varneth::sheet
