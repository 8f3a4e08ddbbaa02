// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The share code over the window: a column read into a build and written as a code, and a
// code pasted into a column. Pasting checks the whole code (its checks, then every value
// against the lists the column will have) before the first control changes; a bad code
// shows one message naming the fault and changes nothing.

#include <optional>
#include <string>
#include <string_view>

#include "charfile/share_code.h"

namespace varneth::sheet {

class Form1;

charfile::ColumnBuild ReadBuild(const Form1& form, int column);

// The code of the column; a message box and nothing when its texts are too long for one.
std::optional<std::string> CopyCode(const Form1& form, int column);

// Why the code cannot be pasted into the column (the message PasteCode shows); none when it
// can.
std::optional<std::string> CodeRefusal(const Form1& form, int column, std::string_view code);

// Sets every input of the column from the code, through the controls as a user would set
// them, so that the column is recalculated and shows what the column of the code showed.
// False (after the message box) when the code is refused.
bool PasteCode(Form1& form, int column, std::string_view code);

}  // namespace varneth::sheet
