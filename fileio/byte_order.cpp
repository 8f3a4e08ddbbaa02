// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fileio/byte_order.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace varneth::fileio {

namespace {

constexpr int kDigitBits = 16;
constexpr std::size_t kDigits = std::size_t{1} << kDigitBits;

std::uint32_t Digit(const NameSpan& span, int shift) {
  return static_cast<std::uint32_t>(span.head >> shift) & (kDigits - 1);
}

std::string_view NameOf(const NameSpan& span, std::string_view block) {
  return block.substr(span.offset, span.length);
}

}  // namespace

NameSpan SpanOf(std::string_view block, std::uint32_t offset, std::uint32_t length) {
  // Names hold no NUL, so a name shorter than eight bytes pads with zeros and still comes
  // before every longer name that starts with it.
  NameSpan span{.head = 0, .offset = offset, .length = length};
  for (std::uint32_t i = 0; i < 8; ++i) {
    const auto byte = i < length ? static_cast<unsigned char>(block[offset + i]) : 0u;
    span.head = span.head << 8 | byte;
  }
  return span;
}

void SortInByteOrder(std::vector<NameSpan>& spans, std::string_view block) {
  // The heads first, by a stable radix sort of four 16-bit digits, lowest first: linear,
  // where comparing 100 000 names costs more than listing them. A digit that all names
  // share (the high bytes of similar names) needs no pass.
  std::vector<NameSpan> moved(spans.size());
  std::vector<std::uint32_t> starts(kDigits);
  for (int shift = 0; shift < 64; shift += kDigitBits) {
    std::fill(starts.begin(), starts.end(), 0);
    for (const NameSpan& span : spans) ++starts[Digit(span, shift)];
    if (spans.empty() || starts[Digit(spans.front(), shift)] == spans.size()) continue;
    std::uint32_t start = 0;
    for (std::uint32_t& count : starts) start += std::exchange(count, start);
    for (const NameSpan& span : spans) moved[starts[Digit(span, shift)]++] = span;
    spans.swap(moved);
  }
  // Then the rest of the names whose first eight bytes are the same.
  const auto byName = [block](const NameSpan& a, const NameSpan& b) {
    return NameOf(a, block) < NameOf(b, block);
  };
  for (auto run = spans.begin(); run != spans.end();) {
    const auto end = std::find_if(run, spans.end(),
                                  [head = run->head](const NameSpan& s) { return s.head != head; });
    if (end - run > 1) std::sort(run, end, byName);
    run = end;
  }
}

}  // namespace varneth::fileio
