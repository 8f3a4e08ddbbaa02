// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the conversions promise for any input, as one check shared by the fuzz target and the
// replay of its corpus in the test suite. The bytes are read as a text (what a user types)
// and their first eight as a double (any value a computation can reach):
//  - the leading-number parse never fails, and a strict read that succeeds gives the same
//    finite number; a strict read to an integer gives the rounding of that number;
//  - a finite value's number text reads back whole as a finite number within the 15-digit
//    rounding of the value, and prints the same text again; a non-finite value prints as
//    "Infinity", "-Infinity" or "NaN";
//  - each display pattern gives exactly its decimals and at least its integer digits, a sign
//    only before a value that is not zero, and a text that reads back within its rounding.

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "convert/convert.h"

namespace varneth::fuzz {

namespace conversion_checks {

// The 15-digit rounding, plus the parse's own rounding to double, relative to the value.
inline constexpr double kFifteenDigits = 5.2e-15;

inline std::string Describe(std::string_view what, double value, std::string_view text) {
  std::array<char, 32> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "%.17g", value);
  return std::string(what) + " for " + buffer.data() + ": \"" + std::string(text) + "\"";
}

inline std::string CheckText(std::string_view text) {
  const double lenient = convert::LeadingNumber(text);
  const std::optional<double> strict = convert::StrictNumber(text);
  if (strict && (!std::isfinite(*strict) || *strict != lenient)) {
    return Describe("the strict read differs from the leading number", lenient, text);
  }
  const std::optional<std::int32_t> whole = convert::StrictInt32(text);
  if (whole && (!strict || convert::RoundToInt32(*strict) != whole)) {
    return Describe("the strict 32-bit read is not the rounding of the number", lenient, text);
  }
  return {};
}

inline std::string CheckNumberText(double value) {
  const std::string text = convert::NumberToText(value);
  if (!std::isfinite(value)) {
    return convert::IsNonFiniteText(text) ? std::string()
                                          : Describe("a non-finite value prints", value, text);
  }
  const std::optional<double> back = convert::StrictNumber(text);
  if (!back) return Describe("the number text does not read back as a finite number", value, text);
  const double error = std::fabs(*back - value);
  if (error > kFifteenDigits * std::fabs(value) + std::numeric_limits<double>::denorm_min()) {
    return Describe("the number text reads back too far from the value", value, text);
  }
  if (convert::NumberToText(*back) != text) {
    return Describe("the number text read back prints differently", value, text);
  }
  return {};
}

struct Shape {
  convert::Pattern pattern;
  int integers;
  int decimals;
};
inline constexpr std::array<Shape, 7> kPatterns = {{{convert::Pattern::Int1, 1, 0},
                                                    {convert::Pattern::Int2, 2, 0},
                                                    {convert::Pattern::Int3, 3, 0},
                                                    {convert::Pattern::Fix0_3, 1, 3},
                                                    {convert::Pattern::Fix0_2, 1, 2},
                                                    {convert::Pattern::Fix00_2, 2, 2},
                                                    {convert::Pattern::Fix000_2, 3, 2}}};

inline bool HasShape(std::string_view text, const Shape& shape) {
  if (text.starts_with('-')) text.remove_prefix(1);
  const std::size_t point = text.find('.');
  const std::string_view integers = text.substr(0, point);
  const std::string_view decimals =
      point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  const auto digits = [](std::string_view part) {
    return part.find_first_not_of("0123456789") == std::string_view::npos;
  };
  return digits(integers) && digits(decimals) &&
         integers.size() >= static_cast<std::size_t>(shape.integers) &&
         decimals.size() == static_cast<std::size_t>(shape.decimals) &&
         (shape.decimals > 0) == (point != std::string_view::npos);
}

inline std::string CheckPatterns(double value) {
  for (const Shape& shape : kPatterns) {
    const std::string text = convert::FormatPattern(value, shape.pattern);
    if (!std::isfinite(value)) {
      if (text != convert::NumberToText(value)) {
        return Describe("a non-finite value formats", value, text);
      }
      continue;
    }
    if (!HasShape(text, shape)) {
      return Describe("the pattern text has the wrong shape", value, text);
    }
    const std::optional<double> back = convert::StrictNumber(text);
    if (!back) {
      return Describe("the pattern text does not read back as a finite number", value, text);
    }
    if (text.starts_with('-') && *back == 0) return Describe("a zero shows a sign", value, text);
    const double taken = convert::PatternValue(value, shape.pattern);
    if (std::bit_cast<std::uint64_t>(taken) != std::bit_cast<std::uint64_t>(*back)) {
      return Describe("the pattern value is not what its text reads back as", value, text);
    }
    const double half = 0.5 * std::pow(10.0, -shape.decimals);
    if (std::fabs(*back - value) > half * (1 + 1e-9) + kFifteenDigits * std::fabs(value)) {
      return Describe("the pattern text lies beyond its rounding", value, text);
    }
  }
  return {};
}

}  // namespace conversion_checks

// What is wrong, empty when every promise holds.
inline std::string CheckConversions(std::string_view bytes) {
  using namespace conversion_checks;
  std::string failure = CheckText(bytes);
  std::array<double, 2> values{convert::LeadingNumber(bytes), 0.0};
  const bool hasBits = bytes.size() >= sizeof(double);
  if (hasBits) std::memcpy(&values[1], bytes.data(), sizeof(double));
  for (std::size_t i = 0; i < (hasBits ? 2u : 1u) && failure.empty(); ++i) {
    failure = CheckNumberText(values[i]);
    if (failure.empty()) failure = CheckPatterns(values[i]);
    if (failure.empty() && std::isfinite(values[i])) {
      const std::optional<std::int16_t> rounded = convert::RoundToInt16(values[i]);
      if (rounded && std::fabs(*rounded - values[i]) > 0.5) {
        failure = Describe("the 16-bit rounding is off", values[i], "");
      }
    }
  }
  return failure;
}

}  // namespace varneth::fuzz
