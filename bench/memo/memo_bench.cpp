// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The memo pad in the real window (offscreen): opening a large memo file with "開く" (its time
// and the memory it takes at its peak), and a caret move and a typed letter in a large memo,
// each with the repaint it causes; and a folder of 100 000 files opened in the memo's folder
// list (Dir1 and File2 show it). The memo is lines of Japanese and ASCII text (one open is of
// ASCII alone); the caret stands in the middle of it.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "sheet/form1.h"
#include "view/controls/form_view.h"
#include "view/controls/window_look.h"
#include "view/features/column_tools.h"

namespace varneth::bench {
namespace {

constexpr std::size_t kMegabyte = 1 << 20;
constexpr int kNew = 0;
constexpr int kOpen = 1;

// A memo's line of mixed Japanese and ASCII (its UTF-16 is 1.5 times its UTF-8), and one of
// ASCII alone (twice): the widget holds UTF-16 beside the memo's UTF-8.
constexpr std::string_view kMixedLine = " 剣士 Lv50 STR 80 AGI 60 攻撃速度 150.25 にょ memo line";
constexpr std::string_view kAsciiLine = " swordsman Lv50 STR 80 AGI 60 speed 150.25 nyo memo line";

// About `bytes` of memo text: numbered lines, CR LF between.
std::string MemoText(std::size_t bytes, std::string_view line = kMixedLine) {
  std::string text;
  text.reserve(bytes + 128);
  for (int number = 0; text.size() < bytes; ++number) {
    if (number > 0) text += "\r\n";
    text += std::to_string(number);
    text += line;
  }
  return text;
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// A line of /proc/self/status ("VmRSS", "VmHWM") in megabytes.
double StatusMegabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field) && line[field.size()] == ':') {
      return std::stod(line.substr(field.size() + 1)) / 1024.0;  // in kB
    }
  }
  throw std::runtime_error("no " + std::string(field) + " in /proc/self/status");
}

// The resident memory an action adds at its peak, over what the process held before it: the
// heap's free pages go back first, so that the action cannot hide in memory freed earlier.
template <class Act>
double PeakGrowthMegabytes(Act act) {
  malloc_trim(0);
  const double before = StatusMegabytes("VmRSS");
  std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
  act();
  return StatusMegabytes("VmHWM") - before;
}

// The full edition in its own folder, shown, with the memo widget at hand.
struct Window {
  Window() : form(std::make_unique<sheet::Form1>(sheet::Edition::Full, Folder())) {
    form->Load();
    view = std::make_unique<view::FormView>(form->Controls(), form->window);
    // What the program adds that every key passes through: undo, the what-if tips, the last
    // action's changes.
    view::InstallColumnTools(*view, *form, settings);
    view->show();
    memo = qobject_cast<QPlainTextEdit*>(view->WidgetOf(*form->Text13));
    QApplication::processEvents();
  }
  std::string Folder() const { return folder.path().toStdString(); }
  // A memo file of the given size in the working folder, picked as the memo path.
  void PickMemoFile(std::size_t bytes, std::string_view line) {
    const QString path = QDir(folder.path()).filePath(QStringLiteral("big.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write big.txt");
    const std::string text = MemoText(bytes, line);
    file.write(text.data(), static_cast<qint64>(text.size()));
    file.close();
    form->MemoPath = path.toStdString();
  }
  void LoadMemo(std::size_t bytes) {
    form->Text13->SetText(MemoText(bytes));
    form->Text13->SetSelection(form->Text13->Text().size() / 2, 0);
    memo->setFocus();
    QApplication::processEvents();
  }

  QTemporaryDir folder;
  QSettings settings{folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
  std::unique_ptr<sheet::Form1> form;
  std::unique_ptr<view::FormView> view;
  QPlainTextEdit* memo = nullptr;
};

template <class Act>
double Seconds(Act act) {
  const auto start = std::chrono::steady_clock::now();
  act();
  QApplication::processEvents();  // the repaint the action asked for
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Opened into an empty memo with "開く" and painted; the counter is the largest peak growth
// of the process over an open, as a multiple of the file's size.
void OpenMemo(benchmark::State& state, std::string_view line) {
  const std::size_t bytes = static_cast<std::size_t>(state.range(0)) * kMegabyte;
  Window window;
  window.PickMemoFile(bytes, line);
  double peak = 0;
  for (auto _ : state) {
    double seconds = 0;
    peak = std::max(peak, PeakGrowthMegabytes([&] {
                      seconds = Seconds([&] { window.form->Command5[kOpen]->UserClick(); });
                    }));
    state.SetIterationTime(seconds);
    window.form->Command5[kNew]->UserClick();
    window.form->MemoPath = window.Folder() + "/big.txt";
    QApplication::processEvents();
  }
  state.counters["peak_x"] = peak * kMegabyte / static_cast<double>(bytes);
}

void OpenMemoFile(benchmark::State& state) { OpenMemo(state, kMixedLine); }
BENCHMARK(OpenMemoFile)->Arg(2)->Arg(20)->Arg(50)->UseManualTime()->Unit(benchmark::kMillisecond);

void OpenAsciiMemoFile(benchmark::State& state) { OpenMemo(state, kAsciiLine); }
BENCHMARK(OpenAsciiMemoFile)->Arg(50)->UseManualTime()->Unit(benchmark::kMillisecond);

void MoveCaret(benchmark::State& state) {
  Window window;
  window.LoadMemo(static_cast<std::size_t>(state.range(0)) * kMegabyte);
  bool right = true;
  for (auto _ : state) {
    const Qt::Key key = right ? Qt::Key_Right : Qt::Key_Left;
    state.SetIterationTime(Seconds([&] { QTest::keyClick(window.memo, key); }));
    right = !right;
  }
}
BENCHMARK(MoveCaret)->Arg(2)->Arg(20)->UseManualTime()->Unit(benchmark::kMillisecond);

void TypeLetter(benchmark::State& state) {
  Window window;
  window.LoadMemo(static_cast<std::size_t>(state.range(0)) * kMegabyte);
  for (auto _ : state) {
    state.SetIterationTime(Seconds([&] { QTest::keyClick(window.memo, Qt::Key_A); }));
    QTest::keyClick(window.memo, Qt::Key_Backspace);
    QApplication::processEvents();
  }
}
BENCHMARK(TypeLetter)->Arg(2)->Arg(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// Opened as a double click opens it (Dir1's Change moves File2 there), and painted; then back
// to the working folder, untimed.
void OpenLargeFolder(benchmark::State& state) {
  Window window;
  const QString large = QDir(window.folder.path()).filePath(QStringLiteral("large"));
  QDir().mkdir(large);
  for (int n = 1; n <= 100000; ++n) {
    QFile(large + QStringLiteral("/char%1.ary").arg(n, 6, 10, QLatin1Char('0')))
        .open(QIODevice::WriteOnly);
  }
  const std::string path = large.toStdString();
  for (auto _ : state) {
    state.SetIterationTime(Seconds([&] { window.form->Dir1->SetPath(path); }));
    window.form->Dir1->SetPath(window.Folder());
    QApplication::processEvents();
  }
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(OpenLargeFolder)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varneth::bench
