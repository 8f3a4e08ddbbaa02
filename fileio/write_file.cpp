// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fileio/write_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <optional>

#include "fileio/replace_file.h"
#include "fileio/temporary_names.h"
#include "fileio/write_in_place.h"

namespace varneth::fileio {

namespace {

// As many links in a row as the kernel itself follows.
constexpr int kMaxLinks = 40;

// The file the path names once every link is followed, and what stands there now.
struct Target {
  std::string path;
  std::optional<struct stat> existing;
};

// Follows the links one by one, so that a dangling link gives the file it would create.
std::optional<Target> Resolve(std::string path, WriteResult& result) {
  for (int hop = 0; hop <= kMaxLinks; ++hop) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
      if (errno != ENOENT) {
        result.error = ErrorOfCause(errno);
        result.cause = errno;
        return std::nullopt;
      }
      return Target{std::move(path), std::nullopt};
    }
    if (!S_ISLNK(info.st_mode)) return Target{std::move(path), info};
    std::array<char, PATH_MAX> link{};
    const ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= link.size()) break;
    std::string next(link.data(), static_cast<std::size_t>(length));
    path = next.front() == '/' ? std::move(next) : FolderOf(path) + "/" + next;
  }
  result.error = WriteError::Failed;
  result.cause = ELOOP;
  return std::nullopt;
}

}  // namespace

WriteResult WriteWholeFile(const std::string& path, std::string_view bytes, std::size_t keepBound) {
  // A NUL would end the name early and write another file.
  if (path.empty() || path.find('\0') != std::string::npos) return {WriteError::NameRefused};
  WriteResult result;
  const std::optional<Target> target = Resolve(path, result);
  if (!target) return result;
  const struct stat* existing = target->existing ? &*target->existing : nullptr;
  result.hadOldFile = existing != nullptr;
  if (existing && !S_ISREG(existing->st_mode)) {
    result.error = WriteError::NotRegularFile;
    return result;
  }
  // A rename would replace it, and root may write it anyway: the user marked it not to be.
  if (existing && (existing->st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    result.error = WriteError::ReadOnly;
    return result;
  }
  RemoveStrayTemporaries(FolderOf(target->path));
  // A rename would give the other names of a hard-linked file the old bytes to keep.
  if (!existing || existing->st_nlink <= 1) {
    const Replaced replaced = ReplaceThroughNewFile(target->path, existing, bytes);
    // Nothing to write into where the folder refuses the new file and there is no old one.
    if (!replaced.folderRefused || !existing) {
      result.error = replaced.error;
      result.cause = replaced.cause;
      return result;
    }
  }
  result.inPlace = true;
  WriteInPlace(target->path, bytes, keepBound, result);
  return result;
}

}  // namespace varneth::fileio
