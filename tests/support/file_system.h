// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Real file systems for the file tests: a small tmpfs that a test fills to the last byte, a
// folder made immutable, FIFOs and private device nodes inside a test's own folder (never
// one of /dev). Each needs root; where it cannot be had, Available() is false and Why()
// says so for GTEST_SKIP.

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace varneth::testing {

// A tmpfs of `kib` KiB mounted on `folder` (which must exist) while this lives.
class TmpfsMount {
 public:
  TmpfsMount(std::string folder, int kib) : folder_(std::move(folder)) {
    const std::string options = "size=" + std::to_string(kib) + "k";
    if (::mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0) {
      mounted_ = true;
    } else {
      why_ = "cannot mount a tmpfs on " + folder_ + " (" + std::strerror(errno) +
             "): the full-disk cases need root";
    }
  }
  ~TmpfsMount() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  TmpfsMount(const TmpfsMount&) = delete;
  TmpfsMount& operator=(const TmpfsMount&) = delete;

  bool Available() const { return mounted_; }
  const std::string& Why() const { return why_; }

  // Fills every byte left with a file `name`, so the next write that needs a block fails.
  void Fill(const std::string& name) const {
    const int fd = ::open((folder_ + "/" + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string block(4096, 'f');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    // The last partial block, byte by byte.
    while (::write(fd, "f", 1) > 0) {
    }
    ::close(fd);
  }

 private:
  std::string folder_;
  bool mounted_ = false;
  std::string why_;
};

// `chattr +i` on a folder while this lives: nothing can be made, removed or renamed in it,
// while its files stay writable. Removed again whatever the test did.
class ImmutableFolder {
 public:
  explicit ImmutableFolder(std::string folder) : folder_(std::move(folder)) {
    set_ = Chattr("+i");
    if (!set_) why_ = "chattr +i " + folder_ + " failed: the locked-folder case needs root";
  }
  ~ImmutableFolder() {
    if (set_) Chattr("-i");
  }
  ImmutableFolder(const ImmutableFolder&) = delete;
  ImmutableFolder& operator=(const ImmutableFolder&) = delete;

  bool Available() const { return set_; }
  const std::string& Why() const { return why_; }

 private:
  bool Chattr(const char* flag) const {
    const std::string command = "chattr " + std::string(flag) + " '" + folder_ + "' 2>/dev/null";
    return std::system(command.c_str()) == 0;
  }
  std::string folder_;
  bool set_ = false;
  std::string why_;
};

inline bool MakeFifo(const std::string& path) { return ::mkfifo(path.c_str(), 0644) == 0; }

// A character device node like /dev/zero (1, 5) or /dev/null (1, 3), at the path given.
inline bool MakeDeviceNode(const std::string& path, unsigned major, unsigned minor) {
  return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(major, minor)) == 0;
}

}  // namespace varneth::testing
