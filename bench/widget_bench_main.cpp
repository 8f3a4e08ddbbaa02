// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main() of the benchmarks over real widgets: the programs' own way with large blocks, an
// application on the offscreen platform (unless another is set) with the window's look, then
// Google Benchmark.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include <QApplication>

#include "apps/large_blocks.h"
#include "view/controls/window_look.h"

int main(int argc, char** argv) {
  varneth::apps::MapLargeBlocksApart();
  setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0);
  QApplication app(argc, argv);
  varneth::view::InstallWindowLook();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
