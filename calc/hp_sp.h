// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Maximum HP and SP and the HP and SP regained per tick.

#include <cstdint>

#include "calc/checks.h"

namespace varneth::calc {

struct HpSpInputs {
  double level = 0;              // L, base level, strict
  double vit = 0;                // V, VIT base value, strict
  double intel = 0;              // I, INT base value, strict
  std::int16_t vitJobBonus = 0;  // J_2
  std::int16_t intJobBonus = 0;  // J_3
  double vitExtra = 0;           // A_2, lenient
  double intExtra = 0;           // A_3, lenient
  double hpFactor = 0;           // `JobHpFactor` of the job
  double spFactor = 0;           // `JobSpFactor` of the job
};

struct HpSp {
  double rawHp = 0;     // before the final multiplier and the floor
  double buffedSp = 0;  // after "ｿﾋｰ", before "ﾍﾞﾘｯﾄ" and the floor
  double maxHp = 0;
  double maxSp = 0;
};

HpSp ComputeHpSp(const HpSpInputs& in, const CheckValues& c);

// Not rounded: with "江吉良" it can have decimals.
double SpRegen(double magicInt, double buffedSp, const CheckValues& c);

// `strictVitExtra` is the VIT extra bonus caption read strictly.
double HpRegen(double strictVitExtra, double vit, std::int16_t vitJobBonus, double rawHp,
               const CheckValues& c);

}  // namespace varneth::calc
