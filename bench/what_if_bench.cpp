// What-if, as hovering asks it: what the STR "+" of column 1 would change, and what picking
// another job would; each question after a real click has changed the form (untimed), so
// that the twin has to catch up as it does when the pointer comes back after a click.

#include "bench/planner_fixture.h"
#include "sheet/what_if.h"

namespace varneth::bench {
namespace {

constexpr int kColumn = 1;
constexpr int kStrPlus = 16;  // Command1(16), "+" of STR in column 1
constexpr int kStrMinus = 17;

void WhatIf(benchmark::State& state, bool fixedLevel, const sheet::UserAction& action) {
  Planner planner;
  sheet::Form1& form = *planner.form;
  MakeTypical(form, kColumn, fixedLevel);
  sheet::WhatIf whatIf(form);
  bool up = true;
  TimeEach(
      state, [&] { benchmark::DoNotOptimize(whatIf.Ask(action).changes.size()); },
      [&] {
        form.Command1[up ? kStrPlus : kStrMinus]->UserClick();
        up = !up;
      });
}
BENCHMARK_CAPTURE(WhatIf, plus_variable, false, sheet::ClickOn("Command1", kStrPlus))
    ->Name("WhatIfStrPlus/variable")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WhatIf, plus_fixed, true, sheet::ClickOn("Command1", kStrPlus))
    ->Name("WhatIfStrPlus/fixed")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WhatIf, job, false, sheet::PickIn("Combo1", kColumn, 3))
    ->Name("WhatIfJobPick")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace varneth::bench
