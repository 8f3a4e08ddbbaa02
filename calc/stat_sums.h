// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The stat values a pass starts from and the sums that several steps share: the job bonus
// labels, `SpeedAgi`, `SpeedDex`, `MagicInt` and `AttackStr`.

#include <array>
#include <cstdint>
#include <optional>

#include "calc/checks.h"
#include "convert/figure.h"
#include "data/column_layout.h"

namespace varneth::calc {

// Stat numbers s.
inline constexpr int kStr = 0;
inline constexpr int kAgi = 1;
inline constexpr int kVit = 2;
inline constexpr int kInt = 3;
inline constexpr int kDex = 4;
inline constexpr int kLuk = 5;

// What the lenient reads give: a text that does not begin with a number counts as 0. The
// symbols are those of calc/column.h.
struct StatValues {
  double baseLevel = 0;                               // L'
  std::array<double, data::kStats> base{};            // B_s, the stat fields
  std::array<double, data::kStats> extra{};           // A_s, the extra bonus captions
  std::array<std::int16_t, data::kStats> jobBonus{};  // J_s, the job bonus looked up
};

// floor((J_s + B_s) x (C9 x share)): "集中力向上" adds 0.12 of AGI or DEX to the labels,
// Flee and HIT, but 0.2 to the attack speed sums.
double ConcentrationShare(const StatValues& v, int s, const CheckValues& c, double share);

// The figures of `Label2`(6c + s). Index kVit has none: the pass leaves the VIT label as the
// job level selection wrote it.
std::array<std::optional<convert::Figure>, data::kStats> JobBonusLabels(const StatValues& v,
                                                                        const CheckValues& c);

double SpeedAgi(const StatValues& v, const CheckValues& c);
double SpeedDex(const StatValues& v, const CheckValues& c);

// `strictIntExtra` and `strictStrExtra` are the INT and STR extra bonus captions read
// strictly; with "ブレス10" they pass through number text before they are added.
double MagicInt(const StatValues& v, double strictIntExtra, const CheckValues& c);
double AttackStr(const StatValues& v, double strictStrExtra, const CheckValues& c);

}  // namespace varneth::calc
