#pragma once
// The names in one folder, read straight from the directory without a stat per entry where
// the directory tells the kind itself, so that listing a folder of 100 000 entries costs
// little more than the system's reading of it. Hidden names (a leading ".") are left out,
// as file dialogs do.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace varneth::fileio {

enum class EntryKind {
  File,    // regular files and links to them
  Folder,  // folders and links to them, without "." and ".."
};

// The names of that kind matching the pattern ('*' any run, '?' one byte, letters in either
// case), in ascending byte order, each after `prefix`: they replace what `names` holds from
// position `first` on, reusing its strings. An unreadable folder gives none.
void ListFolder(const std::string& folder, EntryKind kind, std::string_view pattern,
                std::string_view prefix, std::size_t first, std::vector<std::string>& names);

// The wildcard match on its own.
bool MatchesPattern(std::string_view name, std::string_view pattern);

}  // namespace varneth::fileio
