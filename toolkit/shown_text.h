// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A control's state read as text, whatever its kind: for the script driver's answers and for
// tests that compare whole windows.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/control.h"

namespace varneth::toolkit {

// The one value a control shows: a text box's text; a label's or button's caption; a list's
// "position:text" (a drive list's drive); a check box's value; "1" or "0" for an option
// button; a file list's chosen file name and a folder list's path as the window shows them
// (ShownName); empty for frames and lines.
std::string ShownText(const Control& control);

// The caption of a label, button, check box, option button or frame; empty for the others.
std::string CaptionOf(const Control& control);

// The entries of a list (drop-down, drive, file or folder list), as views into the list;
// none for other kinds.
std::optional<std::vector<std::string_view>> EntriesOf(const Control& control);

}  // namespace varneth::toolkit
