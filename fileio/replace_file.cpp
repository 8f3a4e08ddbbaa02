// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fileio/replace_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "convert/convert.h"
#include "fileio/descriptor.h"
#include "fileio/temporary_names.h"

namespace varneth::fileio {

namespace {

constexpr unsigned kAttempts = 100;

Replaced Failure(int cause, bool folderRefused = false) {
  return {ErrorOfCause(cause), cause, folderRefused};
}

// Where O_TMPFILE is not known to the kernel or not kept by the file system.
bool Unsupported(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

// The bytes into the new file, with the old file's permissions (and its owner where the
// process may give it), flushed to the disk. 0 or the errno of the failure.
int Fill(int fd, const struct stat* existing, std::string_view bytes) {
  if (existing) {
    ::fchmod(fd, existing->st_mode & 07777);
    if (::fchown(fd, existing->st_uid, existing->st_gid) != 0) {
      // Another user's file in a folder this user may write: the copy becomes this user's.
    }
  }
  return WriteAllAt(fd, bytes, 0) && ::fsync(fd) == 0 ? 0 : errno;
}

// Gives the unnamed file a name: through /proc, or by its descriptor where the process has
// the right to (no /proc mounted). False with errno set.
bool LinkUnnamed(int fd, const std::string& name) {
  const std::string self = "/proc/self/fd/" + convert::NumberToText(fd);
  if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
  if (errno != ENOENT) return false;
  return ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0;
}

Replaced Commit(const std::string& temporary, const std::string& target) {
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    const int cause = errno;
    ::unlink(temporary.c_str());
    return Failure(cause);
  }
  SyncFolder(FolderOf(target));
  return {};
}

// The named way: a file under a temporary name from the start.
Replaced ThroughNamedFile(const std::string& target, const struct stat* existing,
                          std::string_view bytes) {
  const std::string folder = FolderOf(target);
  for (unsigned n = 0; n < kAttempts; ++n) {
    const std::string temporary = folder + "/" + TemporaryNameFor(NameOf(target), n);
    Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!file.Valid() && errno == EEXIST) continue;
    if (!file.Valid()) return Failure(errno, true);
    int cause = Fill(file.Get(), existing, bytes);
    if (!file.Close() && cause == 0) cause = errno;
    if (cause != 0) {
      ::unlink(temporary.c_str());
      return Failure(cause);
    }
    return Commit(temporary, target);
  }
  return Failure(EEXIST, true);
}

}  // namespace

WriteError ErrorOfCause(int cause) {
  return cause == ENAMETOOLONG || cause == EILSEQ ? WriteError::NameRefused : WriteError::Failed;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool SyncFolder(const std::string& folder) {
  Descriptor entries(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return entries.Valid() && ::fsync(entries.Get()) == 0;
}

Replaced ReplaceThroughNewFile(const std::string& target, const struct stat* existing,
                               std::string_view bytes) {
  const std::string folder = FolderOf(target);
  // A kill before the new file is whole leaves nothing: it has no name yet.
  Descriptor file(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
  if (!file.Valid()) {
    if (Unsupported(errno)) return ThroughNamedFile(target, existing, bytes);
    return Failure(errno, true);
  }
  if (const int cause = Fill(file.Get(), existing, bytes)) return Failure(cause);
  // A new file takes its name at once; a name that appeared meanwhile is replaced below.
  if (!existing && LinkUnnamed(file.Get(), target)) {
    SyncFolder(folder);
    return {};
  }
  for (unsigned n = 0; n < kAttempts; ++n) {
    const std::string temporary = folder + "/" + TemporaryNameFor(NameOf(target), n);
    if (LinkUnnamed(file.Get(), temporary)) return Commit(temporary, target);
    if (errno != EEXIST) break;
  }
  // No way to name an unnamed file here: written again, under a name from the start.
  return ThroughNamedFile(target, existing, bytes);
}

}  // namespace varneth::fileio
