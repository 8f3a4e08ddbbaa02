#pragma once
// A what-if answer in the player's words, as a tooltip shows it: one line per figure of the
// window that would change, with its label ("HP 820 → 871 (+51)", "余り 0 → 2", "LV 28 →
// 29"), in the window's reading order (top to bottom, then left to right); the computed
// figures carry their difference. A figure that would stop being a number, and a column
// whose figures would stop following its inputs, are said plainly. "変化なし" when no
// figure changes.

#include <optional>
#include <string>
#include <vector>

#include "sheet/what_if.h"

namespace varneth::sheet {

class Form1;

// `form` as it is, `answer` and `outcome` from the same question.
std::vector<std::string> WhatIfLines(const Form1& form, const WhatIfAnswer& answer,
                                     const Form1& outcome);

// `after` less `before` for two number texts, rounded to the decimals the two texts show;
// none when either is no number, they are equal or the difference is beyond the doubles.
std::optional<double> DifferenceOf(const std::string& before, const std::string& after);

// The difference between two number texts as a figure's line shows it ("+51", "-0.5",
// "+9.95"); empty when there is none.
std::string Difference(const std::string& before, const std::string& after);

}  // namespace varneth::sheet
