// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The everyday events of one column: the STR "+" click of column 1 (Command1(16): the point
// computations and every recalculation they set off), one recalculation that repeats the one
// before and one after a change, a job change.

#include "bench/planner_fixture.h"
#include "sheet/recalc_column.h"

namespace varneth::bench {
namespace {

constexpr int kColumn = 1;
constexpr int kStrPlus = 16;  // Command1(16), "+" of STR in column 1
constexpr int kStrMinus = 17;

void StrPlusClick(benchmark::State& state, bool fixedLevel) {
  Planner planner;
  sheet::Form1& form = *planner.form;
  MakeTypical(form, kColumn, fixedLevel);
  TimeEach(
      state, [&] { form.Command1[kStrPlus]->UserClick(); },
      [&] { form.Command1[kStrMinus]->UserClick(); });
}
BENCHMARK_CAPTURE(StrPlusClick, variable, false)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StrPlusClick, fixed, true)->UseManualTime()->Unit(benchmark::kMicrosecond);

void RecalcColumn(benchmark::State& state) {
  Planner planner;
  sheet::Form1& form = *planner.form;
  MakeTypical(form, kColumn);
  for (auto _ : state) sheet::RecalcColumn(form, kColumn);
}
BENCHMARK(RecalcColumn)->Unit(benchmark::kMicrosecond);

// One recalculation after STR changed (typed, and the points followed, while the
// recalculation was held, untimed): a pass that computes and shows new figures, where the
// one above repeats the pass before it.
void RecalcColumnAfterAChange(benchmark::State& state) {
  Planner planner;
  sheet::Form1& form = *planner.form;
  MakeTypical(form, kColumn);
  toolkit::TextBox& str = *form.Text1[7 * kColumn + 1];
  bool raised = false;
  const auto change = [&] {
    form.RecalcEnabled = false;
    str.SetText((raised = !raised) ? "51" : "50");
    form.RecalcEnabled = true;
  };
  change();
  TimeEach(
      state, [&] { sheet::RecalcColumn(form, kColumn); }, change);
}
BENCHMARK(RecalcColumnAfterAChange)->UseManualTime()->Unit(benchmark::kMicrosecond);

void JobChange(benchmark::State& state) {
  constexpr int kKnight = 7;
  constexpr int kArcher = 3;
  Planner planner;
  sheet::Form1& form = *planner.form;
  MakeTypical(form, kColumn);
  // From a Knight to an Archer and back: each pick is a whole job selection.
  int job = kArcher;
  for (auto _ : state) {
    form.Combo1[kColumn]->SetListIndex(job);
    job = job == kArcher ? kKnight : kArcher;
  }
}
BENCHMARK(JobChange)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace varneth::bench
