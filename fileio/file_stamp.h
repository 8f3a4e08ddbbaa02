// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How a file stands on disk: which file it is (device and inode), its size and when it was
// last written. Two stamps of one path that differ mean the file was changed or replaced in
// between.

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>

namespace varneth::fileio {

struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::int64_t modifiedNs = 0;
  bool regular = false;   // a regular file, not a folder, FIFO, socket or device
  bool readOnly = false;  // no write bit for anyone: the writer never replaces it
  bool operator==(const FileStamp&) const = default;
};

// The stamp of what the path names, links followed; none when nothing can be found there.
std::optional<FileStamp> StampOf(const std::string& path);

}  // namespace varneth::fileio
