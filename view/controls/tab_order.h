// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The keyboard's way through the window follows the screen, as the eye reads it: the top bar,
// then each column from left to right, then the panel; inside each, row by row from the top,
// and left to right within a row. A row is a line of fields, lists, check boxes and option
// groups; a button joins the row whose field it stands beside, so a stat reads as its field,
// its "+" and "-", then its extra-bonus buttons. An option group is one stop (see
// option_keys.h) and fields only the program fills are no stop at all.

#include <functional>
#include <vector>

#include <QWidget>

#include "toolkit/control.h"

namespace varneth::view {

// Chains the widgets of the controls (in any order) into the Tab order of the window and
// takes output fields out of it; widgetOf gives each control's widget.
void OrderTabStops(const std::vector<toolkit::Control*>& controls,
                   const std::function<QWidget*(const toolkit::Control&)>& widgetOf);

}  // namespace varneth::view
