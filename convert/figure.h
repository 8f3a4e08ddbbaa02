// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A number as the recalculation computes it, with the form it is shown in. Its text follows
// from these two alone, so a figure the same as one shown before has the text shown then:
// the text need not be printed again.

#include <bit>
#include <cstdint>
#include <optional>
#include <string>

#include "convert/convert.h"

namespace varneth::convert {

struct Figure {
  // A bare number stands for its figure in the number text.
  Figure(double number = 0, std::optional<Pattern> shape = std::nullopt)
      : value(number), pattern(shape) {}

  double value;
  std::optional<Pattern> pattern;  // none: NumberToText

  std::string Text() const {
    return pattern ? FormatPattern(value, *pattern) : NumberToText(value);
  }
};

// The same bits and the same pattern, so the same text: a NaN is the same as itself, a
// negative zero is not the same as a zero.
inline bool SameFigure(const Figure& a, const Figure& b) {
  return std::bit_cast<std::uint64_t>(a.value) == std::bit_cast<std::uint64_t>(b.value) &&
         a.pattern == b.pattern;
}

}  // namespace varneth::convert
