// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fileio/state_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace varneth::fileio {
namespace {

// Picks the state folder from the environment, the first absolute candidate winning, and makes it
// on request; an empty string stands for failure in both functions.
bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

}  // namespace

std::string StateFolder() {
  if (const char* state = std::getenv("XDG_STATE_HOME"); IsAbsolute(state))
    return std::string(state) + "/varneth";
  if (const char* home = std::getenv("HOME"); IsAbsolute(home))
    return std::string(home) + "/.local/state/varneth";
  return {};
}

std::string MadeStateFolder() {
  std::string folder = StateFolder();
  if (folder.empty()) return {};
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return {};
  // Runs on a folder that was already there too, since create_directories reports no error for
  // one, so group and other bits it had are dropped.
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::replace, error);
  return std::filesystem::is_directory(folder, error) ? folder : std::string();
}

}  // namespace varneth::fileio
