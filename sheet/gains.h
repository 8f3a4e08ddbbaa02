// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the next points of a column give: for the base level and each stat, what one and ten
// more of it would change in every figure of the column, the status points that costs and
// each figure's change per point spent. A step is the field's own "+" button pressed once or
// ten times, run on the probe's twin from the window as it is. In "Lv可変" the level's first
// press only fixes the level at the one the stats need ("Lv固定"), so a level step there
// takes one press more and starts from that level.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varneth::sheet {

class Probe;

inline constexpr std::array kGainSteps{1, 10};

// The column's figures a step can change, by their labels, in the table's order.
inline constexpr std::array<std::string_view, 15> kGainFigures{
    "LV",  "余り", "HP",       "SP",   "Flee", "HIT",  "MATK最小", "MATK最大",
    "ATK", "Cri",  "攻撃速度", "詠唱", "SP/t", "HP/t", "ダメージ"};

struct GainFigure {
  std::string before;  // as shown
  std::string after;
  // after - before as the two texts show it; none where either is no number.
  std::optional<double> change;
  // The change per status point spent; none where the step spends none.
  std::optional<double> perPoint;
};

struct Gain {
  int field = 0;  // the slot in the column's Text1: 0 the base level, 1 .. 6 STR .. LUK
  int step = 0;   // one of kGainSteps
  // The status points the step spends; a level step grants points, so its count is negative.
  double points = 0;
  std::array<GainFigure, kGainFigures.size()> figures;
};

// "LV", "STR" .. "LUK".
std::string_view GainFieldName(int field);

// A change as the table and the driver show it: "+6", "-0.5", "0"; "-" for none.
std::string SignedText(const std::optional<double>& change);

// Follows the form with the probe, then every field and step in turn: the level, then STR to
// LUK, each +1 then +10.
std::vector<Gain> GainsOf(Probe& probe, int column);

// The places of the rows, best first by the change of kGainFigures[figure] per point spent
// (higher is better, but for the cast time 詠唱); rows that spend no points, or where that
// figure is no number, follow in their own order.
std::vector<std::size_t> RankGains(const std::vector<Gain>& gains, std::size_t figure);

}  // namespace varneth::sheet
