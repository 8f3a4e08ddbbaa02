#pragma once
// The names in one folder, read straight from the directory without a stat per entry where
// the directory tells the kind itself, so that a folder of 100 000 entries lists in a few
// milliseconds. Hidden names (a leading ".") are left out, as file dialogs do.

#include <string>
#include <string_view>
#include <vector>

namespace varneth::fileio {

enum class EntryKind {
  File,    // regular files and links to them
  Folder,  // folders and links to them, without "." and ".."
};

// Names of that kind matching the pattern ('*' any run, '?' one byte, letters in either
// case), in ascending byte order. An unreadable folder gives none.
std::vector<std::string> FolderEntries(const std::string& folder, EntryKind kind,
                                       std::string_view pattern);

// The wildcard match on its own.
bool MatchesPattern(std::string_view name, std::string_view pattern);

}  // namespace varneth::fileio
