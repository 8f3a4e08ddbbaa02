// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pattern formatting: halves away from zero on the 15-digit decimal form, leading zeros.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "convert/convert.h"

namespace varneth::convert {
namespace VARNETH_UNITY_ID {

// Compares pattern texts with expected strings through one shared helper, grouped by padding,
// rounding, sign, size and non-finite input. The last test then ties the numeric shortcut
// PatternValue to the text path: whatever LeadingNumber reads from FormatPattern's text,
// PatternValue has to return bit for bit. A change to the rounding of one therefore has to be made
// in the other as well.
struct Case {
  double value;
  Pattern pattern;
  std::string_view expected;
};

void ExpectTexts(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // The pattern is cast for the message because a scoped enum has no stream output of its own.
    EXPECT_EQ(FormatPattern(c.value, c.pattern), c.expected)
        << c.value << " pattern #" << static_cast<int>(c.pattern);
  }
}

TEST(FormatPattern, DecimalsAndLeadingZerosOfEachPattern) {
  ExpectTexts({
      {5, Pattern::Int1, "5"},
      {5, Pattern::Int2, "05"},
      {5, Pattern::Int3, "005"},
      {0.34, Pattern::Fix0_3, "0.340"},
      {0.9933333, Pattern::Fix0_3, "0.993"},
      {3.14159, Pattern::Fix0_2, "3.14"},
      {3.14159, Pattern::Fix00_2, "03.14"},
      {12.3, Pattern::Fix000_2, "012.30"},
      {0.045, Pattern::Fix0_2, "0.05"},
      {1234.5, Pattern::Int2, "1235"},
      {4321.25, Pattern::Fix00_2, "4321.25"},
  });
}

// There are two rounding steps, first to 15 significant digits and then to the pattern.
// 0.49999999999999994 becomes 0.500000000000000 and so "1", though the double is below the half. A
// carry may lengthen the number: 99.995 gives "100.00".
TEST(FormatPattern, HalvesRoundAwayFromZeroOnThe15DigitForm) {
  ExpectTexts({
      {155.225, Pattern::Fix0_2, "155.23"},  // the nearest double lies just below
      {1.125, Pattern::Fix0_2, "1.13"},      // exact half, not to even
      {165.175, Pattern::Fix0_2, "165.18"},
      {1.005, Pattern::Fix0_2, "1.01"},
      {2.5, Pattern::Int1, "3"},
      {0.5, Pattern::Int1, "1"},
      {-0.5, Pattern::Int1, "-1"},
      {-2.5, Pattern::Int1, "-3"},
      {7.6, Pattern::Int2, "08"},
      {9.6, Pattern::Int1, "10"},
      {99.995, Pattern::Fix00_2, "100.00"},
      // 15 digits make this 0.125000000000000, 16 would keep it below the half.
      {0.1249999999999999, Pattern::Fix0_2, "0.13"},
      {0.12499999999999, Pattern::Fix0_2, "0.12"},
      {0.49999999999999994, Pattern::Int1, "1"},
  });
}

// The sign is settled after rounding. With three decimals -0.0004 becomes zero and loses its
// minus, while -0.0005 is a half, rounds away from zero and keeps it.
TEST(FormatPattern, SignOnlyBeforeANonzeroResult) {
  ExpectTexts({
      {-0.333333, Pattern::Fix0_3, "-0.333"},
      {-0.0004, Pattern::Fix0_3, "0.000"},
      {-0.0005, Pattern::Fix0_3, "-0.001"},
      {-0.4, Pattern::Int2, "00"},
      {-7.6, Pattern::Int2, "-08"},
      {0.0, Pattern::Fix0_3, "0.000"},
      {-0.0, Pattern::Int1, "0"},
      {1e-5, Pattern::Fix0_3, "0.000"},
      {1e-300, Pattern::Fix000_2, "000.00"},
  });
}

// Digits past the fifteenth are filled with zeros, never taken from the exact binary value:
// 123456789012345678 ends in 346000. No exponent appears, however large the number.
TEST(FormatPattern, LargeValuesInPlainDigits) {
  ExpectTexts({
      {1e15, Pattern::Int1, "1000000000000000"},
      {1.5e15, Pattern::Fix0_2, "1500000000000000.00"},
      {123456789012345678.0, Pattern::Int1, "123456789012346000"},
      {-999999999999999.9, Pattern::Int1, "-1000000000000000"},
  });
  // The double nearest 1e300 is not exactly that power of ten, so printing its true digits would
  // not give 300 zeros.
  EXPECT_EQ(FormatPattern(1e300, Pattern::Int1), "1" + std::string(300, '0'));
}

// Patterns leave these words alone: Int3 adds no zeros to "-Infinity".
TEST(FormatPattern, NonFiniteValuesAsNumberToText) {
  ExpectTexts({
      {std::numeric_limits<double>::infinity(), Pattern::Fix0_2, "Infinity"},
      {-std::numeric_limits<double>::infinity(), Pattern::Int3, "-Infinity"},
      {std::numeric_limits<double>::quiet_NaN(), Pattern::Fix0_3, "NaN"},
  });
}

// The number a pattern's text stands for, taken without the text where it can be, is what
// reading the text gives: every pattern over values with carries, halves, signs, zeros, many
// digits and none.
TEST(PatternValue, WhatTheTextReadsBackAs) {
  const double inf = std::numeric_limits<double>::infinity();
  // Beside the halves, this has both zeros, the smallest positive double, values on either side of
  // 1e15, where 15 digits no longer reach the units, and 999999999999.995, which carries through
  // every digit at two decimals.
  const std::vector<double> values = {0,
                                      -0.0,
                                      155.225,
                                      1.125,
                                      165.175,
                                      1.005,
                                      99.995,
                                      9.995,
                                      -9.995,
                                      0.004,
                                      0.005,
                                      -0.0005,
                                      -0.0004,
                                      7.6,
                                      -7.6,
                                      0.1 + 0.2,
                                      1e-300,
                                      4.9e-324,
                                      123.456,
                                      202.525,
                                      133.3333,
                                      1e14,
                                      1e15,
                                      9.99e14,
                                      123456789012.345,
                                      1.5e15,
                                      -1e300,
                                      1e22,
                                      2.5e-5,
                                      0.49999999999999994,
                                      999999999999.995,
                                      1234567890123.456};
  for (const double value : values) {
    for (const Pattern pattern : {Pattern::Int1, Pattern::Int2, Pattern::Int3, Pattern::Fix0_3,
                                  Pattern::Fix0_2, Pattern::Fix00_2, Pattern::Fix000_2}) {
      // The reference goes the long way, through the text, so it includes both rounding steps and
      // the loss of a sign on zero.
      const double read = LeadingNumber(FormatPattern(value, pattern));
      const double taken = PatternValue(value, pattern);
      // Comparing bits tells 0.0 from -0.0, which compare equal as doubles. For -0.0004 with
      // Fix0_3 the text is "0.000" and reads as plus zero, so a shortcut returning minus zero has
      // to fail.
      EXPECT_EQ(std::bit_cast<std::uint64_t>(taken), std::bit_cast<std::uint64_t>(read))
          << value << " pattern #" << static_cast<int>(pattern) << ": " << taken << " vs " << read;
    }
  }
  EXPECT_EQ(PatternValue(inf, Pattern::Fix0_2), inf);
  EXPECT_EQ(PatternValue(-inf, Pattern::Int1), -inf);
  // NaN equals nothing, itself included, so an equality check could not pass here.
  EXPECT_TRUE(std::isnan(PatternValue(std::numeric_limits<double>::quiet_NaN(), Pattern::Int3)));
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::convert
