// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What-if, as hovering asks it: what the STR "+" of column 1 would change, and what picking
// another job would; each question after a real click has changed the form (untimed), so
// that the twin has to catch up as it does when the pointer comes back after a click; and the
// same questions as the tooltip asks them, with its lines in the player's words.

#include "bench/planner_fixture.h"
#include "sheet/what_if.h"
#include "sheet/what_if_words.h"

namespace varneth::bench {
namespace {

constexpr int kColumn = 1;
constexpr int kStrPlus = 16;  // Command1(16), "+" of STR in column 1
constexpr int kStrMinus = 17;

// The question alone (`tip` false), or the tooltip's lines with it.
void WhatIf(benchmark::State& state, bool fixedLevel, const sheet::UserAction& action,
            bool tip = false) {
  Planner planner;
  sheet::Form1& form = *planner.form;
  MakeTypical(form, kColumn, fixedLevel);
  sheet::WhatIf whatIf(form);
  bool up = true;
  TimeEach(
      state,
      [&] {
        if (tip) {
          benchmark::DoNotOptimize(sheet::WhatIfTip(form, whatIf, action));
        } else {
          benchmark::DoNotOptimize(whatIf.Ask(action).changes.size());
        }
      },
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
BENCHMARK_CAPTURE(WhatIf, tip_plus, false, sheet::ClickOn("Command1", kStrPlus), true)
    ->Name("WhatIfTipStrPlus/variable")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WhatIf, tip_job, false, sheet::PickIn("Combo1", kColumn, 3), true)
    ->Name("WhatIfTipJobPick")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace varneth::bench
