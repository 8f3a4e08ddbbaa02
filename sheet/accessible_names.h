// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a screen reader calls each control of Form1: a field or an output by its label and its
// column ("列1 STR", "列2 HP"), a button by what it does ("列1 STR を 1 上げる"), a check box
// or option button by its caption, a list by its label. The names come from the window
// definition and the captions the window shows now, so a view only has to show them.

#include <string>

#include "toolkit/control.h"
#include "toolkit/registry.h"

namespace varneth::sheet {

// The control's name, unique in its window; empty for a control the window does not define.
std::string AccessibleName(const toolkit::Registry& controls, const toolkit::Control& control);

// The same name without the column it stands in ("STR", "職業"), for a text that says the
// column once for all its lines.
std::string NameWithinColumn(const toolkit::Registry& controls, const toolkit::Control& control);

}  // namespace varneth::sheet
