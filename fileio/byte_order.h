// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Names put in ascending byte order (the order of their UTF-8 form, whatever the locale)
// quickly enough for a folder of 100 000 entries.

#include <cstdint>
#include <string_view>
#include <vector>

namespace varneth::fileio {

// One name in a block of names laid one after another.
struct NameSpan {
  std::uint64_t head = 0;  // the first eight bytes as one number, see SpanOf
  std::uint32_t offset = 0;
  std::uint32_t length = 0;
};

NameSpan SpanOf(std::string_view block, std::uint32_t offset, std::uint32_t length);

// Sorts the spans by the bytes of their names in `block`.
void SortInByteOrder(std::vector<NameSpan>& spans, std::string_view block);

}  // namespace varneth::fileio
