// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading numbers from texts: the lenient leading-number parse and the strict conversion.
#include <gtest/gtest.h>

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

// Checks the two ways of turning a text into a double. LeadingNumber takes the number a text
// starts with and gives 0 when there is none, while StrictNumber wants the whole text to be a
// number and otherwise gives nullopt. Most cases are tables of texts with their expected values.
// The last test instead compares LeadingNumber with std::from_chars on fixed and generated texts.
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Case {
  std::string_view text;
  double expected;
};

// The comparison is by ==, under which -0.0 equals 0.0, so these tables can't notice a lost minus
// sign on zero; signbit has to be asked for that.
void ExpectLeading(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(LeadingNumber(c.text), c.expected) << '"' << c.text << '"';
  }
}

// An exponent counts only once it has a digit: "1e+" and "1e-x" both stop after the 1. Leading
// spaces and tabs are skipped, but a newline is not, so "\n5" gives 0.
TEST(LeadingNumber, ReadsTheNumberAtTheStart) {
  // clang-format off
  const std::vector<Case> cases = {
      {"150", 150},          {"-38", -38},         {"+7", 7},
      {"3378.24", 3378.24},  {"0.1", 0.1},         {".5", 0.5},
      {"5.", 5},             {"  \t42", 42},       {"12 34", 12},
      {"42abc", 42},         {"1.2.3", 1.2},       {"--1", 0},
      {"+-5", 0},            {"- 5", 0},           {"1e3", 1000},
      {"1E3", 1000},         {"1e+3", 1000},       {"2.5e-3", 0.0025},
      {".5e1", 5},           {"1e", 1},            {"1e+", 1},
      {"1e-x", 1},           {"1 e5", 1},          {"1d2", 1},
      {"1D2", 1},            {"&H10", 0},          {"１２", 0},
      {"x1", 0},             {"", 0},              {"   ", 0},
      {".", 0},              {"-", 0},             {"+", 0},
      {"\n5", 0},            {"0001e-30", 1e-30},
      // Every digit counts: a long text rounds once, to the nearest double.
      {"123456789012345678901234567890", 123456789012345678901234567890.0},
      {"0.30000000000000004", 0.1 + 0.2},
  };
  // clang-format on
  ExpectLeading(cases);
}

// Digits and exponent decide together: "0.0000000001e400" is 1e390 and overflows, while
// "100000000000000000000e-330" is 1e20 * 1e-330 = 1e-310, still a subnormal. A zero mantissa stays
// 0 whatever the exponent.
TEST(LeadingNumber, BeyondTheDoubleRange) {
  const std::vector<Case> cases = {
      {"1e-320", 1e-320},  // subnormal, not flushed
      {"1e999", kInf},
      {"-1e999", -kInf},
      {"1e99999999999999999999", kInf},
      {"0.0000000001e400", kInf},
      {"1e-400", 0},
      {"100000000000000000000e-330", 1e-310},
      {"0e99999", 0},
  };
  ExpectLeading(cases);
}

TEST(LeadingNumber, OverflowOrUnderflowFollowsTheMagnitudeNotTheExponentSign) {
  const std::string zeros(400, '0');
  EXPECT_EQ(LeadingNumber("1" + zeros + "e-50"), kInf);  // 1e350
  EXPECT_EQ(LeadingNumber("-1" + zeros + ".5e-50"), -kInf);
  // The 1 stands at decimal place 401, so the value is 1e-401 * 1e50 = 1e-351, below the smallest
  // subnormal, although the written exponent is positive.
  EXPECT_EQ(LeadingNumber("0." + zeros + "1e50"), 0.0);  // 1e-351
  EXPECT_EQ(LeadingNumber("." + zeros + "1e+50"), 0.0);
}

TEST(LeadingNumber, KeepsTheSignOfZeroAndUnderflow) {
  EXPECT_TRUE(std::signbit(LeadingNumber("-0")));
  EXPECT_TRUE(std::signbit(LeadingNumber("-1e-400")));
  EXPECT_FALSE(std::signbit(LeadingNumber("1e-400")));
}

