// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The writer's fallback: the new bytes written into an existing regular file itself. They
// go whole into a journal first (journal.h), so a write cut short by a kill is finished at
// the next start; the file's old bytes are kept in memory and put back (with the old length)
// when anything fails while the program runs.

#include <cstddef>
#include <string>
#include <string_view>

#include "fileio/write_file.h"

namespace varneth::fileio {

// `path` has no links left to follow. Sets the error and its cause in `result`.
void WriteInPlace(const std::string& path, std::string_view bytes, std::size_t keepBound,
                  WriteResult& result);

// The bytes from the start of the open file, its length cut to theirs, flushed. False with
// errno set.
bool WriteOver(int fd, std::string_view bytes);

}  // namespace varneth::fileio
