// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the user is told when a file was not read or not written, for every kind of file:
// the reason the reader or writer gave, and whether an old file survived. `file` is how
// the message names the file, quotes included ("「char.ary」").

#include <cstddef>
#include <string>
#include <string_view>

#include "fileio/read_file.h"
#include "fileio/write_file.h"

namespace varneth::fileio {

// A bound as the user reads it: "64 KiB", "64 MiB".
std::string SizeText(std::size_t bytes);

// Empty for ReadError::None.
std::string ReadFailureMessage(std::string_view file, ReadError error, std::size_t bound);
// Empty for WriteError::None. The failure, then why (the system's reason, where it gave one),
// then "元のファイルはそのままです" where there was an old file.
std::string WriteFailureMessage(std::string_view file, const WriteResult& result);

}  // namespace varneth::fileio
