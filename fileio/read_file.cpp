// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fileio/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "fileio/descriptor.h"

namespace varneth::fileio {

namespace {

// What the file at hand is, before it is opened and again after (it may have been swapped).
ReadError Check(const struct stat& info, std::size_t bound) {
  if (!S_ISREG(info.st_mode)) return ReadError::NotRegularFile;
  if (static_cast<std::size_t>(info.st_size) > bound) return ReadError::TooLarge;
  return ReadError::None;
}

}  // namespace

ReadResult ReadWholeFile(const std::string& path, std::size_t bound) {
  // A NUL would end the name early and read another file.
  if (path.empty() || path.find('\0') != std::string::npos) return {ReadError::NotFound, {}};
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    return {errno == ENOENT || errno == ENOTDIR ? ReadError::NotFound : ReadError::Unreadable, {}};
  }
  // A device or FIFO is refused before it is even opened: opening some of them acts.
  if (const ReadError error = Check(info, bound); error != ReadError::None) return {error, {}};
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.Valid()) {
    return {errno == ENOENT ? ReadError::NotFound : ReadError::Unreadable, {}};
  }
  if (::fstat(file.Get(), &info) != 0) return {ReadError::Unreadable, {}};
  if (const ReadError error = Check(info, bound); error != ReadError::None) return {error, {}};
  ReadResult result;
  result.bytes.reserve(static_cast<std::size_t>(info.st_size) + 1);
  // One byte past the bound tells a file that grew since the check.
  if (!ReadUpTo(file.Get(), bound + 1, 0, result.bytes)) return {ReadError::Unreadable, {}};
  if (result.bytes.size() > bound) return {ReadError::TooLarge, {}};
  return result;
}

}  // namespace varneth::fileio
