#pragma once
// Where the pass reads back a text it has just written (HIT and MATK in the damage step, the
// extra bonus sums, the rounded attack speed), the value goes through that text, so it carries
// the text's 15-digit rounding. A non-finite value is shown as "Infinity" or "NaN"; reading
// that text back gives the value it stands for, not the 0 of an unreadable text.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "convert/convert.h"

namespace varneth::calc {

// A whole number below 10^15 is written with all its digits, in the number text and in every
// display pattern, and reads back as itself (a negative zero as zero): no text to read.
inline std::optional<double> ReadsBackAsItself(double value) {
  if (!(std::fabs(value) < 1e15)) return std::nullopt;
  if (static_cast<double>(static_cast<std::int64_t>(value)) != value) return std::nullopt;
  return value == 0 ? 0.0 : value;
}

inline double ReadBack(std::string_view written, double value) {
  if (const std::optional<double> same = ReadsBackAsItself(value)) return *same;
  return convert::IsNonFiniteText(written) ? value : convert::LeadingNumber(written);
}

}  // namespace varneth::calc
