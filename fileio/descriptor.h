// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A file descriptor closed on every path, and whole reads and writes over one: the short
// counts and interruptions of the system calls are looped over here, once.

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace varneth::fileio {

class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() { Close(); }
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  // False when the close reports an error (a write that failed late).
  bool Close();

 private:
  int fd_;
};

// All of the bytes at the offset, or false.
bool WriteAllAt(int fd, std::string_view bytes, off_t offset);
// Up to `limit` bytes from the offset into `out` (replacing it, in its reserved room first),
// or false on an error.
bool ReadUpTo(int fd, std::size_t limit, off_t offset, std::string& out);

}  // namespace varneth::fileio
