// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of a headless window (construction and the Load event) in either edition, and
// Save and Load of a character file. The Load alternates between two different files, so
// that every value it assigns changes its control and runs that control's handling.

#include <string>

#include <QDir>

#include "bench/planner_fixture.h"

namespace varneth::bench {
namespace {

void StartUp(benchmark::State& state, sheet::Edition edition) {
  QTemporaryDir folder;
  for (auto _ : state) {
    sheet::Form1 form(edition, folder.path().toStdString());
    form.Load();
    benchmark::DoNotOptimize(form.Text3[0]->Text());
  }
}
BENCHMARK_CAPTURE(StartUp, full, sheet::Edition::Full)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StartUp, compact, sheet::Edition::Compact)->Unit(benchmark::kMicrosecond);

void Save(sheet::Form1& form, const std::string& name) {
  form.Text6->SetText(name);
  form.Command3[0]->UserClick();
}

void SaveCharacterFile(benchmark::State& state) {
  Planner planner;
  sheet::Form1& form = *planner.form;
  for (int c = 0; c < 3; ++c) MakeTypical(form, c);
  for (auto _ : state) Save(form, "bench");
}
BENCHMARK(SaveCharacterFile)->Unit(benchmark::kMicrosecond);

void LoadCharacterFile(benchmark::State& state) {
  Planner planner;
  sheet::Form1& form = *planner.form;
  Save(form, "start");
  for (int c = 0; c < 3; ++c) MakeTypical(form, c);
  Save(form, "typical");
  const std::string files[] = {"start.ary", "typical.ary"};
  int next = 0;
  for (auto _ : state) {
    form.File1->UserPick(files[next]);
    form.Command3[1]->UserClick();
    next = 1 - next;
  }
}
BENCHMARK(LoadCharacterFile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace varneth::bench
