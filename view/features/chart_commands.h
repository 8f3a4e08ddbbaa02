// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The chart window's two commands in the column menu, with their shortcuts on the view, and
// the call that opens the window. The window itself may be linked in (the tests) or come from
// the chart module, loaded when the chart first opens (the programs: chart_module.h).

class QSettings;
class QWidget;

namespace varneth::sheet {
class Form1;
}  // namespace varneth::sheet

namespace varneth::view {

class ColumnMenu;
class FormView;

enum class ChartTab { Chart, Gains };

// Shows the tab (the table of `column`) of the owner's chart window, made at the first call.
using ChartOpener = void (*)(QWidget& owner, sheet::Form1& form, QSettings& settings, ChartTab tab,
                             int column);

void AddChartTools(FormView& view, sheet::Form1& form, QSettings& settings, ColumnMenu& menu,
                   ChartOpener open);

}  // namespace varneth::view
