// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/hp_sp.h"

#include "calc/hp_growth.h"
#include "convert/convert.h"

namespace varneth::calc {

using convert::Floor;

HpSp ComputeHpSp(const HpSpInputs& in, const CheckValues& c) {
  const double growth = HpGrowthSum(in.level, in.hpFactor);
  // "ﾍﾞﾘｯﾄ" weighs the VIT extra bonus with 0.8 here, the whole HP with 0.08 below.
  const double m1 = ((c[kMataCard] * 0.12 + 1) + c[kBerithCard] * 0.8) + c[kEggCard] * 0.05;
  const double m2 = ((c[kMataCard] * 0.12 + 1) + c[kBerithCard] * 0.08) + c[kEggCard] * 0.05;

  HpSp out;
  // The VIT extra bonus is added flat, outside the level product: level 1, VIT 1 and no bonuses
  // give 101 x 40 / 100 = 40.4, floored to 40 below.
  out.rawHp =
      ((in.vit + 100) + in.vitJobBonus) * ((in.level * 5 + 35) + growth) / 100 + m1 * in.vitExtra;
  const double rawSp =
      ((in.intel + 100) + in.intJobBonus) * (in.level * in.spFactor) / 100 + in.intExtra;
  // SpRegen takes buffedSp and HpRegen takes rawHp, so the last multipliers go only into the
  // maxima.
  out.buffedSp = rawSp * (c[kSoheeCard] * 0.2 + 1);
  out.maxHp = Floor(out.rawHp * m2);
  out.maxSp = Floor(out.buffedSp * (c[kBerithCard] * 0.08 + 1));
  return out;
}

double SpRegen(double magicInt, double buffedSp, const CheckValues& c) {
  // The card scales only the SP share: magicInt 20, buffedSp 250 and one card give 4 + 2 x 1.15 =
  // 6.3.
  return (1 + Floor(magicInt / 6)) + Floor(buffedSp / 100) * (c[kSpRegenCard] * 0.15 + 1);
}

double HpRegen(double strictVitExtra, double vit, std::int16_t vitJobBonus, double rawHp,
               const CheckValues& c) {
  const double vitSum = strictVitExtra + (vit + vitJobBonus);
  const double rate =
      ((c[kHpRegenCardExtra] * 0.1 + 1) + c[kHpRegenCard] * 0.1) + c[kZombieCard] * 0.15;
  // Both quotients are floored before the rate applies: vitSum 20, rawHp 450 and rate 1.1 give
  // floor(6 x 1.1) = 6.
  return Floor((1 + Floor(vitSum / 6) + Floor(rawHp / 200)) * rate);
}

}  // namespace varneth::calc
