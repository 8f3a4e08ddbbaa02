// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every read of a text and every number shown goes through these conversions, so the
// planner parses and prints numbers in one way only. Failures are values, never exceptions.
//
// Texts are UTF-8. Non-finite results print as NonFiniteText gives them.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varneth::convert {

// The decimal number at the start of the text: leading blanks (space, tab) skipped, an
// optional sign, digits with at most one decimal point, an optional exponent ("e"/"E",
// optional sign, at least one digit; "1e" reads 1, and "D" is no exponent). Anything else
// (empty, "x", "&H10", full-width digits) gives 0. A magnitude beyond the double range gives
// an infinity of the same sign, one below it a zero.
double LeadingNumber(std::string_view text);

// The whole text, blanks around it allowed, must be such a number and finite.
std::optional<double> StrictNumber(std::string_view text);

// To the nearest integer, halves to even; outside the type's range (or NaN) fails.
std::optional<std::int16_t> RoundToInt16(double value);
std::optional<std::int32_t> RoundToInt32(double value);

// Strict conversion followed by the rounding above.
std::optional<std::int32_t> StrictInt32(std::string_view text);

// The largest integer not above the value (as a double, so no range limit).
inline double Floor(double value) { return std::floor(value); }

// 15 significant digits, trailing zeros and a bare point dropped, "0." before fractions,
// "-" for negatives, no sign for zero. Fixed form while 1e-4 <= |x| < 1e15; outside it the
// exponent form "1.5E+20" / "-2E-05" (mantissa as above, "E", sign, at least two digits).
// Infinities and NaN print as "Infinity", "-Infinity", "NaN".
std::string NumberToText(double value);

// The texts NumberToText uses for non-finite values.
bool IsNonFiniteText(std::string_view text);

// The display patterns "0", "00", "000", "0.000", "0.00", "00.00", "000.00".
enum class Pattern { Int1, Int2, Int3, Fix0_3, Fix0_2, Fix00_2, Fix000_2 };

// Rounded to the pattern's decimals, halves away from zero judged on the value's
// 15-significant-digit decimal form, padded with leading zeros to the pattern's integer
// digits, "-" before a negative result (a result that rounds to zero has no sign). Never the
// exponent form: large values show all their digits. Non-finite values print as
// NumberToText does.
std::string FormatPattern(double value, Pattern pattern);

// The number FormatPattern's text stands for, mostly without forming the text: what
// LeadingNumber reads from it, or the value itself where it is non-finite.
double PatternValue(double value, Pattern pattern);

}  // namespace varneth::convert
