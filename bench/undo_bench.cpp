// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Undo, headless: taking back the last step (the STR "+" click of a column, or the pick of
// another job with its lists and weapon slots), the redo that puts it back untimed; and the
// memory that a thousand steps over three full builds keep.

#include <malloc.h>

#include <string>

#include "bench/planner_fixture.h"
#include "sheet/copy_column.h"
#include "sheet/user_action.h"

namespace varneth::bench {
namespace {

constexpr int kColumn = 1;
constexpr int kStrPlus = 16;  // Command1(16), "+" of STR in column 1

void Undo(benchmark::State& state, const sheet::UserAction& action) {
  Planner planner;
  sheet::Form1& form = *planner.form;
  MakeTypical(form, kColumn);
  form.history.Start();
  sheet::Perform(form, action);
  form.history.Record("step");
  TimeEach(
      state, [&] { benchmark::DoNotOptimize(form.history.Undo()); }, [&] { form.history.Redo(); });
}
BENCHMARK_CAPTURE(Undo, click, sheet::ClickOn("Command1", kStrPlus))
    ->Name("UndoStrPlusClick")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Undo, job, sheet::PickIn("Combo1", kColumn, 3))
    ->Name("UndoJobPick")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The heap a thousand steps keep: three typical columns, then clicks, typed stats, job picks,
// check boxes and copied columns in turn, each one step.
void UndoMemory(benchmark::State& state) {
  for (auto _ : state) {
    Planner planner;
    sheet::Form1& form = *planner.form;
    for (int c = 0; c < 3; ++c) MakeTypical(form, c);
    form.history.Start();
    const std::size_t before = mallinfo2().uordblks;
    for (int n = 0; n < 1000; ++n) {
      const int c = n % 3;
      switch (n % 5) {
        case 0: form.Command1[14 * c + 2 + 2 * (n % 6)]->UserClick(); break;
        case 1: form.Text1[7 * c + 1 + n % 6]->SetText(std::to_string(20 + n % 80)); break;
        case 2: form.Combo1[c]->SetListIndex(n % 2 == 0 ? 3 : 7); break;
        case 3: form.Check[4 + n % 20][c]->UserClick(); break;
        case 4: sheet::CopyColumn(form, c, (c + 1) % 3); break;
      }
      form.history.Record("step " + std::to_string(n));
    }
    state.counters["steps"] = static_cast<double>(form.history.UndoCount());
    state.counters["MiB"] = static_cast<double>(mallinfo2().uordblks - before) / (1024 * 1024);
  }
}
BENCHMARK(UndoMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varneth::bench
