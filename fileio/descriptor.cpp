// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fileio/descriptor.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace varneth::fileio {

bool Descriptor::Close() {
  if (fd_ < 0) return true;
  const int result = ::close(fd_);
  // Cleared even when the close fails, so the destructor cannot close a number since given to
  // another file.
  fd_ = -1;
  return result == 0;
}

bool WriteAllAt(int fd, std::string_view bytes, off_t offset) {
  while (!bytes.empty()) {
    const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), offset);
    if (written < 0 && errno == EINTR) continue;
    // A count of 0 fails too, as retrying it could loop forever.
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
    offset += written;
  }
  return true;
}

bool ReadUpTo(int fd, std::size_t limit, off_t offset, std::string& out) {
  out.clear();
  constexpr std::size_t kChunk = 1 << 16;
  while (out.size() < limit) {
    const std::size_t have = out.size();
    // What the caller reserved is filled in one read; beyond it, chunks that grow the text.
    const std::size_t room = out.capacity() > have ? out.capacity() - have : kChunk;
    const std::size_t want = std::min(limit - have, room);
    out.resize(have + want);
    const ssize_t got = ::pread(fd, out.data() + have, want, offset);
    if (got < 0 && errno == EINTR) {
      out.resize(have);
      continue;
    }
    if (got < 0) return false;
    out.resize(have + static_cast<std::size_t>(got));
    if (got == 0) break;
    offset += got;
  }
  return true;
}

}  // namespace varneth::fileio
