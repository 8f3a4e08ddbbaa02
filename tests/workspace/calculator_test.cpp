// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pocket calculator driven by key sequences, as a user keys them: what the display shows
// after every key, and what the memo log receives.

#include "workspace/calculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "convert/convert.h"

namespace varneth::workspace {
namespace VARNETH_UNITY_ID {

const std::string kError(kCalcErrorText);

// A key sequence: button captions separated by blanks; "reset" is the column reset, "on" and
// "off" tick and untick the log box, and "9{309}" keys 9 that many times.
struct Keyed {
  std::vector<std::string> shown;  // the display after each calculator key
  std::string log;
  CalculatorState state;
};

int KeyCode(const std::string& caption) {
  static const std::map<std::string, int> codes = {
      {"0", 0},  {"1", 1},  {"2", 2},  {"3", 3},  {"4", 4},   {"5", 5},  {"6", 6},
      {"7", 7},  {"8", 8},  {"9", 9},  {".", 10}, {"=", 11},  {"+", 12}, {"-", 13},
      {"*", 14}, {"/", 15}, {"%", 16}, {"^", 17}, {"CA", 30}, {"C", 31}};
  return codes.at(caption);
}

Keyed Press(const std::string& keys, CalculatorState state = {}) {
  Keyed run;
  run.state = state;
  bool logging = true;
  std::string display = "0";  // the display's text before the first key
  std::istringstream tokens(keys);
  for (std::string token; tokens >> token;) {
    if (token == "on" || token == "off") {
      logging = token == "on";
      continue;
    }
    if (token == "reset") {
      ResetEntryAndAccumulator(run.state);
      continue;
    }
    int repeat = 1;
    if (const auto brace = token.find('{'); brace != std::string::npos) {
      repeat = std::stoi(token.substr(brace + 1));
      token.resize(brace);
    }
    for (int i = 0; i < repeat; ++i) {
      const KeyResult result = PressKey(run.state, KeyCode(token), logging);
      if (!result.display.empty()) display = result.display;
      run.shown.push_back(display);
      run.log += result.log;
    }
  }
  return run;
}

using Displays = std::vector<std::string>;

struct SequenceCase {
  const char* keys;
  Displays shown;
  std::string log;
};

void ExpectSequences(const std::vector<SequenceCase>& cases) {
  for (const SequenceCase& c : cases) {
    const Keyed run = Press(c.keys);
    EXPECT_EQ(run.shown, c.shown) << c.keys;
    EXPECT_EQ(run.log, c.log) << c.keys;
  }
}

TEST(Calculator, KeySequencesShowAndLog) {
  ExpectSequences({
      {"1 2 + 3 4 =", {"1", "12", "12", "3", "34", "46"}, "12 + 34 = 46\r\n"},
      {"1 2 + 3 4 = * 2 =",
       {"1", "12", "12", "3", "34", "46", "46", "2", "92"},
       "12 + 34 = 46\r\n46 * 2 = 92\r\n"},
      {"3 + 4 + 5 =", {"3", "3", "4", "7", "5", "12"}, "3 + 4 + 5 = 12\r\n"},
      {"5 + + 3 =", {"5", "5", "5", "3", "8"}, "5 + 5 + 3 = 8\r\n"},
      {"5 + - 3 =", {"5", "5", "5", "3", "2"}, "5 + 5 - 3 = 2\r\n"},
      {"3 + = 4 =", {"3", "3", "3", "4", "4"}, "3 + 3 = 4 = 4\r\n"},
      {"0 . 0 5", {"0", "0", "0", "0.05"}, "0.05"},
      {"1 . . 5", {"1", "1", "1", "1.5"}, "1..5"},
      {"5 + 3 C 4 =", {"5", "5", "3", "0", "4", "9"}, "5 + 3 Clear 4 = 9\r\n"},
      {"5 + C =", {"5", "5", "0", "5"}, "5 + 5 Clear  = 5\r\n"},
      {"1 2 + 3 4 = CA",
       {"1", "12", "12", "3", "34", "46", "0"},
       "12 + 34 = 46\r\n46 ClearAll\r\n"},
      {"4 + CA 2 + 3 =", {"4", "4", "0", "2", "2", "3", "5"}, "4 + 4 ClearAll\r\n2 + 3 = 5\r\n"},
      {"9 - 1 2 =", {"9", "9", "1", "12", "-3"}, "9 - 12 = -3\r\n"},
      {"1 / 4 =", {"1", "1", "4", "0.25"}, "1 / 4 = 0.25\r\n"},
      {"0 . 1 + 0 . 2 =", {"0", "0", "0.1", "0.1", "0", "0", "0.2", "0.3"}, "0.1 + 0.2 = 0.3\r\n"},
  });
}

TEST(Calculator, PowerAndRemainderFollowTheirCountingRules) {
  ExpectSequences({
      {"2 ^ 3 =", {"2", "2", "3", "16"}, "2 ^ 3 = 16\r\n"},
      {"2 ^ 1 . 5 =", {"2", "2", "1", "1", "1.5", "4"}, "2 ^ 1.5 = 4\r\n"},
      {"2 ^ 0 =", {"2", "2", "0", "2"}, "2 ^ 0 = 2\r\n"},
      {"5 ^ 2 . 7 =", {"5", "5", "2", "2", "2.7", "125"}, "5 ^ 2.7 = 125\r\n"},
      {"7 % 3 =", {"7", "7", "3", "1"}, "7 % 3 = 1\r\n"},
      {"7 . 5 % 2 =", {"7", "7", "7.5", "7.5", "2", "0"}, "7.5 % 2 = 0\r\n"},
      {"0 - 7 = % 3 =", {"0", "0", "7", "-7", "-7", "3", "-1"}, "0 - 7 = -7\r\n-7 % 3 = -1\r\n"},
      {"8 . 5 % 2 . 5 =", {"8", "8", "8.5", "8.5", "2", "2", "2.5", "0"}, "8.5 % 2.5 = 0\r\n"},
  });
}

TEST(Calculator, LogFollowsTheLogBox) {
  ExpectSequences({
      {"off 1 + 2 =", {"1", "1", "2", "3"}, ""},
      {"off 1 + on 2 =", {"1", "1", "2", "3"}, "2 = 3\r\n"},
      {"off 1 + on + 2 =", {"1", "1", "1", "2", "3"}, "1 + 2 = 3\r\n"},
  });
}

// The column reset clears entry, accumulator and decimal point; the display and the
// pending operator stay.
TEST(Calculator, ColumnResetContinuesFromZero) {
  ExpectSequences({
      {"5 + reset 3 =", {"5", "5", "3", "3"}, "5 + 3 = 3\r\n"},
      {"5 . reset 3 + 1 =", {"5", "5", "3", "3", "1", "4"}, "5.3 + 1 = 4\r\n"},
      {"2 * 4 = reset * 3 =", {"2", "2", "4", "8", "8", "3", "0"}, "2 * 4 = 8\r\n0 * 3 = 0\r\n"},
  });
}

// After a failure the display shows the error, the calculator is cleared as by "CA" and the
// next key starts a new calculation.
TEST(Calculator, FailuresShowTheErrorAndStartOver) {
  ExpectSequences({
      {"1 / 0 = 2 + 3 =",
       {"1", "1", "0", kError, "2", "2", "3", "5"},
       "1 / 0 = E\r\n2 + 3 = 5\r\n"},
      {"1 / 0 + 5 =", {"1", "1", "0", kError, "5", "5"}, "1 / 0 + E\r\n5 = "},
      {"7 % 0 . 4 =", {"7", "7", "0", "0", "0.4", kError}, "7 % 0.4 = E\r\n"},
      {"1 0 ^ 4 0 0 = C",
       {"1", "10", "10", "4", "40", "400", kError, "0"},
       "10 ^ 400 = E\r\n Clear "},
  });
  struct Case {
    const char* keys;
    std::string last;
  };
  const std::vector<Case> cases = {
      {"3 0{9} % 7 =", kError},              // 3e9 is no 32-bit integer
      {"2 1 4 7 4 8 3 6 4 7 % 1 0 =", "7"},  // the largest one is
      {"9 9{308}", kError},                  // beyond the double range while keying
      {"9 9{308} 1 + 1 =", "2"},
      {"9 9{200} * 9 9{200} =", kError},
  };
  for (const Case& c : cases) EXPECT_EQ(Press(c.keys).shown.back(), c.last) << c.keys;
}

TEST(Calculator, DigitsBeyondTheFractionWidthAreIgnored) {
  const Keyed run = Press("1 . 0{32767} 5");
  EXPECT_EQ(run.state.CalcFractionDigits, 32767);
  EXPECT_EQ(run.shown.back(), "1");
}

// The repeated product as the rules define it, for the tests' own comparison.
double CountedProduct(double base, long steps) {
  double product = 1;
  for (long i = 0; i < steps; ++i) product *= base;
  return product;
}

double ShownValue(const Keyed& run) { return std::strtod(run.shown.back().c_str(), nullptr); }

TEST(Calculator, PowerIsTheRepeatedProduct) {
  struct Case {
    const char* base;  // keys that leave the base in the accumulator
    const char* entry;
    long steps;  // the product's length, when it ends the same way for the entry
  };
  const std::vector<Case> cases = {
      {"1 . 1 ^", "5 0 0 =", 501},
      // Stalls in the subnormal range, where 0.7 times the smallest number rounds back to it.
      {"0 . 7 ^", "1 0 0 0 0 0 =", 100001},
      {"0 . 7 ^", "9{9} =", 100001},
      {"0 - 0 . 7 = ^", "1 0 0 0 0 0 =", 100001},
      // Past the exact bound: the flip between two values keeps going by parity.
      {"0 - 0 . 7 = ^", "9{9} =", 100000},
      {"0 - 0 . 7 = ^", "9{8} 8 =", 100001},
      {"0 - 1 = ^", "9{9} =", 2},
      {"0 - 1 = ^", "9{8} 8 =", 1},
  };
  for (const Case& c : cases) {
    const std::string keys = std::string(c.base) + " " + c.entry;
    const Keyed operand = Press(c.base);
    const Keyed run = Press(keys);
    EXPECT_EQ(run.shown.back(),
              convert::NumberToText(CountedProduct(operand.state.CalcAccumulator, c.steps)))
        << keys;
  }
}

TEST(Calculator, LongPowersAnswer) {
  EXPECT_EQ(Press("2 ^ 9{9} =").shown.back(), kError);
  // Still moving after the exact bound: the power itself, to about twelve digits.
  const Keyed base = Press("1 . 0{6} 1 ^");
  const Keyed run = Press("1 . 0{6} 1 ^ 1 0{9} =");
  const long double expected =
      std::exp(1000000001.0L * std::log(static_cast<long double>(base.state.CalcAccumulator)));
  EXPECT_NEAR(ShownValue(run) / static_cast<double>(expected), 1.0, 1e-12);
}

TEST(Calculator, PowerOfANegativeEntryIsOne) {
  for (const double entry : {-0.5, -3.0}) {
    CalculatorState state;
    state.CalcAccumulator = 7;
    state.CalcAccumulatorActive = true;
    state.CalcPendingOp = 6;
    state.CalcEntry = entry;
    EXPECT_EQ(PressKey(state, KeyCode("="), false).display, "1") << entry;
  }
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::workspace
