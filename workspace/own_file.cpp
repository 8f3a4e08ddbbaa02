// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "workspace/own_file.h"

namespace varneth::workspace {

std::optional<OwnFile> OwnFileAt(const std::string& path) {
  const std::optional<fileio::FileStamp> stamp = fileio::StampOf(path);
  if (!stamp) return std::nullopt;
  return OwnFile{path, *stamp};
}

Replacing WhatSaveReplaces(const std::optional<OwnFile>& own, const std::string& path) {
  const std::optional<OwnFile> now = OwnFileAt(path);
  // A folder, FIFO, device or read-only file is never replaced: the writer refuses it, with
  // no question before.
  if (!now || !now->stamp.regular || now->stamp.readOnly) return Replacing::Nothing;
  if (!own || own->path != path) return Replacing::NotOpened;
  return *own == *now ? Replacing::OwnFile : Replacing::ChangedElsewhere;
}

}  // namespace varneth::workspace
