// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/damage.h"

#include <gtest/gtest.h>

#include <vector>

namespace varneth::calc {
namespace VARNETH_UNITY_ID {

// Checks the hit rate and the damage per second figure built on it, in physical and magic mode.
// Most cases start from one shared physical set-up, change a few fields and compare the displayed
// text, so the rounding of the display is part of what is tested. Physical damage mixes a normal
// hit N and a critical hit X by the critical rate, then scales by 50 / (200 - attack speed); magic
// averages the two MATK ends and uses neither hit rate nor speed.
TEST(HitRate, CappedToZeroAndHundred) {
  struct Case {
    double hit;
    double sureHit;
    double expected;
  };
  // The rate is 100 - (sureHit - hit) held within 0 to 100: 51 against HIT 2 gives 51, while 1
  // against HIT 2 would give 101 and is cut. Fractions survive, as 101.5 leaves 0.5.
  const std::vector<Case> cases = {{2, 1, 100}, {1, 1, 100}, {500, 1, 100},  {2, 51, 51},
                                   {2, 102, 0}, {2, 200, 0}, {2, 101.5, 0.5}};
  for (const Case& c : cases) {
    EXPECT_EQ(HitRate(c.hit, c.sureHit), c.expected) << c.hit << " vs " << c.sureHit;
  }
}

// Physical mode: ATK 180, W 100, SpeedDex 1, HIT 2, base level 1, DEF 10, VIT 5, crit 1,
// attack speed 150.25, element 100.
DamageInputs Physical() {
  DamageInputs in;
  in.hit = 2;
  in.baseLevel = 1;
  in.speedDex = 1;
  in.atk = 180;
  in.critRate = 1;
  in.attackSpeed = 150.25;
  in.weaponText = "片手剣";
  in.elementRate = 100;
  in.sureHit = 1;
  in.weaponAtk = 100;
  in.def = 10;
  in.vitDef = 5;
  return in;
}

TEST(DamageFigure, PhysicalDamagePerSecond) {
  struct Case {
    const char* name;
    void (*change)(DamageInputs&);
    const char* expected;
  };
  // N is floor(ATK + (W + m) / 2), here floor(180 + 199 / 2) = 279 with m = 100 - (HIT 2 - level
  // 1), then less DEF percent and VIT. X is ATK + W less VIT only, 275, so a critical hit skips
  // the DEF percentage.
  const std::vector<Case> cases = {
      // N 279 -> 251.1 -> 246.1, X 275, D 246.389 x 50 / 49.75 = 247.63.
      {"worked example", [](DamageInputs&) {}, "248"},
      // DEX above W keeps m = W: N = floor(280) x 0.9 - 5 = 247.
      {"DEX above W", [](DamageInputs& in) { in.speedDex = 150; }, "249"},
      {"DEX equal to W", [](DamageInputs& in) { in.speedDex = 100; }, "248"},
      // m = 0: N 180 x 0.9 - 5 = 157, X 175.
      {"W 0", [](DamageInputs& in) { in.weaponAtk = 0; }, "158"},
      {"crit capped at 100",
       [](DamageInputs& in) {
         // Uncapped, 150 would weigh the hits as 279 x -0.5 + 280 x 1.5 = 280.5 and show 282;
         // capped, only X = 280 counts and 281 is shown.
         in.critRate = 150;
         in.def = 0;
         in.vitDef = 0;
       },
       "281"},
      {"bare hands, hit rate ignored",
       [](DamageInputs& in) {
         // This weapon text leaves W out and skips the hit rate: ATK 180 x 50 / 49.75 = 180.9.
         // With the rate applied, a sure-hit of 150 against HIT 2 would bring the figure to 0.
         in.weaponText = "素手";
         in.critRate = 0;
         in.def = 0;
         in.vitDef = 0;
         in.sureHit = 150;
       },
       "181"},
      {"nothing in hand: speed 200", [](DamageInputs& in) { in.attackSpeed = 200; }, "0"},
      {"element 0", [](DamageInputs& in) { in.elementRate = 0; }, "0"},
      // Both hits gain 10 and 5: (261.1 x 0.99 + 290 x 0.01) x 50 / 49.75 = 262.70.
      {"flat bonus and mastery",
       [](DamageInputs& in) {
         in.flatBonus = 10;
         in.mastery = 5;
       },
       "263"},
      {"hits below zero count as 0", [](DamageInputs& in) { in.vitDef = 1000; }, "0"},
      {"half the hits land",
       [](DamageInputs& in) {
         // 100 - (52 - 2) = 50 percent, applied to 279.5 before the floor and before DEF and VIT
         // are taken off.
         in.sureHit = 52;
         in.critRate = 0;
       },
       "121"},  // floor(139.75) x 0.9 - 5 = 120.1
  };
  for (const Case& c : cases) {
    // A fresh set of inputs for each row keeps one row's change out of the next.
    DamageInputs in = Physical();
    c.change(in);
    EXPECT_EQ(DamageFigure(in).Text(), c.expected) << c.name;
  }
}

TEST(DamageFigure, PhysicalPatternsByRange) {
  // With W 0, no DEF, crit 0 and speed 150 the figure is ATK x element / 100.
  struct Case {
    double atk;
    std::int16_t element;
    const char* expected;
  };
  // Below 1000 the text is rounded to a whole number, and from 1000 on the fraction is dropped:
  // 999.6 shows 1000, but so does 1000.9. Bare hands also keep the fraction of ATK, since a
  // floored 9.6 would show 9.
  const std::vector<Case> cases = {
      {30.15, 25, "8"},  // 7.5375
      {9.6, 100, "10"},  // just below a range limit: the limit itself
      {0.4, 100, "0"},      {99.5, 100, "100"},    {5.5, 100, "6"},       {999.4, 100, "999"},
      {999.6, 100, "1000"}, {1000.9, 100, "1000"}, {3495.7, 100, "3495"}, {1e20, 100, "1E+20"},
  };
  for (const Case& c : cases) {
    DamageInputs in;
    in.atk = c.atk;
    in.hit = 100;
    in.speedDex = 1;
    in.attackSpeed = 150;
    in.weaponText = "素手";
    in.elementRate = c.element;
    EXPECT_EQ(DamageFigure(in).Text(), c.expected) << c.atk;
  }
}

TEST(DamageFigure, FloorFromAThousandOn) {
  DamageInputs in = Physical();
  in.atk = 500;
  in.weaponAtk = 200;
  in.critRate = 0;
  in.attackSpeed = 190;
  in.def = 0;
  in.vitDef = 0;
  EXPECT_EQ(DamageFigure(in).Text(), "3495");  // N = floor(699.5) = 699, x 5
}

TEST(DamageFigure, NegativeFromASpeedAbove200) {
  DamageInputs in = Physical();
  // The "every buff" attack speed example reaches this value, so the negative divisor can come
  // from ordinary inputs.
  in.attackSpeed = 202.52;
  EXPECT_EQ(DamageFigure(in).Text(),
            "-4889");  // 246.389 x 50 / -2.52 = -4888.67: below 10, rounded
}

TEST(DamageFigure, MagicAverage) {
  struct Case {
    double mdef;
    double subtract;
    std::int16_t element;
    const char* expected;
  };
  // Each MATK end loses DEF percent and then the flat amount before averaging: (273.1 + 443.2) / 2
  // x 1.5 = 537.2. Unlike physical hits, the ends are not held at 0, so (-191 - 2) / 2 = -96.5
  // floors to -97.
  const std::vector<Case> cases = {{0, 0, 100, "403"},   {10, 0, 100, "363"}, {10, 5, 150, "537"},
                                   {0, 500, 100, "-97"}, {0, 0, 0, "0"},      {100, 0, 100, "0"}};
  for (const Case& c : cases) {
    DamageInputs in = Physical();
    in.magicMode = 1;
    in.matkLow = 309;
    in.matkHigh = 498;
    in.def = c.mdef;
    in.vitDef = c.subtract;
    in.elementRate = c.element;
    in.sureHit = 500;  // the hit rate plays no part in magic mode
    EXPECT_EQ(DamageFigure(in).Text(), c.expected) << c.mdef << " " << c.subtract;
  }
}

TEST(DamageFigure, AnyModeValueButZeroIsMagic) {
  DamageInputs in = Physical();
  in.matkLow = 309;
  in.matkHigh = 498;
  in.def = 0;
  in.vitDef = 0;
  in.magicMode = 2;
  EXPECT_EQ(DamageFigure(in).Text(), "403");
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::calc
