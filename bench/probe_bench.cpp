// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Many what-ifs over one state, as the chart and the gains table ask them: a curve of 100
// points (STR of column 1 from 1 to 100, the damage read at each) and the gains table of
// that column, each over the typical Knight with the probe's twin made once beforehand.

#include "bench/planner_fixture.h"
#include "sheet/curve.h"
#include "sheet/gains.h"
#include "sheet/probe.h"

namespace varneth::bench {
namespace {

constexpr int kColumn = 1;

void Curve(benchmark::State& state, bool fixedLevel) {
  Planner planner;
  sheet::Form1& form = *planner.form;
  MakeTypical(form, kColumn, fixedLevel);
  sheet::Probe probe(form);
  const sheet::CurveQuestion question{"Text1", 7 * kColumn + 1, "Text9", kColumn, 1, 100};
  for (auto _ : state) {
    std::size_t shown = 0;
    sheet::TraceCurve(probe, question, [&shown](const sheet::CurvePoint& point) {
      shown += point.output.Name().size();
    });
    benchmark::DoNotOptimize(shown);
  }
}
BENCHMARK_CAPTURE(Curve, variable, false)->Name("Curve100/variable")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Curve, fixed, true)->Name("Curve100/fixed")->Unit(benchmark::kMicrosecond);

void Gains(benchmark::State& state) {
  Planner planner;
  sheet::Form1& form = *planner.form;
  MakeTypical(form, kColumn);
  sheet::Probe probe(form);
  for (auto _ : state) benchmark::DoNotOptimize(sheet::GainsOf(probe, kColumn).size());
}
BENCHMARK(Gains)->Name("GainsTable")->Unit(benchmark::kMicrosecond);

// The twin itself, made once for a probe's whole life.
void ProbeMade(benchmark::State& state) {
  Planner planner;
  for (auto _ : state) {
    sheet::Probe probe(*planner.form);
    probe.Follow();
    benchmark::DoNotOptimize(&probe);
  }
}
BENCHMARK(ProbeMade)->Name("ProbeMade")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace varneth::bench
