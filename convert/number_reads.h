// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Both readings of one text, taken together: a field's text is read in every recalculation
// but changes far more rarely, so the control that holds it keeps these until it changes.

#include <bit>
#include <cstdint>
#include <optional>
#include <string_view>

#include "convert/convert.h"

namespace varneth::convert {

struct NumberReads {
  NumberReads() = default;
  // Implicit, so that a text stands where its readings are wanted. A text that reads
  // strictly has that number at its start as well.
  NumberReads(std::string_view text)
      : strict(StrictNumber(text)), leading(strict ? *strict : LeadingNumber(text)) {}
  NumberReads(const char* text) : NumberReads(std::string_view(text)) {}

  std::optional<double> strict;  // StrictNumber of the text
  double leading = 0;            // LeadingNumber of the text

  // The same readings bit for bit: a negative zero is not a zero.
  friend bool operator==(const NumberReads& a, const NumberReads& b) {
    return a.strict.has_value() == b.strict.has_value() &&
           (!a.strict || SameBits(*a.strict, *b.strict)) && SameBits(a.leading, b.leading);
  }

 private:
  static bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
  }
};

}  // namespace varneth::convert
