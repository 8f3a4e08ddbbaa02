// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/recalc_column.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "calc/column.h"
#include "convert/figure.h"
#include "data/column_layout.h"
#include "sheet/form1.h"
#include "sheet/output_figures.h"
#include "sheet/shown_outputs.h"
#include "sheet/stopped_column.h"

namespace varneth::sheet {

namespace {

using calc::ColumnInputs;
using calc::ColumnOutputs;
using calc::ComputeColumn;
using convert::Figure;
using data::InColumn;
using data::kLevelAndStats;
using data::kSpeedPotions;
using data::kStats;
using data::kWeaponSlots;

ColumnInputs ReadInputs(const Form1& f, int c) {
  ColumnInputs in;
  in.job = f.Combo1[c]->ListIndex();
  in.jobLevel = f.Combo2[c]->ListIndex();
  for (int k = 0; k < kLevelAndStats; ++k)
    in.stats[k] = InColumn(f.Text1, kLevelAndStats, c, k)->Numbers();
  for (int s = 0; s < kStats; ++s) {
    in.extraBonus[s] = InColumn(f.Label6, kStats, c, s)->CaptionNumbers();
  }
  for (std::size_t n = 1; n < f.Check.size(); ++n) in.check[n] = f.Check[n][c]->Value();
  in.cavalry = f.Combo3[c]->ListIndex();
  in.weaponPos = f.Combo4[c]->ListIndex();
  in.weaponText = f.Combo4[c]->Text();
  if (in.weaponPos >= 1 && in.weaponPos <= kWeaponSlots) {
    in.weaponSlot = InColumn(f.WeaponSlotMap, kWeaponSlots, c, in.weaponPos - 1);
  }
  in.potion = kSpeedPotions;
  for (int k = 0; k < kSpeedPotions; ++k) {
    if (InColumn(f.Option2, kSpeedPotions, c, k)->Value()) {
      in.potion = k;
      break;
    }
  }
  in.mastery = f.Combo6[c]->ListIndex();
  in.element = f.Combo9[c]->ListIndex();
  in.sureHit = f.Text10[c]->Numbers();
  in.weaponAtk = f.Text11[c]->Numbers();
  in.flatBonus = f.Text19[c]->Numbers();
  in.def = f.Text20[c]->Numbers();
  in.vitDef = f.Text21[c]->Numbers();
  return in;
}

// The revision of an output's text and its write, which changes nothing where the text is
// the same; an output has no handler, so a write raises nothing.
std::uint64_t Revision(const toolkit::TextBox& box) { return box.LastEdit().serial; }
std::uint64_t Revision(const toolkit::Label& label) { return label.CaptionRevision(); }
void Put(toolkit::TextBox& box, std::string text) { box.SetText(std::move(text)); }
void Put(toolkit::Label& label, std::string text) { label.SetCaption(std::move(text)); }

// Out of line, so that the check before it stays a few instructions at each output.
template <class Output>
[[gnu::noinline]] void Show(Output& output, const Figure& figure, ShownFigure& shown) {
  Put(output, figure.Text());
  shown = {figure, Revision(output)};
}

// A pass finds most outputs as the last one left them: the same figure in a control that
// nothing has written since is left alone, unprinted. Any other is printed and written.
template <class Output>
void Write(Output& output, const Figure& figure, ShownFigure& shown) {
  if (!shown.figure || !SameFigure(*shown.figure, figure) || shown.revision != Revision(output)) {
    Show(output, figure, shown);
  }
}

void WriteOutputs(Form1& f, int c, const ColumnOutputs& out) {
  ShownOutputs& shown = f.shownOutputs[static_cast<std::size_t>(c)];
  for (int s = 0; s < kStats; ++s) {
    const std::optional<Figure>& label = out.jobBonusLabels[static_cast<std::size_t>(s)];
    if (label) {
      Write(*InColumn(f.Label2, kStats, c, s), *label,
            shown.jobBonusLabels[static_cast<std::size_t>(s)]);
    }
  }
  for (const OutputFigure& figure : kOutputFigures) {
    Write(FieldOf(f, figure, c), out[figure.output], shown[figure.output]);
  }
}

}  // namespace

void RecalcColumn(Form1& form, int column) {
  FlagControlsStoppingRecalc(form, column);
  if (!form.RecalcEnabled) return;
  // An input the pass cannot read (no job, no list position, a strict read that fails)
  // ends it before anything is written: the column keeps its last consistent figures.
  const auto& out =
      form.lastPasses[static_cast<std::size_t>(column)].Compute(ReadInputs(form, column));
  if (out) WriteOutputs(form, column, *out);
}

bool ColumnComputes(const Form1& form, int column) {
  return ComputeColumn(ReadInputs(form, column)).has_value();
}

}  // namespace varneth::sheet
