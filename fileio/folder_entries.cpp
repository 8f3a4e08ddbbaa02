// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fileio/folder_entries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "fileio/descriptor.h"

namespace varneth::fileio {

namespace {

constexpr std::size_t kBatchBytes = std::size_t{256} << 10;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Links, and file systems that do not say the kind in the directory, need a stat; neither
// kind is none of the two.
std::optional<EntryKind> KindOf(int folder, const dirent64& entry) {
  if (entry.d_type == DT_REG) return EntryKind::File;
  if (entry.d_type == DT_DIR) return EntryKind::Folder;
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return std::nullopt;
  struct stat info {};
  if (::fstatat(folder, entry.d_name, &info, 0) != 0) return std::nullopt;
  if (S_ISREG(info.st_mode)) return EntryKind::File;
  if (S_ISDIR(info.st_mode)) return EntryKind::Folder;
  return std::nullopt;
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

FolderNames ReadFolder(const std::string& folder) {
  FolderNames read;
  const Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.Valid()) return read;
  // The entries in big batches, the names one after another in one block: a folder of 300 000
  // entries takes some forty calls where readdir would make three hundred.
  std::vector<char> batch(kBatchBytes);
  for (;;) {
    const ssize_t filled = ::getdents64(dir.Get(), batch.data(), batch.size());
    if (filled <= 0) break;
    for (ssize_t at = 0; at < filled;) {
      const auto* entry = reinterpret_cast<const dirent64*>(batch.data() + at);
      at += entry->d_reclen;
      const std::string_view name(entry->d_name);
      if (name.front() == '.') {
        read.hidden.emplace_back(name);
        continue;
      }
      const std::optional<EntryKind> kind = KindOf(dir.Get(), *entry);
      if (!kind) continue;
      const auto offset = static_cast<std::uint32_t>(read.block.size());
      read.block += name;
      (*kind == EntryKind::File ? read.files : read.folders)
          .push_back(SpanOf(read.block, offset, static_cast<std::uint32_t>(name.size())));
    }
  }
  SortInByteOrder(read.files, read.block);
  SortInByteOrder(read.folders, read.block);
  return read;
}

std::size_t TakeNames(const FolderNames& read, EntryKind kind, std::string_view pattern,
                      std::string_view prefix, std::size_t first, std::vector<std::string>& names) {
  const std::vector<NameSpan>& spans = kind == EntryKind::File ? read.files : read.folders;
  const std::size_t before = names.size();
  if (before < first) names.resize(first);
  std::size_t taken = first;
  std::size_t kept = 0;
  bool keeping = true;
  // Assigned into the strings the list already has: a refresh of a large folder frees and
  // allocates almost nothing.
  for (const NameSpan& span : spans) {
    const std::string_view name(read.block.data() + span.offset, span.length);
    if (!MatchesPattern(name, pattern)) continue;
    if (taken == names.size()) names.emplace_back();
    std::string& into = names[taken++];
    if (keeping && taken <= before && into.size() == prefix.size() + name.size() &&
        into.starts_with(prefix) && into.ends_with(name)) {
      ++kept;
      continue;
    }
    keeping = false;
    into.assign(prefix).append(name);
  }
  names.resize(taken);
  return kept;
}

}  // namespace varneth::fileio
