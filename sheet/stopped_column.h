// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Why a column keeps its last figures: the fields and captions the recalculation reads as
// whole numbers (the base level, VIT, INT, the STR, VIT and INT extra bonuses) that hold
// none. The form flags them, so that a view marks them while their column cannot be computed.

#include <vector>

#include "toolkit/control.h"

namespace varneth::sheet {

class Form1;

// The controls of the column whose text stops its recalculation, in the column's order.
std::vector<toolkit::Control*> ControlsStoppingRecalc(Form1& form, int column);

// Flags exactly those controls among the column's strictly read ones.
void FlagControlsStoppingRecalc(Form1& form, int column);

}  // namespace varneth::sheet
