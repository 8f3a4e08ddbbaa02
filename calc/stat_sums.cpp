// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/stat_sums.h"

#include "calc/read_back.h"
#include "convert/convert.h"

namespace varneth::calc {

using convert::Figure;
using convert::Floor;

double ConcentrationShare(const StatValues& v, int s, const CheckValues& c, double share) {
  // The extra bonus takes no part. With J + B = 54 and the check at 1, a share of 0.12 gives
  // floor(6.48) = 6 and 0.2 gives floor(10.8) = 10.
  return Floor((v.jobBonus[s] + v.base[s]) * (c[kConcentration] * share));
}

// The sums below start again from jobBonus, not from these labels, which already hold check
// bonuses; adding a label there would count them twice.
std::array<std::optional<Figure>, data::kStats> JobBonusLabels(const StatValues& v,
                                                               const CheckValues& c) {
  const auto& j = v.jobBonus;
  std::array<std::optional<Figure>, data::kStats> labels;
  labels[kStr] = Figure{j[kStr] + kBlessBonus * c[kBless]};
  labels[kAgi] =
      Figure{ConcentrationShare(v, kAgi, c, 0.12) + kSpeed10Bonus * c[kSpeed10] + j[kAgi]};
  labels[kInt] = Figure{j[kInt] + kBlessBonus * c[kBless]};
  labels[kDex] = Figure{ConcentrationShare(v, kDex, c, 0.12) + kBlessBonus * c[kBless] + j[kDex] +
                        10 * c[kOwl]};
  labels[kLuk] = Figure{j[kLuk] + 30.0 * c[kGloria]};
  return labels;
}

double SpeedAgi(const StatValues& v, const CheckValues& c) {
  return v.base[kAgi] + v.jobBonus[kAgi] + v.extra[kAgi] + kSpeed10Bonus * c[kSpeed10] +
         ConcentrationShare(v, kAgi, c, 0.2);
}

double SpeedDex(const StatValues& v, const CheckValues& c) {
  return v.base[kDex] + v.jobBonus[kDex] + v.extra[kDex] + kBlessBonus * c[kBless] + 10 * c[kOwl] +
         ConcentrationShare(v, kDex, c, 0.2);
}

// Takes the strict caption in place of v.extra; base and job bonus are added after the read-back,
// so they skip its rounding.
double MagicInt(const StatValues& v, double strictIntExtra, const CheckValues& c) {
  const double a3 = ReadBack({strictIntExtra + kBlessBonus * c[kBless]});
  return v.base[kInt] + v.jobBonus[kInt] + a3;
}

double AttackStr(const StatValues& v, double strictStrExtra, const CheckValues& c) {
  const double a0 = ReadBack({strictStrExtra + kBlessBonus * c[kBless]});
  // The 20 also joins after the read-back. Atk squares the whole tens of its argument, so 20 more
  // turns 50 + 25 = 75 into 70 + 49 = 119.
  return v.base[kStr] + v.jobBonus[kStr] + a0 + 20 * c[kWeaponResearch];
}

}  // namespace varneth::calc
