// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The memo's own file: the file "開く" last read whole or "保存" last wrote, as it stood on
// disk then. "保存" replaces an existing file without a question only when it is that file,
// unchanged since; a file the memo never held, or one another program changed, may be the
// user's work elsewhere.

#include <optional>
#include <string>

#include "fileio/file_stamp.h"

namespace varneth::workspace {

struct OwnFile {
  std::string path;
  fileio::FileStamp stamp;
  bool operator==(const OwnFile&) const = default;
};

// The file at the path as it stands now; none when there is none.
std::optional<OwnFile> OwnFileAt(const std::string& path);

enum class Replacing {
  Nothing,           // no file there: a new one is made
  OwnFile,           // the memo's own file, unchanged
  NotOpened,         // a file the memo did not open or save
  ChangedElsewhere,  // the memo's own file, changed on disk since
};

// What a save to the path would replace.
Replacing WhatSaveReplaces(const std::optional<OwnFile>& own, const std::string& path);

}  // namespace varneth::workspace
