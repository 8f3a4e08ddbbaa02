// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/stat_sums.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/calc/label_texts.h"
#include "tests/calc/ticked.h"

namespace varneth::calc {
namespace VARNETH_UNITY_ID {

// A "Knight" at job level 10: job bonuses 2, 0, 3, 0, 0, 1; stats at 1, extras 0.
StatValues Knight() {
  StatValues v;
  v.baseLevel = 1;
  v.base = {1, 1, 1, 1, 1, 1};
  v.jobBonus = {2, 0, 3, 0, 0, 1};
  return v;
}

// Position 2 stays empty although its bonus is 3, so a label without a figure is told apart from
// one showing "0". The buffs add to the bonus: "ブレス10" puts 10 on positions 0, 3 and 4, turning
// the 2 into 12.
TEST(JobBonusLabels, ShowTheBonusWithTheBuffs) {
  using Labels = std::array<std::string, 6>;
  struct Case {
    const char* name;
    CheckValues checks;
    Labels expected;
  };
  const std::vector<Case> cases = {
      {"none", Ticked({}), {"2", "0", "", "0", "0", "1"}},
      {"ブレス10", Ticked({kBless}), {"12", "0", "", "10", "10", "1"}},
      {"速度10", Ticked({kSpeed10}), {"2", "12", "", "0", "0", "1"}},
      {"梟", Ticked({kOwl}), {"2", "0", "", "0", "10", "1"}},
      {"ｸﾞﾛﾘｱ", Ticked({kGloria}), {"2", "0", "", "0", "0", "31"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LabelTexts(JobBonusLabels(Knight(), c.checks)), c.expected) << c.name;
}

TEST(JobBonusLabels, ConcentrationAddsTwelveHundredthsOfBaseAndBonus) {
  StatValues v = Knight();
  // Base and bonus are both nonzero so that the share must come from their sum: 12% of the base 50
  // alone also floors to 6, but for DEX 99 alone gives 11 where 111 gives 13.
  v.base[kAgi] = 50;
  v.jobBonus[kAgi] = 4;
  v.base[kDex] = 99;
  v.jobBonus[kDex] = 12;
  const auto labels = LabelTexts(JobBonusLabels(v, Ticked({kConcentration})));
  EXPECT_EQ(labels[kAgi], "10");  // 4 + floor(54 x 0.12)
  EXPECT_EQ(labels[kDex], "25");  // 12 + floor(111 x 0.12)
}

TEST(SpeedSums, ConcentrationAddsAFifth) {
  StatValues v = Knight();
  v.base[kAgi] = 50;
  v.base[kDex] = 99;
  v.jobBonus[kDex] = 12;
  v.extra[kAgi] = 3;
  // The share is taken before the extra bonus. DEX is 99 + 12 - 2 = 109, and a fifth of 111 adds
  // 22 for 131; a fifth of 109 would add 21 and give 130.
  v.extra[kDex] = -2;
  EXPECT_EQ(SpeedAgi(v, Ticked({})), 53);
  EXPECT_EQ(SpeedAgi(v, Ticked({kConcentration})), 63);    // + floor(50 x 0.2)
  EXPECT_EQ(SpeedAgi(v, Ticked({kSpeed10, kBless})), 65);  // "ブレス10" adds no AGI
  EXPECT_EQ(SpeedDex(v, Ticked({})), 109);
  EXPECT_EQ(SpeedDex(v, Ticked({kConcentration})), 131);        // + floor(111 x 0.2)
  EXPECT_EQ(SpeedDex(v, Ticked({kBless, kOwl, kEagle})), 129);  // "鷲" is HIT only
}

TEST(MagicIntAndAttackStr, AddTheStrictExtraBonusAndTheBuffs) {
  StatValues v = Knight();
  v.base[kInt] = 40;
  v.base[kStr] = 60;
  v.extra[kInt] = 99;  // the lenient reads of these captions play no part here
  v.extra[kStr] = 99;
  EXPECT_EQ(MagicInt(v, 5, Ticked({})), 45);
  EXPECT_EQ(MagicInt(v, 5, Ticked({kBless})), 55);
  // The job bonus counts as well: 60 + 2 - 3 = 59. With both boxes ticked 10 and 20 come on top,
  // giving 89.
  EXPECT_EQ(AttackStr(v, -3, Ticked({})), 59);
  EXPECT_EQ(AttackStr(v, -3, Ticked({kBless, kWeaponResearch})), 89);
}

TEST(MagicIntAndAttackStr, TheExtraBonusSumPassesThroughNumberText) {
  // 0.1 + 0.2 shows as "0.3", which reads back as 0.3, not 0.30000000000000004.
  const StatValues v{};
  // With all stats at zero the bonus is the whole result, so no later addition can hide a rounding
  // difference.
  EXPECT_EQ(MagicInt(v, 0.1 + 0.2, Ticked({})), 0.3);
  EXPECT_EQ(AttackStr(v, 0.1 + 0.2, Ticked({})), 0.3);
  // Guards the two checks above: were these doubles equal, they would pass without the trip
  // through text.
  EXPECT_NE(0.1 + 0.2, 0.3);
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::calc
