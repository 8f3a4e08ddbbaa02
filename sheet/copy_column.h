// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One column made a copy of another: every control of column `to` takes on the state of the
// same control of column `from` (lists with their entries, the figures as they stand, the
// labels the damage mode switched), and so do the column's level mode and weapon slots. No
// event runs, so nothing is recalculated: `to` shows what `from` shows, figures the user
// typed or a stopped recalculation left included, and answers every further action as
// `from` does.

#include <vector>

namespace varneth::toolkit {
class Control;
}

namespace varneth::sheet {

class Form1;

void CopyColumn(Form1& form, int from, int to);

// The controls of a column in the same order for every column: the k-th control of one
// column is the same slot of the same array as the k-th of another.
const std::vector<toolkit::Control*>& ColumnControls(const Form1& form, int column);

// The column a control belongs to, or -1 for the top bar and the workspace panel.
int ColumnOfControl(const Form1& form, const toolkit::Control& control);

}  // namespace varneth::sheet
