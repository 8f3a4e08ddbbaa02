// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fileio/temporary_names.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <memory>

#include "fileio/descriptor.h"
#include "fileio/writer_tag.h"

namespace varneth::fileio {
namespace {

// Builds hidden names that carry the writer's process id, and removes files whose names parse back
// to a process that has ended. Both removers pass each name to RemoveIfStray, which tests the name
// first and then the file's kind, relative to an open folder descriptor. Building and parsing
// share this mark, so files named under a different one would no longer be recognised.
constexpr std::string_view kMark = "varneth-";

}  // namespace

std::string TemporaryNameFor(std::string_view targetName, unsigned n) {
  const std::string tagged = std::string(kMark) + WriterTag(n);
  std::string name = "." + std::string(targetName) + "." + tagged;
  // Dropping the target's name rather than cutting the end keeps the tag whole, so
  // IsStrayTemporary can still read it.
  return name.size() <= NAME_MAX ? name : "." + tagged;
}

bool IsStrayTemporary(std::string_view name) {
  // Searched from the end because the target's own name may hold the mark: in
  // ".varneth-a.varneth-12-0" only the last one stands before the tag "12-0".
  const std::size_t mark = name.rfind(kMark);
  // ".varneth-<tag>" or ".<target>.varneth-<tag>"
  if (mark == std::string_view::npos || mark == 0 || name.front() != '.' || name[mark - 1] != '.') {
    return false;
  }
  const std::optional<int> writer = WriterOfTag(name.substr(mark + kMark.size()));
  return writer && !IsRunning(*writer);
}

namespace {

// Only what the writer makes: never a folder, never through a link.
void RemoveIfStray(int folder, const char* name) {
  if (!IsStrayTemporary(name)) return;
  struct stat info {};
  if (::fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)) {
    ::unlinkat(folder, name, 0);
  }
}

}  // namespace

void RemoveStrayTemporaries(const std::string& folder) {
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
  if (!listing) return;
  const int fd = ::dirfd(listing.get());
  while (const dirent* entry = ::readdir(listing.get())) RemoveIfStray(fd, entry->d_name);
}

void RemoveStrayTemporaries(const std::string& folder, const std::vector<std::string>& hidden) {
  const Descriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (opened.Get() < 0) return;
  for (const std::string& name : hidden) RemoveIfStray(opened.Get(), name.c_str());
}

}  // namespace varneth::fileio
