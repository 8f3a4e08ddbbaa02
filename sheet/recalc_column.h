// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// RecalcColumn: reads column c's controls into plain inputs, runs the pure computation and
// writes the column's outputs. It touches no other column and writes only controls without
// handlers, so it never starts another pass. What it computed and showed last is kept
// (sheet/last_pass.h, sheet/shown_outputs.h), so that a pass over unchanged inputs computes
// nothing and an unchanged figure is not printed again.

namespace varneth::sheet {

class Form1;

void RecalcColumn(Form1& form, int column);

// Whether a pass over the column's inputs as they stand would write its outputs: a job is
// chosen, and every input the formulas read strictly or as a list position can be read.
bool ColumnComputes(const Form1& form, int column);

}  // namespace varneth::sheet
