// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/attack_speed.h"

#include "calc/read_back.h"
#include "convert/convert.h"
#include "data/column_layout.h"
#include "data/tables.h"

namespace varneth::calc {

// Tests run from position to slot to table bounds, so an empty hand is answered without reading
// the slot at all.
std::optional<double> WeaponAspdBaseOf(int weaponPos, std::string_view slot) {
  if (weaponPos < 1) return kTopAttackSpeed;
  if (weaponPos > data::kWeaponSlots) return std::nullopt;
  const std::optional<std::int32_t> index = convert::StrictInt32(slot);
  if (!index || *index < 0 || *index >= static_cast<int>(data::WeaponAspdBase.size())) {
    return std::nullopt;
  }
  return data::WeaponAspdBase[*index];
}

double AttackSpeed(const AttackSpeedInputs& in, const CheckValues& c) {
  // With weaponBase 150, speedAgi 50, speedDex 40 and nothing ticked, this gives 0.76 * 50 = 38
  // and a speed of 162; one tick of kTwoHandQuicken scales the 38 to 26.6, for 173.4.
  double a = (((250 - in.speedAgi) - in.speedDex / 4) / 250) * (kTopAttackSpeed - in.weaponBase);
  // The buff factor may fall below 0 with every buff ticked; the speed then exceeds the top.
  a = kTopAttackSpeed -
      ((((1 - c[kTwoHandQuicken] * 0.3) - in.potionRate) - c[kSelfAdrenaline] * 0.3) -
       c[kOtherAdrenaline] * 0.25) *
          a;
  a = a / in.cavalryDivisor;
  // The rounded value is what ComputeColumn passes on to the damage, not the exact quotient.
  return ReadBack({a, convert::Pattern::Fix0_2});
}

double CastTime(double speedDex, const CheckValues& c) {
  // At speedDex 75 with one kCastCard tick: 0.5 * 0.95 = 0.475.
  return ((150 - speedDex) / 150) *
         ((1 - (c[kCastCard] + c[kCastCardExtra]) * 0.05) + c[kSlowCastCard] * 0.1);
}

}  // namespace varneth::calc
