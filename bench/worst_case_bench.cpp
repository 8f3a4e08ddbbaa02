// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The worst inputs of the point computation and the recalculation: 10^6, 10^9, 10^15 and
// 10^300 typed (all their digits) into the base level and into STR of column 1, in either
// level mode. Every sum that the rules count runs in closed form, so these cost about what
// a typical click costs.

#include <string>

#include "bench/planner_fixture.h"

namespace varneth::bench {
namespace {

constexpr int kColumn = 1;

// The benchmark's arguments: the level mode (0 "Lv可変", 1 "Lv固定") and the zeros after
// the 1.
void TypeHugeNumber(benchmark::State& state, int slot) {
  const bool fixed = state.range(0) == 1;
  std::string huge(static_cast<std::size_t>(state.range(1)) + 1, '0');
  huge.front() = '1';
  Planner planner;
  sheet::Form1& form = *planner.form;
  MakeTypical(form, kColumn, fixed);
  toolkit::TextBox& field = *form.Text1[7 * kColumn + slot];
  const std::string before = field.Text();
  TimeEach(
      state, [&] { field.SetText(huge); }, [&] { field.SetText(before); });
}
BENCHMARK_CAPTURE(TypeHugeNumber, level, 0)
    ->ArgNames({"fixed", "exponent"})
    ->ArgsProduct({{0, 1}, {6, 9, 15, 300}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TypeHugeNumber, str, 1)
    ->ArgNames({"fixed", "exponent"})
    ->ArgsProduct({{0, 1}, {6, 9, 15, 300}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace varneth::bench
