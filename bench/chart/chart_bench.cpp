// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart window in the real widgets (offscreen), over three Knights of different builds:
// opened and painted the first time (the damage over STR, 1 to 99, for the three columns),
// and redrawn and painted after a click on a column's STR "+" in the planner's window; and
// the table of the next points redrawn after the same click.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include <QApplication>
#include <QChartView>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "sheet/form1.h"
#include "view/controls/form_view.h"
#include "view/features/chart_window.h"

namespace varneth::bench {
namespace {

struct Planner {
  Planner() : form(std::make_unique<sheet::Form1>(sheet::Edition::Full, Folder())) {
    form->Load();
    for (int c = 0; c < data::kColumns; ++c) {
      form->Combo1[static_cast<std::size_t>(c)]->SetListIndex(7);
      form->Combo2[static_cast<std::size_t>(c)]->SetListIndex(9);
      form->Combo4[static_cast<std::size_t>(c)]->SetListIndex(4);
      form->Text1[static_cast<std::size_t>(7 * c + 1)]->SetText(std::to_string(30 + 10 * c));
      form->Text1[static_cast<std::size_t>(7 * c + 2)]->SetText("30");
    }
    view = std::make_unique<view::FormView>(form->Controls(), form->window);
    view->show();
    QApplication::processEvents();
  }
  ~Planner() { view.reset(); }
  std::string Folder() const { return folder.path().toStdString(); }

  QTemporaryDir folder;
  QSettings settings{folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
  std::unique_ptr<sheet::Form1> form;
  std::unique_ptr<view::FormView> view;
};

// The window's picture made now, not at the next turn of the event loop.
void Paint(view::ChartWindow& window) {
  QApplication::processEvents();
  for (QChartView* chart : window.findChildren<QChartView*>()) chart->viewport()->repaint();
  for (QTableWidget* table : window.findChildren<QTableWidget*>()) table->viewport()->repaint();
}

template <class Act>
double Seconds(Act act) {
  const auto start = std::chrono::steady_clock::now();
  act();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void ChartOpened(benchmark::State& state) {
  Planner planner;
  for (auto _ : state) {
    view::ChartWindow* window = nullptr;
    state.SetIterationTime(Seconds([&] {
      window = new view::ChartWindow(*planner.view, *planner.form, planner.settings);
      window->Open(view::ChartWindow::Tab::Chart, 0);
      Paint(*window);
    }));
    delete window;
    QApplication::processEvents();
  }
}
BENCHMARK(ChartOpened)->UseManualTime()->Unit(benchmark::kMillisecond);

// The STR "+" and "-" of column 1 in turn, clicked in the window, then the picture.
void RedrawnAfterAClick(benchmark::State& state) {
  Planner planner;
  auto* window = new view::ChartWindow(*planner.view, *planner.form, planner.settings);
  const auto tab = static_cast<view::ChartWindow::Tab>(state.range(0));
  window->Open(tab, 0);
  Paint(*window);
  bool plus = true;
  for (auto _ : state) {
    QWidget* button = planner.view->WidgetOf(*planner.form->Command1[plus ? 2 : 3]);
    state.SetIterationTime(Seconds([&] {
      QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
      Paint(*window);
    }));
    plus = !plus;
  }
}
BENCHMARK(RedrawnAfterAClick)
    ->ArgName("gains")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varneth::bench
