// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/attack_speed.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "convert/convert.h"
#include "tests/calc/ticked.h"

namespace varneth::calc {
namespace VARNETH_UNITY_ID {

// Checks the attack speed and cast time formulas, and the lookup of a weapon's base speed through
// the text in its slot. The worked figures are compared as the texts the convert helpers print, so
// rounding is tested together with the arithmetic, while the non-finite and lookup cases compare
// raw values. The rows of a table are independent of each other, and a failing row prints its own
// label.
TEST(AttackSpeed, WorkedExamples) {
  struct Case {
    const char* name;
    AttackSpeedInputs in;
    CheckValues checks;
    const char* expected;
  };
  // The figures fit 200 - (200 - base) x (1 - (4 x second + third input) / 1000) x (1 -
  // reductions), all divided by the last input. Reductions are summed, not multiplied: in "every
  // buff" 70 x 0.72 = 50.4, the potion and the three boxes take off 1.05 of it, and the result is
  // 200 + 2.52, with no cap at 200.
  const std::vector<Case> cases = {
      {"片手剣", {150, 1, 1, 0, 1}, Ticked({}), "150.25"},
      {"2HQ: 165.175", {150, 1, 1, 0, 1}, Ticked({kTwoHandQuicken}), "165.18"},
      {"10% potion: 155.225", {150, 1, 1, 0.10, 1}, Ticked({}), "155.23"},
      {"AGI DEX 99", {150, 99, 99, 0, 1}, Ticked({}), "174.75"},
      {"nothing in hand", {200, 1, 1, 0, 1}, Ticked({}), "200"},
      {"nothing in hand, 騎兵Lv0", {200, 1, 1, 0, 1.5}, Ticked({}), "133.33"},
      {"片手剣, 騎兵Lv0", {150, 1, 1, 0, 1.5}, Ticked({}), "100.17"},
      {"every buff",
       {130, 50, 80, 0.20, 1},
       Ticked({kTwoHandQuicken, kSelfAdrenaline, kOtherAdrenaline}),
       "202.52"},
      {"自AR 他AR: 177.6125",
       {150, 1, 1, 0, 1},
       Ticked({kSelfAdrenaline, kOtherAdrenaline}),
       "177.61"},
      {"one decimal shown", {150, 100, 90, 0, 1}, Ticked({}), "174.5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(convert::NumberToText(AttackSpeed(c.in, c.checks)), c.expected) << c.name;
  }
}

TEST(AttackSpeed, ANonFiniteSpeedStaysNonFinite) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(AttackSpeed({150, -inf, 1, 0, 1}, Ticked({})), -inf);
  EXPECT_TRUE(std::isnan(AttackSpeed({200, inf, 1, 0, 1}, Ticked({}))));  // inf x 0
}

TEST(CastTime, DexAndCards) {
  struct Case {
    const char* name;
    double speedDex;
    CheckValues checks;
    const char* expected;
  };
  // The figures fit (1 - DEX / 150) x a card factor whose rates are summed first: 1 - 0.05 - 0.05
  // + 0.1 = 1 leaves 0.993 unchanged, and one card gives 0.9933 x 0.95 = 0.944. Above DEX 150 the
  // time goes negative instead of stopping at 0.
  const std::vector<Case> cases = {
      {"DEX 1", 1, Ticked({}), "0.993"},
      {"DEX 99", 99, Ticked({}), "0.340"},
      {"DEX 150", 150, Ticked({}), "0.000"},
      {"DEX 200", 200, Ticked({}), "-0.333"},
      {"ﾋﾟｱﾚｽ", 1, Ticked({kCastCard}), "0.944"},
      {"both -0.05 and ﾌｪﾝ", 1, Ticked({kCastCardExtra, kCastCard, kSlowCastCard}), "0.993"},
      {"ﾌｪﾝ", 1, Ticked({kSlowCastCard}), "1.093"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(convert::FormatPattern(CastTime(c.speedDex, c.checks), convert::Pattern::Fix0_3),
              c.expected)
        << c.name;
  }
}

TEST(WeaponAspdBaseOf, SlotEntriesIndexTheTable) {
  // Nothing in hand, "Knight" 素手, "Knight" 片手剣 with blanks, the spare last entry, past
  // the table, no number, negative, 92.5 rounding half to even (92, "Knight" 短剣), an empty
  // slot, a position past the slots.
  struct Case {
    int position;
    std::string_view slot;
    std::optional<double> expected;
  };
  // A position of 0 or below gives 200 whatever the slot holds, hence the unreadable "x" at -1.
  // Entry 169 yields a real 0, which is distinct from the empty result for an unusable slot.
  const std::vector<Case> cases = {
      {0, "", 200},     {-1, "x", 200},           {1, "91", 160},         {3, " 93 ", 150},
      {4, "169", 0},    {5, "170", std::nullopt}, {6, "x", std::nullopt}, {7, "-1", std::nullopt},
      {8, "92.5", 150}, {2, "", std::nullopt},    {13, "", std::nullopt}, {14, "91", std::nullopt}};
  for (const Case& c : cases) {
    EXPECT_EQ(WeaponAspdBaseOf(c.position, c.slot), c.expected) << c.position << " " << c.slot;
  }
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::calc
