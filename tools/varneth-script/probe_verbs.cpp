// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The verbs that ask many what-ifs at once: a figure over the values of a field (curve) or of
// an extra bonus (bonuscurve), and what the next points of a column give (gains).

#include <charconv>
#include <string>

#include "convert/convert.h"
#include "data/column_layout.h"
#include "sheet/chart_series.h"
#include "sheet/curve.h"
#include "sheet/form1.h"
#include "sheet/gains.h"
#include "sheet/probe.h"
#include "toolkit/shown_text.h"
#include "tools/varneth-script/verbs.h"

namespace varneth::script {

namespace {

// A whole number as written in decimal, and nothing else.
template <class T>
std::optional<T> Whole(std::string_view word) {
  T value{};
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars takes a minus sign but no plus sign or leading space, and stops at the first
  // character it can't use. The test of end refuses whatever is left over: "12a" gives nullopt,
  // not 12. A number too large for T sets ec.
  if (ec != std::errc() || end != word.data() + word.size() || word.empty()) return std::nullopt;
  return value;
}

}  // namespace

// Six words are read by position, so the caller must have split off that many. The controls are
// not looked up here: TraceCurve gets their names and indexes, and a reason it returns becomes the
// script error.
Result Curve(const Call& call) {
  const std::optional<int> inputIndex = Whole<int>(call.words[1]);
  const std::optional<int> outputIndex = Whole<int>(call.words[3]);
  if (!inputIndex)
    return ScriptError{"no control " + std::string(call.words[0]) + "(" +
                       std::string(call.words[1]) + ")"};
  if (!outputIndex)
    return ScriptError{"no control " + std::string(call.words[2]) + "(" +
                       std::string(call.words[3]) + ")"};
  const std::optional<std::int64_t> from = Whole<std::int64_t>(call.words[4]);
  const std::optional<std::int64_t> to = Whole<std::int64_t>(call.words[5]);
  if (!from || !to) {
    return ScriptError{
        "curve takes two whole numbers from -9223372036854775808 to "
        "9223372036854775807: " +
        std::string(call.words[4]) + " " + std::string(call.words[5])};
  }
  const sheet::CurveQuestion question{std::string(call.words[0]),
                                      *inputIndex,
                                      std::string(call.words[2]),
                                      *outputIndex,
                                      *from,
                                      *to};
  const std::string input = question.input + "(" + std::to_string(*inputIndex) + ")=";
  const std::string output = " " + question.output + "(" + std::to_string(*outputIndex) + ")=";
  sheet::Probe probe(call.form);
  // Points are printed from inside the callback, so whatever was reported before a refusal stays
  // in the output. A point's messages come out ahead of its value line.
  const std::optional<std::string> refused =
      sheet::TraceCurve(probe, question, [&](const sheet::CurvePoint& point) {
        for (const std::string& message : point.messages) {
          call.out << "Curve MsgBox=" << Escape(message) << '\n';
        }
        call.out << "Curve " << input << point.value << output
                 << Escape(toolkit::ShownText(point.output)) << '\n';
      });
  if (refused) return ScriptError{"curve: " + *refused};
  return std::nullopt;
}

Result BonusCurve(const Call& call) {
  const std::optional<int> bonus = Whole<int>(call.words[0]);
  if (!bonus || *bonus < 0 || *bonus >= data::kColumns * data::kStats)
    return ScriptError{"no extra bonus Label6(" + std::string(call.words[0]) + ")"};
  // Indexes run through the columns in turn, kStats to each, so the quotient is the column and the
  // remainder the slot: if kStats were 6, index 8 would be column 1, slot 2.
  const int column = *bonus / data::kStats;
  const std::optional<int> outputIndex = Whole<int>(call.words[2]);
  const sheet::ChartFigure* figure = nullptr;
  for (const sheet::ChartFigure& f : sheet::ChartFigures()) {
    // An index that did not parse equals no number and so ends in the error below. The match also
    // ties the figure to the bonus's column: with perColumn 3 and slot 1, column 2 accepts only
    // index 7.
    if (f.name == call.words[1] && outputIndex == f.perColumn * column + f.slot) figure = &f;
  }
  if (figure == nullptr) {
    return ScriptError{"not a figure of column " + std::to_string(column) + ": " +
                       std::string(call.words[1]) + "(" + std::string(call.words[2]) + ")"};
  }
  const std::optional<std::int64_t> from = Whole<std::int64_t>(call.words[3]);
  const std::optional<std::int64_t> to = Whole<std::int64_t>(call.words[4]);
  if (!from || !to) {
    return ScriptError{"bonuscurve takes two whole numbers: " + std::string(call.words[3]) + " " +
                       std::string(call.words[4])};
  }
  // Each slot below kStats needs a stepped entry in kChartInputs, since the pointer found here is
  // dereferenced below.
  const sheet::ChartInput* input = nullptr;
  for (const sheet::ChartInput& i : sheet::kChartInputs) {
    if (i.stepped && i.slot == *bonus % data::kStats) input = &i;
  }
  sheet::Probe probe(call.form);
  std::vector<sheet::ChartPoint> points;
  // The points are gathered first and printed only once TraceChart has returned no reason, so a
  // refused curve prints none, unlike Curve, which prints as it goes.
  if (const auto refused = sheet::TraceChart(probe, column, *input, *figure, *from, *to, points)) {
    return ScriptError{"bonuscurve: " + *refused};
  }
  for (const sheet::ChartPoint& point : points) {
    call.out << "Curve Label6(" << *bonus << ")=" << point.value << ' ' << call.words[1] << '('
             << *outputIndex << ")=" << Escape(point.shown) << '\n';
  }
  return std::nullopt;
}

Result Gains(const Call& call) {
  const std::optional<int> c = Whole<int>(call.words[0]);
  // Columns are counted from 0 in the script and from 1 in the answer: gains 0 prints 列1.
  if (!c || *c < 0 || *c >= data::kColumns)
    return ScriptError{"no column " + std::string(call.words[0])};
  sheet::Probe probe(call.form);
  for (const sheet::Gain& gain : sheet::GainsOf(probe, *c)) {
    call.out << "Gains 列" << *c + 1 << ' ' << sheet::GainFieldName(gain.field) << " +" << gain.step
             << " points=" << convert::NumberToText(gain.points);
    // The same k reads gain.figures and kGainFigures, so both must keep one order. In the brackets
    // the whole change comes before the change per point.
    for (std::size_t k = 0; k < gain.figures.size(); ++k) {
      const sheet::GainFigure& figure = gain.figures[k];
      call.out << ' ' << sheet::kGainFigures[k] << '=' << Escape(figure.before) << "→"
               << Escape(figure.after) << '(' << sheet::SignedText(figure.change) << ','
               << sheet::SignedText(figure.perPoint) << ')';
    }
    call.out << '\n';
  }
  return std::nullopt;
}

}  // namespace varneth::script
