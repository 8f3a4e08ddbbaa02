// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The writer's main way: the new bytes made whole in a file of their own in the target's
// folder, flushed, and only then put in the target's place by a rename, so the old file is
// replaced at once or not at all. The new file stays unnamed (O_TMPFILE) until it is whole
// and is linked to a name only for the instant before the rename, so a save killed at any
// moment leaves nothing behind; a new target gets the unnamed file linked under its own
// name directly. Where the file system keeps no unnamed file, it is written under a
// temporary name after its target (temporary_names.h).

#include <sys/stat.h>

#include <string>
#include <string_view>

#include "fileio/write_file.h"

namespace varneth::fileio {

struct Replaced {
  WriteError error = WriteError::None;
  int cause = 0;               // errno of the failure
  bool folderRefused = false;  // no new file could be made in the folder at all
};

// `target` has no links left to follow; `existing` is what stands there now (nullptr for
// nothing), whose permissions and owner the new file takes.
Replaced ReplaceThroughNewFile(const std::string& target, const struct stat* existing,
                               std::string_view bytes);

// NameRefused for the errors that say the name itself cannot be held, Failed for the rest.
WriteError ErrorOfCause(int cause);

// The folder part of a path ("." for a bare name) and the name after it.
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);

// Flushes the folder's entries (a new name, a rename) to the disk; false where that failed.
bool SyncFolder(const std::string& folder);

}  // namespace varneth::fileio
