// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pure computation of one column: the raw contents of the column's controls in, the
// figures of its outputs out. RecalcColumn reads the controls into ColumnInputs, calls
// ComputeColumn and writes the texts of the ColumnOutputs back; the steps (stat sums,
// HP/SP, Flee/HIT/critical rate, MATK/ATK, attack speed/cast time, damage) are pure
// functions of their own files.
//
// The symbols in the comments of these files: L is the base level read strictly, L' the
// same field read leniently; for a stat s (0..5, STR .. LUK), B_s is its field in Text1, A_s
// its extra bonus caption in Label6 and J_s its job bonus for the column's job and job level;
// Cn is the Value (0, 1 or 2) of the check box Check<n> (C9 is "集中力向上").

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "calc/checks.h"
#include "calc/stat_sums.h"
#include "convert/figure.h"
#include "convert/number_reads.h"
#include "data/column_layout.h"

namespace varneth::calc {

// The texts are views of the controls' own texts: they live as long as the call that reads them.
// The number fields come with their readings (a text given there is read on the spot).
struct ColumnInputs {
  int job = -1;       // Combo1 list position (-1 none)
  int jobLevel = -1;  // Combo2 list position
  std::array<convert::NumberReads, data::kLevelAndStats>
      stats;  // Text1(7c + 0 .. 6): level, STR .. LUK
  std::array<convert::NumberReads, data::kStats> extraBonus;  // Label6(6c + 0 .. 5) captions
  CheckValues check{};                                        // check[n] = Value of Check<n>(c)
  int cavalry = -1;                                           // Combo3 list position
  int weaponPos = -1;                                         // Combo4 list position
  std::string_view weaponText;                                // Combo4 text
  std::string_view weaponSlot;  // WeaponSlotMap(13c + weaponPos - 1) for a weaponPos of 1 .. 13
  int potion =
      data::kSpeedPotions;  // first k whose Option2(4c + k) is selected, else kSpeedPotions
  int mastery = 0;          // Combo6 list position
  int element = -1;         // Combo9 list position
  convert::NumberReads sureHit, weaponAtk, flatBonus, def, vitDef;  // Text10, 11, 19, 20, 21

  // Every input the same, the readings bit for bit and the texts letter for letter: then
  // ComputeColumn gives the same.
  friend bool operator==(const ColumnInputs&, const ColumnInputs&) = default;
};

// The figures a pass computes, in the order it writes them.
enum class Output : unsigned char {
  Hp,
  Sp,
  Flee,
  Hit,
  MatkLow,
  MatkHigh,
  Atk,
  Crit,
  AttackSpeed,
  CastTime,
  SpRegen,
  HpRegen,
  Damage,
};
inline constexpr std::size_t kOutputCount = static_cast<std::size_t>(Output::Damage) + 1;

// Something for each output of a column: the job bonus labels, then one for each Output.
template <class Field, class Label = Field>
struct PerOutput {
  std::array<Label, data::kStats> jobBonusLabels;  // Label2(6c + s)
  std::array<Field, kOutputCount> figures;

  Field& operator[](Output o) { return figures[static_cast<std::size_t>(o)]; }
  const Field& operator[](Output o) const { return figures[static_cast<std::size_t>(o)]; }
};

// The figures to show. The VIT job bonus label (index 2) has none: it keeps what the job
// level selection wrote.
using ColumnOutputs = PerOutput<convert::Figure, std::optional<convert::Figure>>;

// Nothing when the pass cannot be computed and must write nothing: no job or a job past the
// table; a job level, cavalry or element position outside its table (-1, none selected,
// included); a base level, VIT or INT field or a STR, VIT or INT extra bonus caption that is
// not a number (these are read strictly); a weapon slot entry that is no index of
// `WeaponAspdBase`. A weapon position below 1 is nothing in hand.
std::optional<ColumnOutputs> ComputeColumn(const ColumnInputs& in);

// The texts read strictly, which must be numbers: the base level, VIT and INT (positions in
// ColumnInputs::stats) and the STR, VIT and INT extra bonuses (positions in extraBonus).
inline constexpr std::array<int, 3> kStrictStats = {0, 1 + kVit, 1 + kInt};
inline constexpr std::array<int, 3> kStrictExtraBonuses = {kStr, kVit, kInt};

}  // namespace varneth::calc
