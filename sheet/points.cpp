// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Base level and stat points: in "Lv固定" the level is the user's and the remaining points
// may be negative; in "Lv可変" the level shown is the lowest one that pays for the stats.

#include "calc/points.h"

#include <cmath>

#include "convert/convert.h"
#include "data/column_layout.h"
#include "sheet/form1.h"
#include "sheet/handlers.h"
#include "sheet/recalc_column.h"
#include "sheet/stopped_column.h"

namespace varneth::sheet {

namespace {

using data::kButtonsPerField;
using data::kLevelFixedMode;

double SpentOnStats(const Form1& form, int c) {
  double spent = 0;
  for (int k = 1; k < data::kLevelAndStats; ++k) {
    const toolkit::TextBox& stat = *data::InColumn(form.Text1, data::kLevelAndStats, c, k);
    spent = spent + calc::PointsSpent(stat.Numbers().leading);
  }
  return spent;
}

void RecalcPoints(Form1& form, int c) {
  if (form.LevelFixed[static_cast<std::size_t>(c)] == kLevelFixedMode) {
    RecalcPointsFixed(form, c);
  } else {
    RecalcPointsVariable(form, c);
  }
}

double Step(int buttonIndex) { return buttonIndex % kButtonsPerField == 0 ? 1.0 : -1.0; }

}  // namespace

void RecalcPointsFixed(Form1& form, int c) {
  const double spent = SpentOnStats(form, c);
  const double granted = calc::PointsGranted(
      data::InColumn(form.Text1, data::kLevelAndStats, c, 0)->Numbers().leading);
  form.Text2[c]->SetText(convert::NumberToText(granted - spent));
  RecalcColumn(form, c);
}

double VariableLevel(const Form1& form, int c) { return calc::LowestLevel(SpentOnStats(form, c)); }

void RecalcPointsVariable(Form1& form, int c) {
  const double spent = SpentOnStats(form, c);
  const double level = calc::LowestLevel(spent);
  // The write raises Change, which runs this once more with the same texts.
  data::InColumn(form.Text1, data::kLevelAndStats, c, 0)->SetText(convert::NumberToText(level));
  form.Text2[c]->SetText(convert::NumberToText(calc::PointsGranted(level) - spent));
  RecalcColumn(form, c);
}

void Text1Change(Form1& form, int index) {
  if (form.Text1[index]->Text().empty()) {
    // No recalculation follows, yet the empty field stops its column.
    FlagControlsStoppingRecalc(form, index / data::kLevelAndStats);
    return;
  }
  const double column =
      std::floor(static_cast<double>(index) * form.ColumnCount / form.StatFieldCount);
  RecalcPoints(form, static_cast<int>(column));
}

void Command1Click(Form1& form, int index) {
  const int j = index / kButtonsPerField;
  const int c = index / data::kLevelAndStatButtons;
  toolkit::TextBox& field = *form.Text1[j];
  field.SetText(convert::NumberToText(field.Numbers().leading + Step(index)));
  if (j % data::kLevelAndStats == 0) {
    form.LevelFixed[static_cast<std::size_t>(c)] = kLevelFixedMode;
    form.window.SetFocus(*data::InColumn(form.Option1, data::kLevelModes, c, kLevelFixedMode));
  }
  RecalcPoints(form, c);
}

void Option1Click(Form1& form, int index) {
  form.LevelFixed[static_cast<std::size_t>(index / data::kLevelModes)] =
      static_cast<std::int16_t>(index % data::kLevelModes);
}

void Command2Click(Form1& form, int index) {
  toolkit::Label& bonus = *form.Label6[index / kButtonsPerField];
  bonus.SetCaption(convert::NumberToText(bonus.CaptionNumbers().leading + Step(index)));
  RecalcColumn(form, index / form.BonusButtonsPerColumn);
}

}  // namespace varneth::sheet
