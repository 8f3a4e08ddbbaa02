// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/hp_sp.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/calc/ticked.h"

namespace varneth::calc {
namespace VARNETH_UNITY_ID {

// A "Knight" at base level 50, job level 10 (VIT bonus 3), VIT 50, INT 1.
HpSpInputs Knight() { return {50, 50, 1, 3, 0, 0, 0, 1.5, 3}; }

// At level 1 the growth sum is empty, so HP is 101 x 40 / 100 and SP is 101 x 1 / 100. The maxima
// are floored, but the unrounded values are kept for the regeneration steps.
TEST(HpSp, NoviceAtLevelOne) {
  const HpSp out = ComputeHpSp({1, 1, 1, 0, 0, 0, 0, 0, 1}, Ticked({}));
  EXPECT_DOUBLE_EQ(out.rawHp, 40.4);
  EXPECT_EQ(out.maxHp, 40);
  EXPECT_EQ(out.maxSp, 1);
  EXPECT_EQ(SpRegen(1, out.buffedSp, Ticked({})), 1);
  EXPECT_EQ(HpRegen(0, 1, 0, out.rawHp, Ticked({})), 1);
}

TEST(HpSp, KnightAtLevelFifty) {
  const HpSp out = ComputeHpSp(Knight(), Ticked({}));
  EXPECT_DOUBLE_EQ(out.rawHp, 3378.24);  // 153 x 2208 / 100
  EXPECT_EQ(out.maxHp, 3378);
  EXPECT_EQ(out.buffedSp, 151.5);
  EXPECT_EQ(out.maxSp, 151);
  // The parts are 1, floor(VIT sum 53 / 6) = 8 and floor(3378.24 / 200) = 16.
  EXPECT_EQ(HpRegen(0, 50, 3, out.rawHp, Ticked({})), 25);  // 1 + 8 + 16
  EXPECT_EQ(SpRegen(1, out.buffedSp, Ticked({})), 2);
}

TEST(HpSp, CardMultipliers) {
  struct Case {
    const char* name;
    CheckValues checks;
    double vitExtra;
    double maxHp;
    double maxSp;
    double spRegen;
  };
  // HP card rates are summed, 1 + 0.12 + 0.08 + 0.05 = 1.25, while SP cards multiply: 151.5 x 1.2
  // x 1.08 = 196.3. The VIT extra bonus enters as flat HP, 3378.24 + 10 x 1.97 = 3397.94, and not
  // through the VIT percentage.
  const std::vector<Case> cases = {
      // m1 = 1.97 weighs the VIT extra bonus, m2 = 1.25 the whole: 3397.94 x 1.25.
      {"ﾏﾀ ﾍﾞﾘｯﾄ 卵", Ticked({kMataCard, kBerithCard, kEggCard}), 10, 4247, 163, 2},
      {"ﾏﾀ", Ticked({kMataCard}), 0, 3783, 151, 2},
      {"ｿﾋｰ", Ticked({kSoheeCard}), 0, 3378, 181, 2},
      {"ｿﾋｰ ﾍﾞﾘｯﾄ", Ticked({kSoheeCard, kBerithCard}), 0, 3648, 196, 2},
      {"江吉良", Ticked({kSpRegenCard}), 0, 3378, 151, 2.15},
  };
  for (const Case& c : cases) {
    HpSpInputs in = Knight();
    in.vitExtra = c.vitExtra;
    const HpSp out = ComputeHpSp(in, c.checks);
    EXPECT_EQ(out.maxHp, c.maxHp) << c.name;
    EXPECT_EQ(out.maxSp, c.maxSp) << c.name;
    EXPECT_DOUBLE_EQ(SpRegen(1, out.buffedSp, c.checks), c.spRegen) << c.name;
  }
}

TEST(HpSp, TheIntExtraBonusIsAFlatSpAmount) {
  HpSpInputs in = Knight();
  in.intExtra = 20;
  EXPECT_EQ(ComputeHpSp(in, Ticked({kSoheeCard})).maxSp, 205);  // (151.5 + 20) x 1.2
}

TEST(HpRegen, MultipliersAndTheStrictVitExtraBonus) {
  const double rawHp = 3378.24;
  // The card rates are summed and the product is floored, so 27.5 becomes 27 and 33.75 becomes 33.
  EXPECT_EQ(HpRegen(0, 50, 3, rawHp, Ticked({kHpRegenCard})), 27);  // 25 x 1.1
  EXPECT_EQ(HpRegen(0, 50, 3, rawHp, Ticked({kHpRegenCardExtra, kHpRegenCard, kZombieCard})),
            33);                                        // 25 x 1.35
  EXPECT_EQ(HpRegen(7, 50, 3, rawHp, Ticked({})), 27);  // VIT sum 60
}

TEST(SpRegen, MagicIntAndBuffedSp) {
  // The parts are 1, floor(99 / 6) and floor(420 / 100). The card raises only the last one, after
  // its floor, and the result keeps its fraction: 1 + 16 + 4 x 1.15 = 21.6.
  EXPECT_EQ(SpRegen(99, 420, Ticked({})), 21);  // 1 + 16 + 4
  EXPECT_DOUBLE_EQ(SpRegen(99, 420, Ticked({kSpRegenCard})), 21.6);
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::calc
