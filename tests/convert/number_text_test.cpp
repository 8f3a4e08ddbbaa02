// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Number-to-text: 15 significant digits, fixed or exponent form, and the non-finite texts.
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "convert/convert.h"

namespace varneth::convert {
namespace VARNETH_UNITY_ID {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct Case {
  double value;
  std::string_view expected;
};

void ExpectTexts(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(NumberToText(c.value), c.expected) << std::hexfloat << c.value;
  }
}

TEST(NumberToText, FixedForm) {
  ExpectTexts({
      {150, "150"},
      {0.5, "0.5"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3.0, "0.333333333333333"},
      {2.0 / 3.0, "0.666666666666667"},
      {3378.24, "3378.24"},
      {-38, "-38"},
      {-0.5, "-0.5"},
      {100, "100"},
      {1234567.891, "1234567.891"},
      {123456789012345, "123456789012345"},
      {123456789012345.6, "123456789012346"},
      {1e14, "100000000000000"},
      {0.00132587211668815, "0.00132587211668815"},
      {0.0, "0"},
      {-0.0, "0"},
  });
}

TEST(NumberToText, FormIsChosenAfterRoundingTo15Digits) {
  ExpectTexts({
      {1e15, "1E+15"},
      {999999999999999, "999999999999999"},
      {999999999999999.4, "999999999999999"},
      {999999999999999.9, "1E+15"},
      {std::nextafter(1e15, 0.0), "1E+15"},
      {0.0001, "0.0001"},
      {std::nextafter(1e-4, 0.0), "0.0001"},
      {0.00001, "1E-05"},
      {9.9999999999999e-05, "9.9999999999999E-05"},
      {-0.0001, "-0.0001"},
  });
}

TEST(NumberToText, ExponentForm) {
  ExpectTexts({
      {1.5e-5, "1.5E-05"},
      {-1.5e-5, "-1.5E-05"},
      {1.5e20, "1.5E+20"},
      {-2.5e300, "-2.5E+300"},
      {1e100, "1E+100"},
      {123456789012345678.0, "1.23456789012346E+17"},
      // Rounded up it would read back as infinity: the largest texts stay inside the range.
      {std::numeric_limits<double>::max(), "1.79769313486231E+308"},
      {-std::numeric_limits<double>::max(), "-1.79769313486231E+308"},
      {1.79769313486231e308, "1.79769313486231E+308"},
      {1.7976931348623e308, "1.7976931348623E+308"},
      {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
  });
}

TEST(NumberToText, NonFiniteTextsAndTheirRecognition) {
  ExpectTexts({
      {kInf, "Infinity"},
      {-kInf, "-Infinity"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {-std::numeric_limits<double>::quiet_NaN(), "NaN"},
  });

  struct TextCase {
    std::string_view text;
    bool nonFinite;
  };
  const std::vector<TextCase> cases = {
      {"Infinity", true},   {"-Infinity", true}, {"NaN", true},  {"infinity", false},
      {"+Infinity", false}, {"inf", false},      {"nan", false}, {"NaN ", false},
      {"", false},          {"1E+15", false},
  };
  for (const TextCase& c : cases) EXPECT_EQ(IsNonFiniteText(c.text), c.nonFinite) << c.text;
}

// Any value written with 15 significant digits reads back as the same double, in both forms.
TEST(NumberToText, FifteenDigitValuesReadBackUnchanged) {
  std::uint64_t state = 0x9E3779B97F4A7C15u;  // fixed seed: the same values on every run
  auto next = [&state] {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return state >> 11;
  };
  for (int i = 0; i < 2000; ++i) {
    const std::uint64_t mantissa = 100000000000000u + next() % 900000000000000u;
    const int exponent = static_cast<int>(next() % 61) - 30 + (i % 10 == 0 ? 270 : 0);
    const std::string sign = (i % 3 == 0) ? "-" : "";
    const double value =
        LeadingNumber(sign + std::to_string(mantissa) + "e" + std::to_string(exponent - 14));
    const std::string text = NumberToText(value);
    EXPECT_EQ(LeadingNumber(text), value) << text;
  }
}

// The digits of any finite value are its exact binary value rounded to 15 significant digits,
// halves to even, as the standard library's printing with 14 decimals of exponent form gives
// them: random values over the whole range and the exact halves, where only the even rule
// decides.
TEST(NumberToText, DigitsAreTheValueRoundedTo15) {
  std::uint64_t state = 0x2545F4914F6CDD1Du;  // fixed seed: the same values on every run
  auto next = [&state] {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return state >> 11;
  };
  std::vector<double> values;
  for (int i = 0; i < 20000; ++i) {
    // Random bits for the mantissa, and a binary exponent from 2^-30 to 2^60.
    const double unit = static_cast<double>(next() % (std::uint64_t{1} << 52)) / 0x1p52 + 1;
    values.push_back(std::ldexp(unit, static_cast<int>(next() % 91) - 30));
    // n + 1/2 with 15 integer digits, n + 1/4 and n + 3/4 with 14: 16 or 17 digits ending in
    // a 5 that the rounding drops.
    const auto whole = static_cast<double>(100000000000000u + next() % 900000000000000u);
    values.push_back(whole + 0.5);
    values.push_back(std::floor(whole / 10) + (i % 2 == 0 ? 0.25 : 0.75));
  }
  for (const double value : {0.1, 1.0 / 3, 2.0 / 3, 0.7, 123.456, 9.9999999999999995, 1e-4, 0x1p-16,
                             0x1p50, 999999999999999.5}) {
    values.push_back(value);
  }
  for (const double value : values) {
    for (const double signedValue : {value, -value}) {
      std::array<char, 40> buffer{};
      const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), signedValue,
                                     std::chars_format::scientific, 14)
                           .ptr;
      double expected = 0;
      std::from_chars(buffer.data(), end, expected);
      const std::string text = NumberToText(signedValue);
      double shown = 0;
      std::from_chars(text.data(), text.data() + text.size(), shown);
      ASSERT_EQ(shown, expected) << std::hexfloat << signedValue << " shown as " << text;
    }
  }
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::convert
