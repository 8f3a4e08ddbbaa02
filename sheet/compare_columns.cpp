#include "sheet/compare_columns.h"

#include <optional>

#include "convert/convert.h"
#include "data/column_layout.h"
#include "sheet/form1.h"
#include "sheet/output_figures.h"

namespace varneth::sheet {

namespace {

Standing Compare(const std::string& base, const std::string& other, bool lowerIsBetter) {
  const std::optional<double> a = convert::StrictNumber(base);
  const std::optional<double> b = convert::StrictNumber(other);
  if (!a || !b || *a == *b) return Standing::Equal;
  return (*b > *a) != lowerIsBetter ? Standing::Better : Standing::Worse;
}

}  // namespace

std::vector<FigureStanding> CompareColumns(const Form1& form, int base) {
  std::vector<FigureStanding> standings;
  for (const OutputFigure& output : kOutputFigures) {
    const ControlArray<toolkit::TextBox>& array = form.*output.array;
    for (int c = 0; c < data::kColumns; ++c) {
      if (c == base) continue;
      for (int k = 0; k < output.perColumn; ++k) {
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
