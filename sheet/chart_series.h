// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The chart's lines: one figure of a column over one of its inputs, every whole value of the
// input from FROM to TO, each point what the window would show after the player set that
// value, from the window as it is. The inputs and the figures are named as the player knows
// them. A number field (the level, a stat, the weapon's attack) takes the value as typed, as
// the curve does; an extra bonus, a caption only its "+" and "-" change, is walked by those
// buttons, one press a point, outwards from the value it holds.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varneth::sheet {

class Form1;
class Probe;

struct ChartInput {
  std::string_view label;  // the player's word for it
  std::string_view name;   // the control array that holds the value
  int perColumn;
  int slot;
  bool stepped;       // an extra bonus: stepped by its Command2 buttons, not typed
  std::int64_t from;  // the range a chart starts with
  std::int64_t to;
};

inline constexpr ChartInput kChartInputs[] = {
    {"LV", "Text1", 7, 0, false, 1, 99},
    {"STR", "Text1", 7, 1, false, 1, 99},
    {"AGI", "Text1", 7, 2, false, 1, 99},
    {"VIT", "Text1", 7, 3, false, 1, 99},
    {"INT", "Text1", 7, 4, false, 1, 99},
    {"DEX", "Text1", 7, 5, false, 1, 99},
    {"LUK", "Text1", 7, 6, false, 1, 99},
    {"STR 追加ボーナス", "Label6", 6, 0, true, 0, 20},
    {"AGI 追加ボーナス", "Label6", 6, 1, true, 0, 20},
    {"VIT 追加ボーナス", "Label6", 6, 2, true, 0, 20},
    {"INT 追加ボーナス", "Label6", 6, 3, true, 0, 20},
    {"DEX 追加ボーナス", "Label6", 6, 4, true, 0, 20},
    {"LUK 追加ボーナス", "Label6", 6, 5, true, 0, 20},
    {"武器", "Text11", 1, 0, false, 0, 200},
};

struct ChartFigure {
  std::string_view label;
  std::string_view name;  // the text box array that shows it
  int perColumn;
  int slot;
  bool lowerIsBetter;
};

// The output figures of a column (sheet/output_figures.h), in their table's order, and last
// the remaining points "余り".
const std::vector<ChartFigure>& ChartFigures();

struct ChartPoint {
  std::int64_t value;
  std::string shown;             // as `show` and the curve print it
  std::optional<double> number;  // none where the text is no number
};

// The figure of the column at each value from `from` to `to`, in order; the reason when the
// line cannot be traced (then `points` is empty).
std::optional<std::string> TraceChart(Probe& probe, int column, const ChartInput& input,
                                      const ChartFigure& figure, std::int64_t from, std::int64_t to,
                                      std::vector<ChartPoint>& points);

// Where the column stands now: its input's value and its figure, none where either is no
// number.
struct ChartNow {
  std::optional<double> input;
  std::optional<double> figure;
};
ChartNow NowOf(const Form1& form, int column, const ChartInput& input, const ChartFigure& figure);

}  // namespace varneth::sheet
