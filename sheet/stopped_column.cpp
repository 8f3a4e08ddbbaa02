// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/stopped_column.h"

#include "calc/column.h"
#include "data/column_layout.h"
#include "sheet/form1.h"

namespace varneth::sheet {

namespace {

using data::InColumn;

// The column's strictly read controls, each with whether its text reads strictly.
template <class Visit>
void ForEachStrictControl(Form1& form, int column, const Visit& visit) {
  // The positions come from calc's own lists, so the controls visited follow what the
  // recalculation reads strictly. Stats come before extra bonuses, which sets the order
  // ControlsStoppingRecalc returns.
  for (const int k : calc::kStrictStats) {
    toolkit::TextBox& field = *InColumn(form.Text1, data::kLevelAndStats, column, k);
    visit(field, field.Numbers().strict.has_value());
  }
  for (const int s : calc::kStrictExtraBonuses) {
    toolkit::Label& bonus = *InColumn(form.Label6, data::kStats, column, s);
    visit(bonus, bonus.CaptionNumbers().strict.has_value());
  }
}

}  // namespace

// An empty result means that no strictly read text stops the column. The pointers are to the
// form's own controls.
std::vector<toolkit::Control*> ControlsStoppingRecalc(Form1& form, int column) {
  std::vector<toolkit::Control*> stopping;
  ForEachStrictControl(form, column, [&stopping](toolkit::Control& control, bool holdsNumber) {
    if (!holdsNumber) stopping.push_back(&control);
  });
  return stopping;
}

void FlagControlsStoppingRecalc(Form1& form, int column) {
  ForEachStrictControl(form, column, [](toolkit::Control& control, bool holdsNumber) {
    // Written for good texts too: setting the flag only on bad ones would leave a mended field
    // marked.
    control.SetFlagged(!holdsNumber);
  });
}

}  // namespace varneth::sheet
