// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The texts of the message boxes that Save and Load show. Every message about a file names
// it, so the user knows which file was refused and where.

#include <string>
#include <string_view>

#include "charfile/format.h"
#include "fileio/read_file.h"
#include "fileio/write_file.h"

namespace varneth::charfile {

// Save with no name or no job in the leftmost column, Load with no file selected.
inline constexpr std::string_view kWarningText = "そんなことする人嫌いです";

std::string BadFileMessage(std::string_view fileName, const ParseError& error);
std::string ReadFailedMessage(std::string_view fileName, fileio::ReadError error);
// A file named from outside the window (command line, drop) whose name is not "*.ary".
std::string NotACharacterFileMessage(std::string_view fileName);
std::string SaveFailedMessage(std::string_view fileName, const fileio::WriteResult& result);
std::string UnwritableValueMessage(std::string_view fileName, bool hadOldFile);
std::string RefusedNameMessage(std::string_view name);

}  // namespace varneth::charfile
