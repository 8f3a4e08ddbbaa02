#include "fileio/folder_entries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

namespace varneth::fileio {

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Links, and file systems that do not say the kind in the directory, need a stat.
bool IsOfKind(int folder, const dirent& entry, EntryKind kind) {
  const unsigned char wanted = kind == EntryKind::File ? DT_REG : DT_DIR;
  if (entry.d_type == wanted) return true;
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return false;
  struct stat info{};
  if (::fstatat(folder, entry.d_name, &info, 0) != 0) return false;
  return kind == EntryKind::File ? S_ISREG(info.st_mode) : S_ISDIR(info.st_mode);
}

// Sorting 100 000 names costs more in string comparisons than in anything else: each name
// is ordered by its first eight bytes as one number first (names hold no NUL, so a shorter
// name pads with zeros and still comes first), and only equal heads compare the rest.
struct SortKey {
  std::uint64_t head = 0;
  std::string_view name;
};

SortKey KeyOf(std::string_view name) {
  SortKey key{.head = 0, .name = name};
  for (std::size_t i = 0; i < 8; ++i) {
    const auto byte = i < name.size() ? static_cast<unsigned char>(name[i]) : 0u;
    key.head = key.head << 8 | byte;
  }
  return key;
}

bool operator<(const SortKey& a, const SortKey& b) {
  if (a.head != b.head) return a.head < b.head;
  return a.name < b.name;
}

}  // namespace

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  // The classic greedy match with one point to go back to: linear in practice.
  std::size_t n = 0, p = 0, star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::vector<std::string> FolderEntries(const std::string& folder, EntryKind kind,
                                       std::string_view pattern) {
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
  if (!dir) return {};
  // The names, one after another in one block: readdir reuses its entry.
  std::string block;
  std::vector<std::pair<std::size_t, std::size_t>> spans;
  const int fd = ::dirfd(dir.get());
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string_view name(entry->d_name);
    if (name.front() == '.' || !MatchesPattern(name, pattern)) continue;
    if (!IsOfKind(fd, *entry, kind)) continue;
    spans.emplace_back(block.size(), name.size());
    block += name;
  }
  std::vector<SortKey> keys;
  keys.reserve(spans.size());
  for (const auto& [offset, length] : spans) keys.push_back(KeyOf({block.data() + offset, length}));
  std::sort(keys.begin(), keys.end());
  std::vector<std::string> names;
  names.reserve(keys.size());
  for (const SortKey& key : keys) names.emplace_back(key.name);
  return names;
}

}  // namespace varneth::fileio
