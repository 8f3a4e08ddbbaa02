// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/export_file.h"

#include "fileio/messages.h"
#include "fileio/write_file.h"
#include "toolkit/shown_name.h"

namespace varneth::sheet {

namespace {

// An export replaced in place keeps its old bytes in memory meanwhile; a picture or table of
// the chart stays far below this.
constexpr std::size_t kExportBound = 64 * 1024 * 1024;

}  // namespace

std::optional<std::string> WriteExport(const std::string& path, std::string_view bytes) {
  const fileio::WriteResult written = fileio::WriteWholeFile(path, bytes, kExportBound);
  if (written.error == fileio::WriteError::None) return std::nullopt;
  return fileio::WriteFailureMessage("ファイル「" + toolkit::ShownName(path) + "」", written);
}

}  // namespace varneth::sheet
