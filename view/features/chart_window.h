// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The chart window beside the planner's: the chart of a figure over an input for the three
// columns, and the table of what the next points give a column, as two tabs. It follows the
// window: a change to any control of the columns (whoever made it) redraws the tab on view
// once the change is done, before the next frame. Its size and place are remembered
// (QSettings), and so are the tab and the chart's choices. It is opened from the column menu
// and by its shortcuts (Ctrl+Shift+G the chart, Ctrl+Shift+N the table of the column).

#include <memory>

#include <QTimer>
#include <QWidget>

#include "view/features/chart_commands.h"

class QSettings;
class QTabWidget;

namespace varneth::sheet {
class Form1;
class Probe;
}  // namespace varneth::sheet

namespace varneth::view {

class ChartPanel;
class ColumnMenu;
class FormView;
class GainsTable;

class ChartWindow final : public QWidget {
 public:
  using Tab = ChartTab;

  ChartWindow(QWidget& owner, sheet::Form1& form, QSettings& settings);
  ~ChartWindow() override;

  // Shows the tab (the table of `column`), raised and with the keyboard focus.
  void Open(Tab tab, int column);

  ChartPanel& Chart() const { return *chart_; }
  GainsTable& Gains() const { return *gains_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void FormChanged();
  void Redraw();
  // The size, place, tab and choices, for the next time the window opens.
  void Remember();

  sheet::Form1& form_;
  QSettings& settings_;
  std::unique_ptr<sheet::Probe> probe_;
  QTabWidget* tabs_ = nullptr;
  ChartPanel* chart_ = nullptr;
  GainsTable* gains_ = nullptr;
  QTimer redraw_;       // once the change in hand is done
  bool stale_ = false;  // the form changed while the window was hidden
};

// The owner's chart window; null until it is first opened.
ChartWindow* ChartWindowOf(const QWidget& owner);

// The two commands in the column menu, opening the chart window linked in; the window is made
// at the first.
void AddChartCommands(FormView& view, sheet::Form1& form, QSettings& settings, ColumnMenu& menu);

}  // namespace varneth::view

// The chart module's one entry (a ChartOpener), found by its name when the module is loaded.
extern "C" Q_DECL_EXPORT void VarnethOpenChart(QWidget& owner, varneth::sheet::Form1& form,
                                               QSettings& settings, varneth::view::ChartTab tab,
                                               int column);
