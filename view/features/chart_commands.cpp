// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/features/chart_commands.h"

#include <algorithm>

#include <QCoreApplication>
#include <QKeySequence>

#include "view/controls/form_view.h"
#include "view/features/column_menu.h"

namespace varneth::view {

namespace {

// Looks the text up in the ChartWindow context, not the "Varneth" one that Translated uses, so a
// translation has to be entered there.
QString Tr(const char* text) {
  return QCoreApplication::translate("varneth::view::ChartWindow", text);
}

}  // namespace

void AddChartTools(FormView& view, sheet::Form1& form, QSettings& settings, ColumnMenu& menu,
                   ChartOpener open) {
  // Copied into both tools with plain pointers inside, so the view, form and settings must still
  // exist whenever a tool runs.
  auto run = [view = &view, form = &form, settings = &settings, open](ChartTab tab, int column) {
    // A negative column, such as -1, is passed on as column 0.
    open(*view, *form, *settings, tab, std::max(column, 0));
  };
  menu.AddTool(Tr("グラフ"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G),
               [run](int column) { run(ChartTab::Chart, column); });
  menu.AddTool(Tr("次のポイントの効果"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N),
               [run](int column) { run(ChartTab::Gains, column); });
}

}  // namespace varneth::view
