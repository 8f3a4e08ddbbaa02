// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up and the column reset. Both hold RecalcEnabled false while they change many
// controls in a row and recalculate once at their end.

#include "calc/checks.h"
#include "convert/convert.h"
#include "data/column_layout.h"
#include "data/tables.h"
#include "sheet/form1.h"
#include "sheet/handlers.h"
#include "sheet/recalc_column.h"
#include "sheet/workspace_panel.h"
#include "workspace/calculator.h"

namespace varneth::sheet {

namespace {

void FillColumnLists(Form1& form, int c) {
  // Entries are added in table order up to and including the last, so a list position is also the
  // job number that indexes the job tables.
  for (std::size_t j = 0; j <= data::kLastJob; ++j) {
    form.Combo1[c]->AddItem(std::string(data::JobName[j]));
  }
  for (int k = 0; k < data::kLevelAndStats; ++k)
    data::InColumn(form.Text1, data::kLevelAndStats, c, k)->SetText("1");
  for (int s = 0; s < data::kStats; ++s)
    data::InColumn(form.Label6, data::kStats, c, s)->SetCaption("0");
  for (std::size_t q = 0; q <= data::kLastCavalry; ++q) {
    form.Combo3[c]->AddItem(std::string(data::CavalryName[q]));
  }
  for (int g = 0; g <= data::kTopMastery; ++g) form.Combo6[c]->AddItem(convert::NumberToText(g));
  // The refine lists run downwards: position 0 is kTopRefine and the last position is 0, so a
  // position is not the refine value. In the mastery list above, the two are equal.
  for (int n = data::kTopRefine; n >= 0; --n) {
    form.Combo7[c]->AddItem(convert::NumberToText(n));
    form.Combo8[c]->AddItem(convert::NumberToText(n));
  }
  for (std::size_t e = 0; e <= data::kLastElement; ++e) {
    form.Combo9[c]->AddItem(convert::NumberToText(data::ElementRate[e]));
  }
}

}  // namespace

void StartUp(Form1& form) {
  form.RecalcEnabled = false;
  form.LayoutPos = 1;
  form.TitleText = "Varneth ver.3";
  form.CharFileExtension = ".ary";
  form.ColumnCount = data::kColumns;
  form.StatFieldCount = data::kColumns * data::kLevelAndStats;
  form.BonusButtonsPerColumn = data::kExtraBonusButtons;
  form.LevelFixed = {};
  // Each column gets its lists and starting texts before the first job is chosen, so the handling
  // of that choice finds them in place.
  for (int c = 0; c < form.ColumnCount; ++c) FillColumnLists(form, c);
  for (int c = 0; c < form.ColumnCount; ++c) form.Combo1[c]->SetListIndex(0);
  if (TraitsOf(form.edition).workspacePanel) StartWorkspace(form);
  // Raised before the loop, so that each column is computed once from its finished inputs instead
  // of once per control written above.
  form.RecalcEnabled = true;
  for (int c = 0; c < form.ColumnCount; ++c) RecalcColumn(form, c);
}

// Only the job, the level and stats, the extra bonuses and some of the checks are written here.
// The other lists, the potion, the level mode and the target texts change only as far as the job's
// own handling changes them.
void ColumnReset(Form1& form, int c) {
  form.RecalcEnabled = false;
  form.Combo1[c]->SetListIndex(0);
  for (int k = 0; k < data::kLevelAndStats; ++k)
    data::InColumn(form.Text1, data::kLevelAndStats, c, k)->SetText("1");
  for (int s = 0; s < data::kStats; ++s)
    data::InColumn(form.Label6, data::kStats, c, s)->SetCaption("0");
  // The loop stops before kMagicMode, so the damage mode stays as chosen and still agrees with the
  // target labels that Check32Click wrote.
  for (int n = 1; n < calc::kMagicMode; ++n)
    form.Check[static_cast<std::size_t>(n)][c]->SetValue(0);
  // Also in the compact edition, which has no calculator to show it.
  workspace::ResetEntryAndAccumulator(form.calculator);
  form.RecalcEnabled = true;
  RecalcColumn(form, c);
}

}  // namespace varneth::sheet
