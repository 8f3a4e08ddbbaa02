// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the pass reads back a text it has just written (HIT and MATK in the damage step, the
// extra bonus sums, the rounded attack speed), the value goes through that text, so it carries
// the text's 15-digit rounding. A non-finite value is shown as "Infinity" or "NaN"; reading
// that text back gives the value it stands for, not the 0 of an unreadable text.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "convert/convert.h"
#include "convert/figure.h"

namespace varneth::calc {

// A whole number below 10^15 is written with all its digits, in the number text and in every
// display pattern, and reads back as itself (a negative zero as zero): no text to read.
inline std::optional<double> ReadsBackAsItself(double value) {
  if (!(std::fabs(value) < 1e15)) return std::nullopt;
  if (static_cast<double>(static_cast<std::int64_t>(value)) != value) return std::nullopt;
  return value == 0 ? 0.0 : value;
}

inline double ReadBack(const convert::Figure& written) {
  if (const std::optional<double> same = ReadsBackAsItself(written.value)) return *same;
  if (written.pattern) return convert::PatternValue(written.value, *written.pattern);
  const std::string text = convert::NumberToText(written.value);
  return convert::IsNonFiniteText(text) ? written.value : convert::LeadingNumber(text);
}

}  // namespace varneth::calc
