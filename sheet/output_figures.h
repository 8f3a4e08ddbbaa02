// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The figures a pass computes, one row each, stated once for every use: the recalculation
// writes each into its field, the comparison and the what-if words speak of it by its word,
// and screen readers call its field by the label beside it. A row is keyed by its Output and
// its Form1 array, so a misspelt figure or array does not build, and
// tests/sheet/output_figures_test.cpp holds the rows against the window definition.
//
// Adding a figure:
//   1. calc/column.h: an Output for it, in the place the pass writes it; calc/column.cpp
//      computes it.
//   2. sheet/window_field_rows.h: its field, an Output(...) row; its caption, if it has
//      one, in sheet/window_check_box_and_label_rows.h.
//   3. sheet/form1.h and form1.cpp: the field's array, declared and bound.
//   4. Here: its row, in the order of Output; and its word in the gains table's kGainFigures
//      (sheet/gains.h), which a static_assert in sheet/gains.cpp asks for.

#include <array>
#include <cstddef>
#include <string_view>

#include "calc/column.h"
#include "data/column_layout.h"
#include "sheet/form1.h"

namespace varneth::sheet {

struct OutputFigure {
  calc::Output output;
  ControlArray<toolkit::TextBox> Form1::*array;  // the field that shows it
  std::string_view name;                         // the array's window name
  int perColumn;                                 // 1, or kOutputPairs for a pair
  int slot;                                      // in its column: 0, or 1 for a pair's second
  // The label array whose element `captionSlot` captions the field in the window; none for
  // a figure without one.
  std::string_view caption;
  int captionSlot;
  // What follows the caption in the field's accessible name; the whole name without one.
  std::string_view spoken;
  std::string_view words;  // what the comparison and the what-if words call it
  bool lowerIsBetter;      // the cast-time factor 詠唱; higher is better for every other
};

namespace figure_rows {

using calc::Output;
using data::kOutputPairs;

constexpr OutputFigure Single(Output output, ControlArray<toolkit::TextBox> Form1::*array,
                              std::string_view name, std::string_view caption,
                              std::string_view words, bool lowerIsBetter = false) {
  return {output, array, name, 1, 0, caption, 0, {}, words, lowerIsBetter};
}

constexpr OutputFigure Pair(Output output, ControlArray<toolkit::TextBox> Form1::*array,
                            std::string_view name, int slot, std::string_view caption,
                            int captionSlot, std::string_view spoken, std::string_view words) {
  return {output, array, name, kOutputPairs, slot, caption, captionSlot, spoken, words, false};
}

// clang-format off
inline constexpr std::array<OutputFigure, calc::kOutputCount> kRows = {{
    Pair(Output::Hp, &Form1::Text3, "Text3", 0, "Label3", 0, {}, "HP"),
    Pair(Output::Sp, &Form1::Text3, "Text3", 1, "Label3", 1, {}, "SP"),
    Single(Output::Flee, &Form1::Text4, "Text4", "Label4", "Flee"),
    Single(Output::Hit, &Form1::Text5, "Text5", "Label5", "HIT"),
    Pair(Output::MatkLow, &Form1::Text7, "Text7", 0, "Label7", 0, " 下限", "MATK 最小"),
    Pair(Output::MatkHigh, &Form1::Text7, "Text7", 1, "Label7", 0, " 上限", "MATK 最大"),
    Single(Output::Atk, &Form1::Text8, "Text8", "Label8", "ATK"),
    Single(Output::Crit, &Form1::Text14, "Text14", "Label16", "Cri"),
    Single(Output::AttackSpeed, &Form1::Text15, "Text15", "Label14", "攻撃速度"),
    Single(Output::CastTime, &Form1::Text18, "Text18", "Label20", "詠唱", true),
    Single(Output::SpRegen, &Form1::Text17, "Text17", "Label19", "SP/t"),
    Single(Output::HpRegen, &Form1::Text16, "Text16", "Label18", "HP/t"),
    {Output::Damage, &Form1::Text9, "Text9", 1, 0, {}, 0, "ダメージ", "ダメージ", false},
}};
// clang-format on

// Row k is Output k's, so that the rows and the figures of a pass index alike.
constexpr bool InOutputOrder() {
  for (std::size_t k = 0; k < kRows.size(); ++k) {
    if (static_cast<std::size_t>(kRows[k].output) != k) return false;
  }
  return true;
}
static_assert(InOutputOrder());

}  // namespace figure_rows

inline constexpr const std::array<OutputFigure, calc::kOutputCount>& kOutputFigures =
    figure_rows::kRows;

// The row of an output field by its array's name and its index, or null.
inline const OutputFigure* OutputFigureOf(std::string_view name, int index) {
  for (const OutputFigure& figure : kOutputFigures) {
    if (figure.name == name && index % figure.perColumn == figure.slot) return &figure;
  }
  return nullptr;
}

// The field of a figure in column c.
inline toolkit::TextBox& FieldOf(const Form1& form, const OutputFigure& figure, int c) {
  return *data::InColumn(form.*figure.array, figure.perColumn, c, figure.slot);
}

}  // namespace varneth::sheet
