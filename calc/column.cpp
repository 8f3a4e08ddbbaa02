// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/column.h"

#include <cstdint>

#include "calc/attack_speed.h"
#include "calc/damage.h"
#include "calc/flee_hit_crit.h"
#include "calc/hp_sp.h"
#include "calc/matk_atk.h"
#include "calc/read_back.h"
#include "calc/stat_sums.h"
#include "convert/convert.h"
#include "data/job_bonus.h"
#include "data/tables.h"

namespace varneth::calc {

namespace {

// The reads that must be numbers for the pass to go on.
struct StrictReads {
  double level, vit, intel, strExtra, vitExtra, intExtra;
};

// One failed reading drops the whole set. STR is strict in its extra bonus only; its own field is
// not tested here.
std::optional<StrictReads> ReadStrict(const ColumnInputs& in) {
  const auto level = in.stats[0].strict;
  // The level takes index 0 of stats, so stat s sits at 1 + s there but at s in extraBonus.
  const auto vit = in.stats[1 + kVit].strict;
  const auto intel = in.stats[1 + kInt].strict;
  const auto strExtra = in.extraBonus[kStr].strict;
  const auto vitExtra = in.extraBonus[kVit].strict;
  const auto intExtra = in.extraBonus[kInt].strict;
  if (!level || !vit || !intel || !strExtra || !vitExtra || !intExtra) return std::nullopt;
  return StrictReads{*level, *vit, *intel, *strExtra, *vitExtra, *intExtra};
}

std::optional<StatValues> ReadLenient(const ColumnInputs& in) {
  // A negative job level is refused before the lookup; a bad job is left to JobBonus, whose empty
  // answer ends the read.
  if (in.jobLevel < 0) return std::nullopt;
  StatValues v;
  v.baseLevel = in.stats[0].leading;
  for (int s = 0; s < data::kStats; ++s) {
    const std::optional<std::int16_t> bonus = data::JobBonus(in.job, in.jobLevel, s);
    if (!bonus) return std::nullopt;
    v.jobBonus[s] = *bonus;
    v.base[s] = in.stats[1 + s].leading;
    v.extra[s] = in.extraBonus[s].leading;
  }
  return v;
}

template <typename Table>
bool InTable(int position, const Table& table) {
  // The cast keeps the comparison signed; -1, none selected, fails the first test.
  return position >= 0 && position < static_cast<int>(table.size());
}

}  // namespace

std::optional<ColumnOutputs> ComputeColumn(const ColumnInputs& in) {
  // One result object, returned on every path, so that it is built in place.
  std::optional<ColumnOutputs> result;
  const std::optional<StatValues> read = ReadLenient(in);  // also no job, no job level
  const std::optional<StrictReads> strict = ReadStrict(in);
  const std::optional<double> weaponBase = WeaponAspdBaseOf(in.weaponPos, in.weaponSlot);
  // Every refusal comes before emplace, so a caller gets all the figures or none. These tests also
  // keep the table subscripts below in bounds: the job's rests on ReadLenient having found its
  // bonuses, the others on InTable.
  if (!read || !strict || !weaponBase || !InTable(in.cavalry, data::CavalryAspdDivisor) ||
      !InTable(in.element, data::ElementRate) || !InTable(in.potion, data::SpeedPotionRate)) {
    return result;
  }
  const StatValues& v = *read;
  const CheckValues& c = in.check;

  // This refers to the object inside result, so result must not be reassigned or reset while the
  // figures are being filled in.
  ColumnOutputs& out = result.emplace();
  out.jobBonusLabels = JobBonusLabels(v, c);
  const HpSp hpSp = ComputeHpSp(
      {strict->level, strict->vit, strict->intel, v.jobBonus[kVit], v.jobBonus[kInt], v.extra[kVit],
       v.extra[kInt], data::JobHpFactor[in.job], data::JobSpFactor[in.job]},
      c);
  out[Output::Hp] = {hpSp.maxHp};
  out[Output::Sp] = {hpSp.maxSp};
  const double hit = Hit(v, c);
  out[Output::Flee] = {Flee(v, c)};
  out[Output::Hit] = {hit};
  // Shared by MATK and SP regeneration, so a change to it moves both.
  const double magicInt = MagicInt(v, strict->intExtra, c);
  const MatkRange matk = Matk(magicInt, c[kStaff]);
  out[Output::MatkLow] = {matk.low};
  out[Output::MatkHigh] = {matk.high};
  const double atk = Atk(AttackStr(v, strict->strExtra, c));
  out[Output::Atk] = {atk};
  const double crit = CritRate(v, c, in.weaponText);
  out[Output::Crit] = {crit};
  // Feeds the attack speed, the cast time and, in DamageInputs, the test of DEX against the
  // weapon's ATK.
  const double speedDex = SpeedDex(v, c);
  const double attackSpeed =
      AttackSpeed({*weaponBase, SpeedAgi(v, c), speedDex, data::SpeedPotionRate[in.potion],
                   data::CavalryAspdDivisor[in.cavalry]},
                  c);
  out[Output::AttackSpeed] = {attackSpeed};
  out[Output::CastTime] = {CastTime(speedDex, c), convert::Pattern::Fix0_3};
  // Regeneration works from buffedSp and, for HP, rawHp, not from the maxSp and maxHp shown above.
  out[Output::SpRegen] = {SpRegen(magicInt, hpSp.buffedSp, c)};
  out[Output::HpRegen] = {HpRegen(strict->vitExtra, strict->vit, v.jobBonus[kVit], hpSp.rawHp, c)};

  DamageInputs damage;
  damage.magicMode = c[kMagicMode];
  // HIT and both MATK ends enter the damage as read back from their figures, so changing the
  // pattern of one of these outputs can change the damage too. ATK and the critical rate go in as
  // computed.
  damage.hit = ReadBack(out[Output::Hit]);
  damage.matkLow = ReadBack(out[Output::MatkLow]);
  damage.matkHigh = ReadBack(out[Output::MatkHigh]);
  // The lenient reading, whereas HP and SP above take the strict one.
  damage.baseLevel = v.baseLevel;
  damage.speedDex = speedDex;
  damage.atk = atk;
  damage.critRate = crit;
  // Physical damage is multiplied by 50 / (200 - speed): a speed of 175 doubles it.
  damage.attackSpeed = attackSpeed;
  damage.weaponText = in.weaponText;
  damage.mastery = in.mastery;
  damage.elementRate = data::ElementRate[in.element];
  // These five fields are read leniently, and no test above looks at them, so their text cannot
  // stop the pass.
  damage.sureHit = in.sureHit.leading;
  damage.weaponAtk = in.weaponAtk.leading;
  damage.flatBonus = in.flatBonus.leading;
  damage.def = in.def.leading;
  damage.vitDef = in.vitDef.leading;
  out[Output::Damage] = DamageFigure(damage);
  return result;
}

}  // namespace varneth::calc
