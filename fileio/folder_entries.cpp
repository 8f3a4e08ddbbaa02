// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fileio/folder_entries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "fileio/descriptor.h"
#include "fileio/folder_ranges.h"

namespace varneth::fileio {

namespace {

// A folder of some 30 000 entries or more is read in ranges side by side.
constexpr std::size_t kRanges = 8;
constexpr std::size_t kRangesFrom = std::size_t{1} << 20;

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

void Take(int folder, const dirent64& entry, FolderNames& into) {
  const std::string_view name(entry.d_name);
  if (name.front() == '.') {
    into.hidden.emplace_back(name);
    return;
  }
  const std::optional<EntryKind> kind = KindOf(folder, entry);
  if (!kind) return;
  const auto offset = static_cast<std::uint32_t>(into.block.size());
  into.block += name;
  (*kind == EntryKind::File ? into.files : into.folders)
      .push_back(SpanOf(into.block, offset, static_cast<std::uint32_t>(name.size())));
}

void Append(FolderNames&& part, FolderNames& into) {
  const auto shift = static_cast<std::uint32_t>(into.block.size());
  into.block += part.block;
  for (auto [from, to] : {std::pair(&part.files, &into.files), {&part.folders, &into.folders}}) {
    for (NameSpan span : *from) {
      span.offset += shift;
      to->push_back(span);
    }
  }
  std::move(part.hidden.begin(), part.hidden.end(), std::back_inserter(into.hidden));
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
  // Each range's names one after another in a block of its own, then the blocks in one.
  std::vector<FolderNames> parts(kRanges);
  const auto take = [&](std::size_t range, const dirent64& entry) {
    Take(dir.Get(), entry, parts[range]);
  };
  std::vector<bool> counts = ReadEntries(dir.Get(), kRanges, kRangesFrom, take);
  if (counts.empty()) {
    parts.assign(1, {});
    counts = ReadEntries(dir.Get(), 1, 0, take);
  }
  if (counts.size() == 1) {
    read = std::move(parts.front());
  } else {
    std::size_t bytes = 0, files = 0, folders = 0;
    for (std::size_t k = 0; k < parts.size(); ++k) {
      if (!counts[k]) continue;
      bytes += parts[k].block.size();
      files += parts[k].files.size();
      folders += parts[k].folders.size();
    }
    read.block.reserve(bytes);
    read.files.reserve(files);
    read.folders.reserve(folders);
    for (std::size_t k = 0; k < parts.size(); ++k) {
      if (counts[k]) Append(std::move(parts[k]), read);
      parts[k] = {};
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
