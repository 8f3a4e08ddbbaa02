// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/chart_series.h"

#include <cmath>

#include "convert/convert.h"
#include "data/column_layout.h"
#include "sheet/curve.h"
#include "sheet/form1.h"
#include "sheet/output_figures.h"
#include "sheet/probe.h"
#include "toolkit/shown_text.h"

namespace varneth::sheet {

namespace {

// Traces a figure of one column over a range of an input by trying changes on a probe and reading
// the output after each. TraceChart checks the range first, then sends a typed input to TraceCurve
// and a stepped one to WalkBonus; both paths make their points with PointOf. NowOf reads the same
// pair of controls straight from a form, without a probe.
constexpr int kBonusButtonsPerStat = 2;  // Command2: each extra bonus's "+", then its "-"

// The arrays run column after column: slot 2 of column 1, at 7 per column, is 7 * 1 + 2 = 9.
int IndexOf(int column, int perColumn, int slot) { return perColumn * column + slot; }

// The result is dereferenced unchecked, so the name and index must exist in the form.
const toolkit::Control& Find(const Form1& form, std::string_view name, int index) {
  return *form.Controls().Find(std::string(name), index);
}

ChartPoint PointOf(std::int64_t value, const toolkit::Control& output) {
  std::string shown = toolkit::ShownText(output);
  // Parsed before the text is moved into the point; a text that is no number still keeps its
  // words.
  std::optional<double> number = convert::StrictNumber(shown);
  return {value, std::move(shown), number};
}

// An extra bonus walked by its buttons: up from the value it holds to `to`, then down to
// `from`, each point one press beyond the one before.
std::optional<std::string> WalkBonus(Probe& probe, int column, const ChartInput& input,
                                     const toolkit::Control& output, std::int64_t from,
                                     std::int64_t to, std::vector<ChartPoint>& points) {
  probe.Follow();
  const int stat = IndexOf(column, input.perColumn, input.slot);
  const double held =
      convert::LeadingNumber(toolkit::CaptionOf(Find(probe.Outcome(), input.name, stat)));
  // One-step presses cannot turn a fraction into whole values, and the bound keeps the cast below
  // in range. NaN fails the first test, infinity the second.
  if (held != std::floor(held) || std::fabs(held) > 1e15) {
    return "the extra bonus holds no whole number";
  }
  const auto base = static_cast<std::int64_t>(held);
  // A walk to the range from further away than a curve's points would take too long.
  const std::int64_t lowest = std::min(from, base);
  const std::int64_t highest = std::max(to, base);
  // Subtracted as unsigned because the signed difference could overflow. The span includes the
  // held value: holding 5 for a range of 10 to 20 counts 15 steps, not 10.
  if (static_cast<std::uint64_t>(highest) - static_cast<std::uint64_t>(lowest) >=
      kMostCurvePoints) {
    return "the range lies too far from the extra bonus";
  }
  // Sized up front and filled by value, since the downward walk meets its points in reverse order.
  points.assign(static_cast<std::size_t>(to - from + 1), ChartPoint{});
  auto keep = [&](std::int64_t v) {
    points[static_cast<std::size_t>(v - from)] = PointOf(v, output);
  };
  // Each stat owns two neighbouring buttons: stat 8 has its plus at 16 and its minus at 17.
  const UserAction plus = ClickOn("Command2", kBonusButtonsPerStat * stat);
  const UserAction minus = ClickOn("Command2", kBonusButtonsPerStat * stat + 1);
  probe.Try({});
  // Holding 5 for a range of 3 to 7, this loop keeps 5, 6 and 7 and the next keeps 4 and 3. For a
  // range of 8 to 10, 6 and 7 are pressed through but not kept.
  for (std::int64_t v = base; v <= to; ++v) {
    if (v > base) probe.TryFurther({plus});
    if (v >= from) keep(v);
  }
  // Goes back to the held value; without this the first minus would step down from the top of the
  // range.
  probe.Try({});
  for (std::int64_t v = base - 1; v >= from; --v) {
    probe.TryFurther({minus});
    if (v <= to) keep(v);
  }
  return std::nullopt;
}

}  // namespace

const std::vector<ChartFigure>& ChartFigures() {
  static const std::vector<ChartFigure> figures = [] {
    std::vector<ChartFigure> out;
    for (const OutputFigure& figure : kOutputFigures) {
      out.push_back(
          {figure.words, figure.name, figure.perColumn, figure.slot, figure.lowerIsBetter});
    }
    out.push_back({"余り", "Text2", 1, 0, false});
    return out;
  }();
  return figures;
}

std::optional<std::string> TraceChart(Probe& probe, int column, const ChartInput& input,
                                      const ChartFigure& figure, std::int64_t from, std::int64_t to,
                                      std::vector<ChartPoint>& points) {
  points.clear();
  if (from > to) return "the range runs backwards";
  // With from <= to established, the unsigned difference is the true span. It is one less than the
  // number of points, hence >=: 1 to 99 differs by 98 but has 99 points.
  if (static_cast<std::uint64_t>(to) - static_cast<std::uint64_t>(from) >= kMostCurvePoints) {
    return "more than " + std::to_string(kMostCurvePoints) + " points";
  }
  const int output = IndexOf(column, figure.perColumn, figure.slot);
  if (input.stepped) {
    const toolkit::Control& shown = Find(probe.Outcome(), figure.name, output);
    std::optional<std::string> refused = WalkBonus(probe, column, input, shown, from, to, points);
    if (refused) points.clear();
    return refused;
  }
  const CurveQuestion question{std::string(input.name),
                               IndexOf(column, input.perColumn, input.slot),
                               std::string(figure.name),
                               output,
                               from,
                               to};
  return TraceCurve(probe, question, [&](const CurvePoint& point) {
    points.push_back(PointOf(point.value, point.output));
  });
}

ChartNow NowOf(const Form1& form, int column, const ChartInput& input, const ChartFigure& figure) {
  const toolkit::Control& held =
      Find(form, input.name, IndexOf(column, input.perColumn, input.slot));
  const toolkit::Control& shown =
      Find(form, figure.name, IndexOf(column, figure.perColumn, figure.slot));
  return {convert::StrictNumber(toolkit::ShownText(held)),
          convert::StrictNumber(toolkit::ShownText(shown))};
}

}  // namespace varneth::sheet
