// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A character file named from outside the window: on the command line, or dropped on it.

#include <string>

namespace varneth::sheet {

class Form1;

// Opens the file as a user would who went to its folder and clicked Load there: the file's
// folder becomes the working folder (File1 lists its neighbours, a Save writes beside it),
// the file is selected in File1 and loaded as the Load button loads it, with Load's messages.
// A path that is not a character file File1 could list (missing, a folder, not "*.ary") gets
// a message naming it and changes nothing.
void OpenCharacterFile(Form1& form, const std::string& path);

}  // namespace varneth::sheet
