#pragma once
// Where the pass reads back a text it has just written (HIT and MATK in the damage step, the
// extra bonus sums, the rounded attack speed), the value goes through that text, so it carries
// the text's 15-digit rounding. A non-finite value is shown as "Infinity" or "NaN"; reading
// that text back gives the value it stands for, not the 0 of an unreadable text.

#include <string_view>

#include "convert/convert.h"

namespace varneth::calc {

inline double ReadBack(std::string_view written, double value) {
  return convert::IsNonFiniteText(written) ? value : convert::LeadingNumber(written);
}

}  // namespace varneth::calc
