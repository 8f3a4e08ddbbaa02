// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fileio/byte_order.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <span>
#include <utility>

namespace varneth::fileio {

namespace {

constexpr int kDigitBits = 16;
constexpr std::size_t kDigits = std::size_t{1} << kDigitBits;
constexpr std::uint32_t kHeadBytes = 8;
// Below this many names a comparison sort of the heads beats the passes over the digits.
constexpr std::size_t kRadixFrom = 4096;

using Spans = std::span<NameSpan>;

std::uint32_t Digit(const NameSpan& span, int shift) {
  return static_cast<std::uint32_t>(span.head >> shift) & (kDigits - 1);
}

// The eight bytes of the name from `depth` on as one number; names hold no NUL, so a name that
// ends before them pads with zeros and still comes before every longer name that starts with it.
std::uint64_t HeadAt(std::string_view block, const NameSpan& span, std::uint32_t depth) {
  if (span.length >= depth + kHeadBytes) {
    // Most names: the eight bytes at once, the first the highest.
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, block.data() + span.offset + depth, kHeadBytes);
    return std::endian::native == std::endian::little ? __builtin_bswap64(bytes) : bytes;
  }
  std::uint64_t head = 0;
  for (std::uint32_t i = depth; i < depth + kHeadBytes; ++i) {
    const auto byte = i < span.length ? static_cast<unsigned char>(block[span.offset + i]) : 0u;
    head = head << 8 | byte;
  }
  return head;
}

// A stable radix sort of the heads by four 16-bit digits, lowest first: linear, where
// comparing 100 000 names costs more than listing them. A digit that all names share (the
// high bytes of similar names) needs no pass.
void SortHeads(Spans spans, Spans moved, std::vector<std::uint32_t>& starts) {
  if (spans.size() < kRadixFrom) {
    std::sort(spans.begin(), spans.end(),
              [](const NameSpan& a, const NameSpan& b) { return a.head < b.head; });
    return;
  }
  starts.resize(kDigits);
  Spans from = spans;
  Spans to = moved;
  for (int shift = 0; shift < 64; shift += kDigitBits) {
    std::fill(starts.begin(), starts.end(), 0);
    for (const NameSpan& span : from) ++starts[Digit(span, shift)];
    if (starts[Digit(from.front(), shift)] == from.size()) continue;
    std::uint32_t start = 0;
    for (std::uint32_t& count : starts) start += std::exchange(count, start);
    for (const NameSpan& span : from) to[starts[Digit(span, shift)]++] = span;
    std::swap(from, to);
  }
  if (from.data() != spans.data()) std::copy(from.begin(), from.end(), spans.begin());
}

// Sorts names that share their first `depth` bytes by the eight after them, then each run
// that shares those too by the eight after that, and so on: no name's bytes are compared twice.
void SortFrom(Spans spans, Spans moved, std::string_view block, std::uint32_t depth,
              std::vector<std::uint32_t>& starts) {
  if (depth > 0) {
    for (NameSpan& span : spans) span.head = HeadAt(block, span, depth);
  }
  SortHeads(spans, moved, starts);
  for (std::size_t run = 0; run < spans.size();) {
    std::size_t end = run + 1;
    bool longer = spans[run].length > depth + kHeadBytes;
    while (end < spans.size() && spans[end].head == spans[run].head) {
      longer = longer || spans[end].length > depth + kHeadBytes;
      ++end;
    }
    // Names no longer than what the heads hold are told apart by them.
    if (end - run > 1 && longer) {
      SortFrom(spans.subspan(run, end - run), moved.subspan(run, end - run), block,
               depth + kHeadBytes, starts);
    }
    run = end;
  }
}

}  // namespace

NameSpan SpanOf(std::string_view block, std::uint32_t offset, std::uint32_t length) {
  NameSpan span{.head = 0, .offset = offset, .length = length};
  span.head = HeadAt(block, span, 0);
  return span;
}

void SortInByteOrder(std::vector<NameSpan>& spans, std::string_view block) {
  std::vector<NameSpan> moved(spans.size());
  std::vector<std::uint32_t> starts;
  SortFrom(spans, moved, block, 0, starts);
}

}  // namespace varneth::fileio
