// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The columns compared figure by figure against a base column: for each output figure of
// the other two columns, whether it is better or worse than the same figure of the base,
// whether it is higher or lower, and the same in words for assistive tools ("基準より 51
// 高い"). Higher is better for every figure but the cast-time factor (詠唱), where lower is;
// a figure equal to the base's, or where either is no number, is neither.

#include <string>
#include <vector>

namespace varneth::toolkit {
class TextBox;
}

namespace varneth::sheet {

class Form1;

enum class Standing { Equal, Better, Worse };

struct FigureStanding {
  const toolkit::TextBox* figure;  // of a column other than the base
  Standing standing;
  bool higher = false;  // than the base's figure, where not Equal
  std::string words;    // empty where Equal
};

std::vector<FigureStanding> CompareColumns(const Form1& form, int base);

// The compared figures of column c, in the order of the figure table (sheet/output_figures.h).
std::vector<const toolkit::TextBox*> ComparedFigures(const Form1& form, int c);

// What assistive tools say of the base column's figures.
inline constexpr const char* kBaseWords = "比較の基準";

}  // namespace varneth::sheet
