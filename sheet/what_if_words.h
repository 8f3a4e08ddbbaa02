// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A what-if answer in the player's words, as a tooltip shows it: one line for every control
// whose shown state would change, in the window's reading order (top to bottom, then left to
// right), so that the tooltip leaves out nothing the driver's `whatif` names. A figure or a
// field gives its label and its difference ("HP 820 → 871 (+51)", "余り 48 → 46 (−2)"), the
// cast-time factor also which way is better; an option group its selected captions
// ("Lv可変 → Lv固定"); a list its entries ("ジョブLv 10 → 1"); a check box "オフ → オン". A
// figure that would stop being a number, a column whose figures would stop following its
// inputs, a message box, the caption and the size are said plainly. "変化なし" only when
// nothing would change.

#include <optional>
#include <string>
#include <vector>

#include "sheet/user_action.h"
#include "sheet/what_if.h"

namespace varneth::sheet {

class Form1;

// `form` as it is, `answer` and `outcome` from the same question.
std::vector<std::string> WhatIfLines(const Form1& form, const WhatIfAnswer& answer,
                                     const Form1& outcome);

// The tooltip the window shows for the action, line by line: "列 N", then its what-if lines.
// Only a click on a button, check box or option button of a column and the pick of an entry
// of a column's list have one; none for any other action.
std::optional<std::vector<std::string>> WhatIfTip(const Form1& form, WhatIf& whatIf,
                                                  const UserAction& action);

// `after` less `before` for two number texts, rounded to the decimals the two texts show;
// none when either is no number, they are equal or the difference is beyond the doubles.
std::optional<double> DifferenceOf(const std::string& before, const std::string& after);

// That difference as a line shows it ("+51", "−0.5", "+9.95", with a minus sign); empty
// when there is none.
std::string Difference(const std::string& before, const std::string& after);

}  // namespace varneth::sheet
