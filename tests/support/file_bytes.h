// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A file's bytes, read whole through the stream's buffer, not a character at a time: the
// kill tests read memos of 20 MB many times over, under the sanitizers too. Empty for a file
// that cannot be read.

#include <fstream>
#include <sstream>
#include <string>
#include <utility>

namespace varneth::testing {

inline std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

}  // namespace varneth::testing
