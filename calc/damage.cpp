// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/damage.h"

#include "calc/attack_speed.h"
#include "convert/convert.h"
#include "data/tables.h"

namespace varneth::calc {

namespace {

using convert::Floor;

constexpr int kBareHands = 0;  // weapon type id

double MagicDamage(const DamageInputs& in) {
  const double d = 1 - in.def / 100;
  const double low = in.matkLow * d - in.vitDef;
  const double high = in.matkHigh * d - in.vitDef;
  return Floor(((low + high) / 2) * in.elementRate / 100);
}

double PhysicalDamage(const DamageInputs& in, double hitRate) {
  const double w = in.weaponAtk;
  // DEX decides whether the HIT above the base level is given up, HIT gives the amount.
  const double m = in.speedDex <= w ? w - (in.hit - in.baseLevel) : w;
  double normal = Floor((hitRate / 100) * (in.atk + (m + w) / 2));
  double critical = in.atk + w;
  if (in.weaponText == data::WeaponTypeName[kBareHands]) {
    normal = in.atk;
    critical = in.atk;
  }
  normal = normal * (1 - in.def / 100);  // DEF spares critical hits
  normal = normal + in.flatBonus;
  critical = critical + in.flatBonus;
  normal = normal - in.vitDef;
  critical = critical - in.vitDef;
  normal = normal + in.mastery;
  critical = critical + in.mastery;
  if (normal < 0) normal = 0;
  if (critical < 0) critical = 0;

  const double cr = in.critRate > 100 ? 100 : in.critRate;
  double damage = normal * (1 - cr / 100) + critical * cr / 100;
  // 50 / (200 - speed) turns one attack into damage per second.
  damage = in.attackSpeed == kTopAttackSpeed ? 0 : damage * 50 / (kTopAttackSpeed - in.attackSpeed);
  return damage * in.elementRate / 100;
}

// Below 1000 the nearest whole number, from 1000 on the whole number below.
convert::Figure PhysicalFigure(double damage) {
  using convert::Pattern;
  if (damage < 10) return {damage, Pattern::Int1};
  if (damage < 100) return {damage, Pattern::Int2};
  if (damage < 1000) return {damage, Pattern::Int3};
  return {Floor(damage)};
}

}  // namespace

double HitRate(double hit, double sureHit) {
  const double rate = hit + 100 - sureHit;
  if (rate >= 100) return 100;
  if (rate < 0) return 0;
  return rate;
}

convert::Figure DamageFigure(const DamageInputs& in) {
  // Formed in both modes, used by the physical one only.
  const double hitRate = HitRate(in.hit, in.sureHit);
  if (in.magicMode != 0) return {MagicDamage(in)};
  return PhysicalFigure(PhysicalDamage(in, hitRate));
}

}  // namespace varneth::calc
