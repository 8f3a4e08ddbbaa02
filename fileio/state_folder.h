// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the program keeps what it writes for itself rather than for the user (the save journal,
// the last session): $XDG_STATE_HOME/varneth, or ~/.local/state/varneth when that is unset or
// not absolute, as the XDG base directory rules say.

#include <string>

namespace varneth::fileio {

// The folder's path; it is not made here. Empty when neither XDG_STATE_HOME nor HOME gives an
// absolute folder.
std::string StateFolder();

// StateFolder(), made with its parents (mode 0700) when missing. Empty when it cannot be made.
std::string MadeStateFolder();

}  // namespace varneth::fileio
