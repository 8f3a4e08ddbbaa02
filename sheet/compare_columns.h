#pragma once
// The columns compared figure by figure against a base column: for each output figure of
// the other two columns, whether it is better or worse than the same figure of the base.
// Higher is better for every figure but the cast-time factor (詠唱), where lower is; a
// figure equal to the base's, or where either is no number, is neither.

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
};

std::vector<FigureStanding> CompareColumns(const Form1& form, int base);

}  // namespace varneth::sheet
