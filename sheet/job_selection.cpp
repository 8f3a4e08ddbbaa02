// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Job and job level selection: a job rebuilds the weapon lists, the weapon slot map, the job
// level list and the job bonus labels, then puts the column's other lists back to their
// default positions (each of which recalculates the column).

#include "convert/convert.h"
#include "data/column_layout.h"
#include "data/job_bonus.h"
#include "data/tables.h"
#include "sheet/form1.h"
#include "sheet/handlers.h"
#include "sheet/recalc_column.h"

namespace varneth::sheet {

namespace {

constexpr int kFirstWeaponType = 1;  // the first entry after "無し"
constexpr int kNeutralElement = 4;   // the element list's "100"

}  // namespace

void BuildWeaponLists(Form1& form, int c) {
  const int job = form.Combo1[c]->ListIndex();
  if (job < 0) return;
  toolkit::ComboBox& right = *form.Combo4[c];
  toolkit::ComboBox& left = *form.Combo5[c];
  right.Clear();
  left.Clear();
  right.AddItem("無し");
  left.AddItem("無し");
  int n = 0;
  for (int t = 0; t < data::WeaponTypeCount; ++t) {
    const int entry = data::WeaponTypeCount * job + t;
    if (data::WeaponAspdBase[static_cast<std::size_t>(entry)] == 0) continue;
    const std::string name(data::WeaponTypeName[static_cast<std::size_t>(t)]);
    right.AddItem(name);
    left.AddItem(name);
    data::InColumn(form.WeaponSlotMap, data::kWeaponSlots, c, n) = convert::NumberToText(entry);
    ++n;
  }
}

void JobSelection(Form1& form, int c) {
  BuildWeaponLists(form, c);
  const int job = form.Combo1[c]->ListIndex();
  // A column without a job keeps its other lists and labels as they are.
  if (job < 0) return;
  const auto j = static_cast<std::size_t>(job);
  toolkit::ComboBox& levels = *form.Combo2[c];
  levels.Clear();
  for (int level = 1; level <= data::JobMaxLevel[j]; ++level)
    levels.AddItem(convert::NumberToText(level));
  levels.SetListIndex(0);
  for (int s = 0; s < data::kStats; ++s) {
    data::InColumn(form.Label2, data::kStats, c, s)
        ->SetCaption(convert::NumberToText(
            data::JobBonusMax[data::kStats * j + static_cast<std::size_t>(s)]));
  }
  form.Combo3[c]->SetListIndex(0);
  form.Combo4[c]->SetListIndex(kFirstWeaponType);
  form.Combo5[c]->SetListIndex(0);
  form.Combo6[c]->SetListIndex(0);
  form.Combo7[c]->SetListIndex(0);
  form.Combo8[c]->SetListIndex(0);
  form.Combo9[c]->SetListIndex(kNeutralElement);
}

void JobLevelSelection(Form1& form, int c) {
  const int job = form.Combo1[c]->ListIndex();
  const int position = form.Combo2[c]->ListIndex();
  for (int s = 0; s < data::kStats; ++s) {
    if (const auto bonus = data::JobBonus(job, position, s)) {
      data::InColumn(form.Label2, data::kStats, c, s)->SetCaption(convert::NumberToText(*bonus));
    }
  }
  RecalcColumn(form, c);
}

}  // namespace varneth::sheet
