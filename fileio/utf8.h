// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which bytes are UTF-8 characters: names and texts from the file system are bytes, and only
// their well-formed sequences may be read as text (no overlong forms, no surrogates, nothing
// past U+10FFFF, nothing cut off).

#include <cstddef>
#include <string_view>

namespace varneth::fileio {

// The length of the UTF-8 character that begins at `at` (1 to 4), 0 when the bytes there
// are no character.
std::size_t Utf8Length(std::string_view bytes, std::size_t at);

// Where the first byte that begins no character stands; npos when all of it is UTF-8.
std::size_t FirstBrokenUtf8(std::string_view bytes);

}  // namespace varneth::fileio
