/*
 * Walks a table of output arrays and pairs each figure of a non-base column with the one in the
 * same place of the base column, comparing the numbers read from their shown text. Results come in
 * table order, then by column, then by place within the column. They point at the form's own text
 * boxes and so must not outlive them.
 */
#include "sheet/compare_columns.h"

#include <optional>

#include "convert/convert.h"
#include "data/column_layout.h"
#include "sheet/form1.h"

namespace varneth::sheet {

namespace {

// An output array with the figures it holds per column.
struct Output {
  ControlArray<toolkit::TextBox> Form1::*array;
  int perColumn;
  bool lowerIsBetter;
};

constexpr Output kOutputs[] = {
    {&Form1::Text3, 2, false},  {&Form1::Text15, 1, false}, {&Form1::Text4, 1, false},
    {&Form1::Text5, 1, false},  {&Form1::Text14, 1, false}, {&Form1::Text16, 1, false},
    {&Form1::Text17, 1, false}, {&Form1::Text18, 1, true},  {&Form1::Text7, 2, false},
    {&Form1::Text8, 1, false},  {&Form1::Text9, 1, false},
};

Standing Compare(const std::string& base, const std::string& other, bool lowerIsBetter) {
  const std::optional<double> a = convert::StrictNumber(base);
  const std::optional<double> b = convert::StrictNumber(other);
  if (!a || !b || *a == *b) return Standing::Equal;
  // Equal values have already returned, so "not greater" means less: where lower is better, 80
  // against a base of 100 gives false != true, hence Better.
  return (*b > *a) != lowerIsBetter ? Standing::Better : Standing::Worse;
}

}  // namespace

std::vector<FigureStanding> CompareColumns(const Form1& form, int base) {
  std::vector<FigureStanding> standings;
  for (const Output& output : kOutputs) {
    const ControlArray<toolkit::TextBox>& array = form.*output.array;
    for (int c = 0; c < data::kColumns; ++c) {
      if (c == base) continue;
      for (int k = 0; k < output.perColumn; ++k) {
        // Elements lie column after column: with two per column, place 1 of column 2 is index 5.
        // The base enters the same sum, so it must be a valid column number.
        const toolkit::TextBox* figure = array[output.perColumn * c + k];
        const toolkit::TextBox* baseFigure = array[output.perColumn * base + k];
        standings.push_back(
            {figure, Compare(baseFigure->Text(), figure->Text(), output.lowerIsBetter)});
      }
    }
  }
  return standings;
}

}  // namespace varneth::sheet
