// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/gains.h"

#include <algorithm>

#include "calc/points.h"
#include "convert/convert.h"
#include "data/column_layout.h"
#include "sheet/form1.h"
#include "sheet/output_figures.h"
#include "sheet/probe.h"
#include "sheet/what_if_words.h"

namespace varneth::sheet {

namespace {

using data::kLevelAndStats;

// kGainFigures: the level and the points left in Text1 and Text2, then every output figure.
constexpr std::size_t kLeadingFields = 2;
static_assert(kGainFigures.size() == kLeadingFields + kOutputFigures.size());

const std::string& Shown(const Form1& form, int c, std::size_t figure) {
  if (figure == 0) return data::InColumn(form.Text1, kLevelAndStats, c, 0)->Text();
  if (figure == 1) return form.Text2[c]->Text();
  return FieldOf(form, kOutputFigures[figure - kLeadingFields], c).Text();
}

bool LowerIsBetter(std::size_t figure) {
  return figure >= kLeadingFields && kOutputFigures[figure - kLeadingFields].lowerIsBetter;
}

double FieldNumber(const Form1& form, int c, int field) {
  return data::InColumn(form.Text1, kLevelAndStats, c, field)->Numbers().leading;
}

// None where either text is no number; 0 where they are the same number.
std::optional<double> Change(const std::string& before, const std::string& after) {
  if (std::optional<double> difference = DifferenceOf(before, after)) return difference;
  const std::optional<double> a = convert::StrictNumber(before);
  const std::optional<double> b = convert::StrictNumber(after);
  if (a && b && *a == *b) return 0.0;
  return std::nullopt;
}

// A step is the field's "+" pressed `step` times; the level's first press in "Lv可変" only
// fixes it at the level the stats need, so there it takes one press more.
std::vector<UserAction> StepActions(int c, int field, bool levelFixed, int step) {
  const int presses = step + (field == 0 && !levelFixed ? 1 : 0);
  return std::vector<UserAction>(
      static_cast<std::size_t>(presses),
      ClickOn("Command1", data::kLevelAndStatButtons * c + data::kButtonsPerField * field));
}

// What the step spends: the stat's price, or for the level the negative of what it grants.
double PointsOf(int field, double from, double to) {
  if (field == 0) return calc::PointsGranted(from) - calc::PointsGranted(to);
  return calc::PointsSpent(to) - calc::PointsSpent(from);
}

}  // namespace

std::string_view GainFieldName(int field) { return data::kLevelAndStatNames[field]; }

std::string SignedText(const std::optional<double>& change) {
  if (!change) return "-";
  const std::string text = convert::NumberToText(*change);
  return *change > 0 ? "+" + text : text;
}

std::vector<Gain> GainsOf(Probe& probe, int column) {
  probe.Follow();
  const Form1& twin = probe.Outcome();
  // What the twin shows now is the form's state, until the first step runs.
  std::array<std::string, kGainFigures.size()> now;
  for (std::size_t k = 0; k < now.size(); ++k) now[k] = Shown(twin, column, k);
  std::array<double, kLevelAndStats> numbers{};
  for (int field = 0; field < kLevelAndStats; ++field) {
    numbers[static_cast<std::size_t>(field)] = FieldNumber(twin, column, field);
  }
  const bool levelFixed = twin.LevelFixed[static_cast<std::size_t>(column)] != 0;
  std::vector<Gain> gains;
  for (int field = 0; field < kLevelAndStats; ++field) {
    const double number = numbers[static_cast<std::size_t>(field)];
    for (const int step : kGainSteps) {
      probe.Try(StepActions(column, field, levelFixed, step));
      Gain gain;
      gain.field = field;
      gain.step = step;
      gain.points = PointsOf(field, number, FieldNumber(twin, column, field));
      for (std::size_t k = 0; k < now.size(); ++k) {
        GainFigure& figure = gain.figures[k];
        figure.before = now[k];
        figure.after = Shown(twin, column, k);
        figure.change = Change(figure.before, figure.after);
        if (figure.change && gain.points > 0) figure.perPoint = *figure.change / gain.points;
      }
      gains.push_back(std::move(gain));
    }
  }
  return gains;
}

std::vector<std::size_t> RankGains(const std::vector<Gain>& gains, std::size_t figure) {
  std::vector<std::size_t> order(gains.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  const double sign = LowerIsBetter(figure) ? -1.0 : 1.0;
  auto key = [&](std::size_t i) { return gains[i].figures[figure].perPoint; };
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const std::optional<double> x = key(a);
    const std::optional<double> y = key(b);
    if (!x || !y) return x.has_value() && !y.has_value();
    return sign * *x > sign * *y;
  });
  return order;
}

}  // namespace varneth::sheet
