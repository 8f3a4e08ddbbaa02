// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes into the character file reader: it must neither crash nor hang, must give
// either a file whose every value fills a place of its version or an error with a line, and
// must read the editors' forms of a file (CR LF, CR, a byte order mark, one empty line at
// the end) as it reads the plain form.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/charfile_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string broken = varneth::fuzz::CheckCharacterFile(
      std::string_view(reinterpret_cast<const char*>(data), size));
  if (!broken.empty()) {
    std::fprintf(stderr, "%s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
