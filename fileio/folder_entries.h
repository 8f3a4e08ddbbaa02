// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The names in one folder, read straight from the directory without a stat per entry where
// the directory tells the kind itself, so that listing a folder of 100 000 entries costs
// little more than the system's reading of it. Hidden names (a leading ".") are left out,
// as file dialogs do.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "fileio/byte_order.h"

namespace varneth::fileio {

enum class EntryKind {
  File,    // regular files and links to them
  Folder,  // folders and links to them, without "." and ".."
};

// One pass over a folder: its visible files and folders, each kind in ascending byte order,
// so that the lists showing one folder read it once between them. An unreadable folder gives
// none.
struct FolderNames {
  std::string block;  // the names one after another
  std::vector<NameSpan> files;
  std::vector<NameSpan> folders;
  std::vector<std::string> hidden;  // names with a leading ".", of any kind, unsorted
};

FolderNames ReadFolder(const std::string& folder);

// The names of that kind matching the pattern ('*' any run, '?' one byte, letters in either
// case), in ascending byte order, each after `prefix`: they replace what `names` holds from
// position `first` on, reusing its strings. Gives how many of the replaced names were already
// there, in front, as they were (a list's view extends what it shows rather than redrawing).
std::size_t TakeNames(const FolderNames& read, EntryKind kind, std::string_view pattern,
                      std::string_view prefix, std::size_t first, std::vector<std::string>& names);

// The wildcard match on its own.
bool MatchesPattern(std::string_view name, std::string_view pattern);

}  // namespace varneth::fileio
