// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/compare_columns.h"

#include <cmath>
#include <optional>

#include "convert/convert.h"
#include "data/column_layout.h"
#include "sheet/form1.h"
#include "sheet/output_figures.h"
#include "sheet/what_if_words.h"

namespace varneth::sheet {

namespace {

// Judges the output figures of the other columns against the base column's, reading both as
// numbers from their shown texts. CompareColumns goes through the figure table and hands each pair
// of fields to Compare, which gives the standing and its words. The results point at the form's
// own text boxes, so they must not outlive the form.
FigureStanding Compare(const toolkit::TextBox& base, const toolkit::TextBox& other,
                       bool lowerIsBetter) {
  const std::optional<double> a = convert::StrictNumber(base.Text());
  const std::optional<double> b = convert::StrictNumber(other.Text());
  if (!a || !b || *a == *b) return {&other, Standing::Equal, false, {}};
  const bool higher = *b > *a;
  std::string words = "基準より ";
  // The difference as the two texts show it; beyond the doubles only the direction is said.
  if (const std::optional<double> by = DifferenceOf(base.Text(), other.Text())) {
    // The sign is dropped because the next word gives the direction: 151 against a base of 100
    // reads "基準より 51 高い".
    words += convert::NumberToText(std::fabs(*by)) + " ";
  }
  words += higher ? "高い" : "低い";
  if (lowerIsBetter) words += " (低いほど良い)";
  // Better when exactly one of the two flags is set: higher where higher is good, or lower where
  // lower is good.
  return {&other, higher != lowerIsBetter ? Standing::Better : Standing::Worse, higher,
          std::move(words)};
}

}  // namespace

std::vector<FigureStanding> CompareColumns(const Form1& form, int base) {
  std::vector<FigureStanding> standings;
  for (const OutputFigure& figure : kOutputFigures) {
    for (int c = 0; c < data::kColumns; ++c) {
      // Standings are grouped by figure, then by rising column, with no entry for the base.
      if (c == base) continue;
      standings.push_back(
          Compare(FieldOf(form, figure, base), FieldOf(form, figure, c), figure.lowerIsBetter));
    }
  }
  return standings;
}

std::vector<const toolkit::TextBox*> ComparedFigures(const Form1& form, int c) {
  std::vector<const toolkit::TextBox*> figures;
  for (const OutputFigure& figure : kOutputFigures) figures.push_back(&FieldOf(form, figure, c));
  return figures;
}

}  // namespace varneth::sheet
