// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/flee_hit_crit.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/calc/ticked.h"

namespace varneth::calc {
namespace VARNETH_UNITY_ID {

// Checks flee, hit and the critical rate from a character whose level and six stats are all 1, so
// that a bare flee or hit is 1 + 1 = 2 and anything above it comes from the one thing a case
// changes. Flee draws on AGI, hit on DEX and the critical rate on LUK, each as the sum of base
// stat, job bonus and extra bonus. Tests take a fresh copy and overwrite single entries.
StatValues LevelOne() {
  StatValues v;
  v.baseLevel = 1;
  v.base = {1, 1, 1, 1, 1, 1};
  return v;
}

TEST(FleeHit, BuffsEachAddTheirOwnAmount) {
  struct Case {
    const char* name;
    CheckValues checks;
    double flee;
    double hit;
  };
  // Both results are checked in each row, so a box that leaks into the other figure fails too.
  const std::vector<Case> cases = {
      {"none", Ticked({}), 2, 2},
      {"木琴", Ticked({kXylophone}), 22, 2},
      {"回避+30", Ticked({kFlee30}), 32, 2},
      {"ブレス10", Ticked({kBless}), 2, 12},
      {"速度10", Ticked({kSpeed10}), 14, 2},
      {"梟", Ticked({kOwl}), 2, 12},
      {"鷲", Ticked({kEagle}), 2, 12},
      {"武器研究", Ticked({kWeaponResearch}), 22, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Flee(LevelOne(), c.checks), c.flee) << c.name;
    EXPECT_EQ(Hit(LevelOne(), c.checks), c.hit) << c.name;
  }
}

TEST(FleeHit, BaseLevelStatJobBonusAndExtraBonusAddUp) {
  StatValues v = LevelOne();
  v.baseLevel = 50;
  v.base[kAgi] = 30;
  v.jobBonus[kAgi] = 2;
  v.extra[kAgi] = -5;
  v.base[kDex] = 44;
  v.jobBonus[kDex] = 6;
  v.extra[kDex] = 7;
  EXPECT_EQ(Flee(v, Ticked({})), 77);
  EXPECT_EQ(Hit(v, Ticked({})), 107);
}

// 50 x 0.12 rounds to the double 6.0 before the floor, so the share is 6, not 5.
TEST(FleeHit, ConcentrationShareOfTwelveHundredths) {
  struct Case {
    double agi;
    double share;
  };
  for (const Case& c : std::vector<Case>{{50, 6}, {25, 3}, {75, 9}, {8, 0}, {9, 1}}) {
    StatValues v = LevelOne();
    v.base[kAgi] = c.agi;
    // Subtracting the result without the box cancels level and stat and leaves only the share: 8 x
    // 0.12 = 0.96 gives 0, 9 x 0.12 = 1.08 gives 1.
    EXPECT_EQ(Flee(v, Ticked({kConcentration})) - Flee(v, Ticked({})), c.share) << c.agi;
  }
  StatValues v = LevelOne();
  v.base[kDex] = 99;
  // The job bonus is part of the base for the share; 99 alone would give floor(11.88) = 11.
  v.jobBonus[kDex] = 12;
  EXPECT_EQ(Hit(v, Ticked({kConcentration})) - Hit(v, Ticked({})), 13);  // floor(111 x 0.12)
}

TEST(CritRate, LukBoxesAndKatar) {
  struct Case {
    const char* name;
    double luk;
    double extra;
    CheckValues checks;
    const char* weapon;
    double expected;
  };
  // The rate is floor(LUK sum / 3) + 1 plus the boxes, doubled for a katar, which is recognised by
  // its exact text, so a trailing blank loses the doubling. "every box" is 1 + 4 x 9 + 2 x 5 + 1 +
  // 10 = 58. The floor goes down, not towards zero: -4 / 3 gives -2, hence -1.
  const std::vector<Case> cases = {
      {"LUK 1", 1, 0, Ticked({}), "無し", 1},
      {"LUK 30", 30, 0, Ticked({}), "片手剣", 11},
      {"LUK 30 katar", 30, 0, Ticked({}), "カタール", 22},
      {"katar text only", 30, 0, Ticked({}), "カタール ", 11},
      {"every box", 1, 0,
       Ticked({kCrit9Extra1, kCrit9Extra2, kCrit9Extra3, kCrit9, kCrit5Extra, kCrit5, kCrit1,
               kGloria}),
       "無し", 58},
      {"ｸﾞﾛﾘｱ is 10, not LUK + 30", 1, 0, Ticked({kGloria}), "無し", 11},
      {"LUK sum -1 floors down", 1, -2, Ticked({}), "無し", 0},
      {"LUK sum -4", 1, -5, Ticked({}), "無し", -1},
  };
  for (const Case& c : cases) {
    StatValues v = LevelOne();
    v.base[kLuk] = c.luk;
    v.extra[kLuk] = c.extra;
    EXPECT_EQ(CritRate(v, c.checks, c.weapon), c.expected) << c.name;
  }
}

TEST(CritRate, ANegativeSumIsDoubledByAKatarToo) {
  StatValues v = LevelOne();
  v.jobBonus[kLuk] = 1;
  v.extra[kLuk] = -9;
  EXPECT_EQ(CritRate(v, Ticked({}), "カタール"), -4);  // (floor(-7 / 3) + 1) x 2
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::calc
