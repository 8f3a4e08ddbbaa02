// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/flee_hit_crit.h"

#include "convert/convert.h"
#include "data/tables.h"

namespace varneth::calc {

namespace {
constexpr int kKatar = 11;  // weapon type id
}

// The terms are added one by one in the order the game adds them.

double Flee(const StatValues& v, const CheckValues& c) {
  return v.baseLevel + v.base[kAgi] + v.jobBonus[kAgi] + v.extra[kAgi] + 20 * c[kXylophone] +
         30 * c[kFlee30] + kSpeed10Bonus * c[kSpeed10] + ConcentrationShare(v, kAgi, c, 0.12) +
         20 * c[kWeaponResearch];
}

double Hit(const StatValues& v, const CheckValues& c) {
  return v.baseLevel + v.base[kDex] + v.jobBonus[kDex] + v.extra[kDex] + kBlessBonus * c[kBless] +
         10 * c[kOwl] + 10 * c[kEagle] + ConcentrationShare(v, kDex, c, 0.12);
}

double CritRate(const StatValues& v, const CheckValues& c, std::string_view weaponText) {
  // "ｸﾞﾛﾘｱ" adds its 10 here directly; its +30 on the LUK label is for show only.
  const double rate = convert::Floor((v.base[kLuk] + v.jobBonus[kLuk] + v.extra[kLuk]) / 3) + 1 +
                      9 * (c[kCrit9Extra2] + c[kCrit9Extra1] + c[kCrit9Extra3] + c[kCrit9]) +
                      5 * (c[kCrit5] + c[kCrit5Extra]) + c[kCrit1] + 10 * c[kGloria];
  return weaponText == data::WeaponTypeName[kKatar] ? 2 * rate : rate;
}

}  // namespace varneth::calc
