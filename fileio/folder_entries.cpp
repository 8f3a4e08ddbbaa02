#include "fileio/folder_entries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "fileio/byte_order.h"

namespace varneth::fileio {

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Links, and file systems that do not say the kind in the directory, need a stat.
bool IsOfKind(int folder, const dirent& entry, EntryKind kind) {
  const unsigned char wanted = kind == EntryKind::File ? DT_REG : DT_DIR;
  if (entry.d_type == wanted) return true;
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return false;
  struct stat info {};
  if (::fstatat(folder, entry.d_name, &info, 0) != 0) return false;
  return kind == EntryKind::File ? S_ISREG(info.st_mode) : S_ISDIR(info.st_mode);
}

}  // namespace

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  const auto same = [](char p, char n) { return p == '?' || Lower(p) == Lower(n); };
  // What follows the last star must end the name: it is matched there at once, which spares
  // the walk below its tries at every position of the name ("*.ary").
  if (const std::size_t last = pattern.rfind('*'); last != std::string_view::npos) {
    const std::string_view tail = pattern.substr(last + 1);
    if (tail.size() > name.size()) return false;
    const std::string_view end = name.substr(name.size() - tail.size());
    if (!std::equal(tail.begin(), tail.end(), end.begin(), same)) return false;
    name.remove_suffix(tail.size());
    pattern = pattern.substr(0, last + 1);
  }
  // The classic greedy match with one point to go back to: linear in practice.
  std::size_t n = 0, p = 0, star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p + 1 == pattern.size() && pattern[p] == '*') return true;
    if (p < pattern.size() && pattern[p] != '*' && same(pattern[p], name[n])) {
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

void ListFolder(const std::string& folder, EntryKind kind, std::string_view pattern,
                std::string_view prefix, std::size_t first, std::vector<std::string>& names) {
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
  if (!dir) {
    names.resize(first);
    return;
  }
  // The names, one after another in one block: readdir reuses its entry.
  std::string block;
  std::vector<NameSpan> spans;
  const int fd = ::dirfd(dir.get());
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string_view name(entry->d_name);
    if (name.front() == '.' || !MatchesPattern(name, pattern)) continue;
    if (!IsOfKind(fd, *entry, kind)) continue;
    const auto offset = static_cast<std::uint32_t>(block.size());
    block += name;
    spans.push_back(SpanOf(block, offset, static_cast<std::uint32_t>(name.size())));
  }
  SortInByteOrder(spans, block);
  // Assigned into the strings the list already has: a refresh of a large folder frees and
  // allocates almost nothing.
  names.resize(first + spans.size());
  auto into = names.begin() + static_cast<std::ptrdiff_t>(first);
  for (const NameSpan& span : spans) {
    into->assign(prefix).append(block, span.offset, span.length);
    ++into;
  }
}

}  // namespace varneth::fileio
