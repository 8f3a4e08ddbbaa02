// The everyday events of one column: the STR "+" click of column 1 (Command1(16): the point
// computation twice, the recalculation twice), one recalculation, a job change.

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
  MakeTypical(form, kColumn);
  if (fixedLevel) form.Option1[2 * kColumn + 1]->UserClick();  // "Lv固定"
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
