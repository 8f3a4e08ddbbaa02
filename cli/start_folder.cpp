// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/start_folder.h"

#include <filesystem>
#include <system_error>

namespace varneth::cli {

namespace {

namespace fs = std::filesystem;

bool IsFolder(const std::string& path) {
  std::error_code error;
  return !path.empty() && fs::is_directory(path, error);
}

// The same folder, however it is spelt (a link to it, a trailing separator).
bool SameFolder(const std::string& a, const std::string& b) {
  std::error_code error;
  return !a.empty() && !b.empty() && fs::equivalent(a, b, error);
}

}  // namespace

std::string StartFolder(const StartPlaces& places) {
  if (!SameFolder(places.current, places.home)) return places.current;
  if (IsFolder(places.remembered)) return places.remembered;
  if (places.documents.empty()) return places.current;
  const std::string folder = (fs::path(places.documents) / kDocumentsSubfolder).string();
  std::error_code error;
  fs::create_directories(folder, error);
  return IsFolder(folder) ? folder : places.current;
}

}  // namespace varneth::cli
