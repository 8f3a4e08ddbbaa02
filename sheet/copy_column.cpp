// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/copy_column.h"

#include <algorithm>

#include "data/column_layout.h"
#include "sheet/form1.h"
#include "toolkit/state_copy.h"

namespace varneth::sheet {

// Copies a column by way of the form's per-column control lists, where the same position means the
// same slot in every column. CopyColumn pairs two lists by position, then copies the level flag
// and weapon slots, which the form holds outside its controls. Column numbers index unchecked.
const std::vector<toolkit::Control*>& ColumnControls(const Form1& form, int column) {
  return form.Columns()[static_cast<std::size_t>(column)];
}

int ColumnOfControl(const Form1& form, const toolkit::Control& control) {
  for (int c = 0; c < data::kColumns; ++c) {
    const std::vector<toolkit::Control*>& controls = ColumnControls(form, c);
    if (std::find(controls.begin(), controls.end(), &control) != controls.end()) return c;
  }
  return -1;
}

void CopyColumn(Form1& form, int from, int to) {
  // Besides saving work, this keeps std::copy below from being given a target that starts inside
  // its source.
  if (from == to) return;
  const std::vector<toolkit::Control*>& source = ColumnControls(form, from);
  const std::vector<toolkit::Control*>& target = ColumnControls(form, to);
  for (std::size_t k = 0; k < source.size(); ++k) toolkit::CopyState(*source[k], *target[k]);
  form.LevelFixed[static_cast<std::size_t>(to)] = form.LevelFixed[static_cast<std::size_t>(from)];
  const auto slots = static_cast<std::ptrdiff_t>(data::kWeaponSlots);
  const auto first = form.WeaponSlotMap.begin();
  // Weapon slots lie column after column, so column 2 starts at slots * 2.
  std::copy(first + slots * from, first + slots * (from + 1), first + slots * to);
}

}  // namespace varneth::sheet
