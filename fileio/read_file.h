// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one reader of every file the program opens: it never blocks (a FIFO, a device, a
// file swapped for one after it was listed) and never reads more than its caller's bound
// (a device of zeros, a file of gigabytes). Data flow: path -> stat -> open without blocking
// -> fstat of what was opened -> at most bound + 1 bytes -> the bytes, or why not.

#include <cstddef>
#include <string>

namespace varneth::fileio {

enum class ReadError {
  None,
  NotFound,        // nothing at the path (a dangling link too)
  NotRegularFile,  // a folder, FIFO, socket or device, links followed
  TooLarge,        // more than the bound
  Unreadable,      // not permitted, or the read itself failed
};

struct ReadResult {
  ReadError error = ReadError::None;
  std::string bytes;  // the whole file; empty on an error
};

ReadResult ReadWholeFile(const std::string& path, std::size_t bound);

}  // namespace varneth::fileio