TEST(StrictNumber, AcceptsOnlyAWholeNumberWithBlanksAround) {
  // clang-format off
  const std::vector<Case> accepted = {
      {"42", 42},   {" 42 ", 42},  {"\t-1.5\t", -1.5}, {"+3", 3},
      {".5", 0.5},  {"5.", 5},     {"1e3", 1000},      {"1e-400", 0},
  };
  // clang-format on
  for (const Case& c : accepted) {
    // An empty optional never equals a double, so this also fails when the text is refused.
    // "1e-400" is accepted as 0, whereas "1e999" is among the rejected: only overflow counts as a
    // failure.
    EXPECT_EQ(StrictNumber(c.text), c.expected) << '"' << c.text << '"';
  }

  // clang-format off
  const std::vector<std::string_view> rejected = {
      "", "  ", "abc", "12abc", "1 2", "1e", "1e+", "1d2", ".", "-",
      "+", "&H10", "１２", "1e999", "-1e999", "5\n",
  };
  // clang-format on
  for (std::string_view text : rejected) {
    EXPECT_EQ(StrictNumber(text), std::nullopt) << '"' << text << '"';
  }
}

// Short plain numbers, read from their digits, give exactly what the standard library's
// correctly rounded reading gives: whole numbers, decimals of up to 22 places, signs, leading
// zeros, and the longest mantissas near 2^53.
TEST(LeadingNumber, PlainNumbersAreReadCorrectlyRounded) {
  std::uint64_t state = 0x853C49E6748FEA9Bu;  // fixed seed: the same texts on every run
  // The unsigned product wraps modulo 2^64. The shift drops the 11 low bits, the least random ones
  // of such a generator, and leaves a number below 2^53.
  auto next = [&state] {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return state >> 11;
  };
  // 9007199254740993 is 2^53 + 1, halfway between two doubles, and must go to the even one,
  // 9007199254740992.
  std::vector<std::string> texts = {"0",
                                    "-0",
                                    "007",
                                    ".5",
                                    "5.",
                                    "-.25",
                                    "0.1",
                                    "0.3",
                                    "1.1",
                                    "+12",
                                    "0.000",
                                    "12.50",
                                    "9007199254740993",
                                    "9007199254740992.5",
                                    "0.0000000000000000000001",
                                    "1234567890123456789",
                                    "12345678901234567890"};
  for (int i = 0; i < 20000; ++i) {
    // The modulus runs from 2^1 to 2^54, so short and long numbers are equally frequent; the two
    // largest leave the 53-bit draw as it is.
    std::string digits = std::to_string(next() % (std::uint64_t{1} << (1 + i % 54)));
    // The position may be 0 or the full length, which yields forms such as ".5" and "5.".
    const auto point = static_cast<std::size_t>(next() % (digits.size() + 1));
    if (i % 4 != 0) digits.insert(point, ".");
    if (i % 3 == 0) digits.insert(0, std::string(static_cast<std::size_t>(next() % 4), '0'));
    // The minus goes on after the zeros, so it is the first character, where the check below looks
    // for it.
    texts.push_back((i % 5 == 0 ? "-" : "") + digits);
  }
  for (const std::string& text : texts) {
    // std::from_chars takes no leading plus, so either sign is skipped and a minus is applied
    // afterwards; negating also turns the 0 of "-0" into -0.0.
    const bool sign = text[0] == '-' || text[0] == '+';
    double expected = 0;
    std::from_chars(text.data() + (sign ? 1 : 0), text.data() + text.size(), expected);
    if (text[0] == '-') expected = -expected;
    const double read = LeadingNumber(text);
    ASSERT_EQ(read, expected) << '"' << text << '"';
    ASSERT_EQ(std::signbit(read), std::signbit(expected)) << '"' << text << '"';
  }
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::convert
