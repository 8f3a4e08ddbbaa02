// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A writer for the kill tests: saves the bytes of SOURCE to TARGET through the one writer,
// as a Save or "保存" does, in a process of its own that a test may kill at any moment.
//   varneth_save_file TARGET SOURCE    exit 0 when saved, 1 when the writer refused, 2 when
//                                      SOURCE could not be read
#include <fstream>
#include <sstream>
#include <string>

#include "fileio/write_file.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  std::ifstream in(argv[2], std::ios::binary);
  // A source that could not be read is no save of nothing.
  if (!in.is_open()) return 2;
  std::ostringstream read;  // through the buffer: a byte at a time is slow for a memo
  read << in.rdbuf();
  if (in.bad()) return 2;
  const std::string bytes = std::move(read).str();
  constexpr std::size_t kBound = std::size_t{64} << 20;
  return varneth::fileio::WriteWholeFile(argv[1], bytes, kBound).error ==
                 varneth::fileio::WriteError::None
             ? 0
             : 1;
}
