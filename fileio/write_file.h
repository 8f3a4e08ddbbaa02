// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one writer of every file the program saves. The bytes go whole into a new file beside
// the target, are counted, flushed to the disk and only then renamed over it, so the old file
// is replaced at once or not at all, and a save killed at any moment leaves no file behind
// (replace_file.h). Links are followed: the file a link points at is replaced and the link
// stays. A target that is no regular file, or a read-only one, is never touched.
//
// Where no new file can be made beside the target (a folder that takes no new file) or the
// target has other hard links (a rename would cut them off), the bytes are written into the
// file itself, after a journal that lets the next start finish a write that was cut short
// (write_in_place.h): its old bytes are kept in memory first and put back, with the old
// length, when the write or the flush fails.

#include <cstddef>
#include <string>
#include <string_view>

namespace varneth::fileio {

enum class WriteError {
  None,
  NotRegularFile,  // the target, links followed, is a folder, FIFO, socket or device
  ReadOnly,        // the target has no write permission for anyone
  NameRefused,     // the file system holds no such name (a NUL, too long, refused bytes)
  Failed,          // not written; an old file is as it was
  NoJournal,       // an in-place write was due but no journal could be kept: not written
  NotRestored,     // an in-place write failed and the old bytes could not be put back
};

struct WriteResult {
  WriteError error = WriteError::None;
  int cause = 0;            // the system's errno behind the error, 0 where the writer refused
  bool hadOldFile = false;  // a file stood at the target before
  bool inPlace = false;     // written into the file itself, not through a new file
};

// keepBound: the largest old file that an in-place write keeps in memory; a larger one is
// not written in place (Failed, EFBIG).
WriteResult WriteWholeFile(const std::string& path, std::string_view bytes, std::size_t keepBound);

}  // namespace varneth::fileio
