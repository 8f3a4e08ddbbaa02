// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Rounding to 16- and 32-bit integers (halves to even, range checked) and floor.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "convert/convert.h"

namespace varneth::convert {
namespace VARNETH_UNITY_ID {

// Checks the conversions from double to 16- and 32-bit integers, the strict conversion from text
// to a 32-bit integer, and Floor. The integer conversions give an optional that is empty when the
// input has no result in range. Each test runs a table of inputs, with the edges of the ranges and
// the exact halves as the main cases.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(RoundToInt, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double value;
    std::int32_t expected;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {2.5, 2},   {3.5, 4},    {-2.5, -2},  {-3.5, -4}, {0.5, 0},  {1.5, 2},
      {-0.5, 0},  {2.4999, 2}, {2.6, 3},    {-2.6, -3}, {-0.4, 0}, {7, 7},
      // floor(x + 0.5) would give 1 here: the sum rounds up to 1.0.
      {0.49999999999999994, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    // One table serves both widths because its expected values, -4 to 7, fit in 16 bits.
    EXPECT_EQ(RoundToInt16(c.value), static_cast<std::int16_t>(c.expected)) << c.value;
    EXPECT_EQ(RoundToInt32(c.value), c.expected) << c.value;
  }
}

TEST(RoundToInt, RangeIsJudgedAfterRounding) {
  struct Case {
    double value;
    std::optional<std::int16_t> expected;
  };
  // clang-format off
  const std::vector<Case> cases16 = {
      {32767, 32767},     {32767.4, 32767}, {32767.5, std::nullopt}, {-32768, -32768},
      {-32768.5, -32768}, {-32768.6, std::nullopt}, {40000, std::nullopt},
      {kNaN, std::nullopt}, {kInf, std::nullopt}, {-kInf, std::nullopt},
  };
  // clang-format on
  for (const Case& c : cases16) EXPECT_EQ(RoundToInt16(c.value), c.expected) << c.value;

  // The same edges at 32 bits; a double holds these integers and their halves exactly, so the ties
  // are real ones.
  struct Case32 {
    double value;
    std::optional<std::int32_t> expected;
  };
  // clang-format off
  const std::vector<Case32> cases32 = {
      {2147483647, 2147483647},         {2147483647.5, std::nullopt},
      {2147483646.5, 2147483646},       {-2147483648.5, -2147483648},
      {-2147483649, std::nullopt},      {40000, 40000},
      {1e10, std::nullopt},             {kNaN, std::nullopt},
      {-kInf, std::nullopt},
  };
  // clang-format on
  for (const Case32& c : cases32) EXPECT_EQ(RoundToInt32(c.value), c.expected) << c.value;
}

// Either step can refuse: "12abc" is no strict number, while "3e9" is one but exceeds 2147483647.
// An empty text gives nullopt, not 0.
TEST(StrictInt, ConvertsStrictlyThenRounds) {
  struct Case {
    std::string_view text;
    std::optional<std::int32_t> expected;
  };
  const std::vector<Case> cases = {
      {"12", 12},
      {" 12.5 ", 12},
      {"13.5", 14},
      {"-2.5", -2},
      {"40000", 40000},
      {"3e9", std::nullopt},
      {"12abc", std::nullopt},
      {"", std::nullopt},
      {"1e999", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(StrictInt32(c.text), c.expected) << '"' << c.text << '"';
}

// The negative fractions tell floor from truncation, which would turn -2.5 into -2. Values without
// a fraction, such as 1e300, and infinity come back unchanged.
TEST(Floor, GoesDownwards) {
  struct Case {
    double value;
    double expected;
  };
  const std::vector<Case> cases = {
      {2.7, 2}, {-2.5, -3}, {-0.5, -1}, {5, 5}, {1e300, 1e300}, {-kInf, -kInf},
  };
  for (const Case& c : cases) EXPECT_EQ(Floor(c.value), c.expected) << c.value;
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::convert
