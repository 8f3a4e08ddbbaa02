// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a window holds, to compare two windows and a window with its view.

#include <map>
#include <string>
#include <vector>

#include "sheet/form1.h"
#include "tests/support/state_text.h"
#include "view/controls/form_view.h"

namespace varneth::view::testing {

// Every control's state as text by "Name(index)", the window's caption and outer size, and
// the form-wide variables user actions change. The focus is left out: a click in the window
// moves it, a line of the script driver does not.
std::map<std::string, std::string> ModelState(sheet::Form1& form);

using varneth::testing::Differences;

// The controls whose widget does not show what the control holds, each with both sides.
std::vector<std::string> WidgetsNotShowingModel(const FormView& view, sheet::Form1& form);

}  // namespace varneth::view::testing
