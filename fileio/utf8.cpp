// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fileio/utf8.h"

#include <cstdint>
#include <cstring>

namespace varneth::fileio {

std::size_t Utf8Length(std::string_view bytes, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  // The second byte's range narrows where the lead alone would allow overlong forms (E0, F0),
  // surrogates (ED) or code points past U+10FFFF (F4).
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (bytes.size() - at < length) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if (byte(at + k) < low || byte(at + k) > high) return 0;
    low = 0x80;
    high = 0xBF;
  }
  return length;
}

std::size_t FirstBrokenUtf8(std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size();) {
    // A run of ASCII, the most of most texts, passes eight bytes at a time.
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    for (std::uint64_t word = 0; bytes.size() - at >= kWord; at += kWord) {
      std::memcpy(&word, bytes.data() + at, kWord);
      if ((word & 0x8080808080808080U) != 0) break;
    }
    while (at < bytes.size() && static_cast<unsigned char>(bytes[at]) < 0x80) ++at;
    if (at == bytes.size()) break;
    const std::size_t length = Utf8Length(bytes, at);
    if (length == 0) return at;
    at += length;
  }
  return std::string_view::npos;
}

}  // namespace varneth::fileio
