// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the benchmarks share: a started headless planner in a temporary working folder, a
// column made into a typical character, and a way to time one action while its undoing
// stays untimed, so that every iteration starts from the same window.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include <QTemporaryDir>

#include "sheet/form1.h"

namespace varneth::bench {

struct Planner {
  explicit Planner(sheet::Edition edition = sheet::Edition::Full)
      : form(std::make_unique<sheet::Form1>(edition, folder.path().toStdString())) {
    form->Load();
  }
  QTemporaryDir folder;
  std::unique_ptr<sheet::Form1> form;
};

// A Knight at job level 10 with a spread of stats, as a player builds one.
inline void MakeTypical(sheet::Form1& form, int column) {
  constexpr int kKnight = 7;
  form.Combo1[column]->SetListIndex(kKnight);
  form.Combo2[column]->SetListIndex(9);
  const char* stats[] = {"50", "30", "40", "10", "30", "10"};
  for (int k = 0; k < 6; ++k) form.Text1[7 * column + 1 + k]->SetText(stats[k]);
  form.Check[4][column]->SetValue(1);
}

// The same character, its level fixed ("Lv固定") or following its stats ("Lv可変").
inline void MakeTypical(sheet::Form1& form, int column, bool fixedLevel) {
  MakeTypical(form, column);
  if (fixedLevel) form.Option1[2 * column + 1]->UserClick();
}

// Times `act` alone in each iteration; `undo` puts the window back untimed. Benchmarks
// that use it are registered with UseManualTime().
template <class Act, class Undo>
void TimeEach(benchmark::State& state, Act act, Undo undo) {
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    act();
    const Clock::time_point end = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    undo();
  }
}

}  // namespace varneth::bench
