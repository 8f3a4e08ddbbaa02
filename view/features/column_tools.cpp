// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/features/column_tools.h"

#include "view/controls/form_view.h"
#include "view/features/chart_commands.h"
#include "view/features/chart_module.h"
#include "view/features/column_menu.h"
#include "view/features/comparison_tints.h"
#include "view/features/undo_keys.h"
#include "view/features/what_if_tips.h"

namespace varneth::view {

void InstallColumnTools(FormView& view, sheet::Form1& form, QSettings& settings) {
  new WhatIfTips(view, form);
  new UndoKeys(view, form);
  // The tints are made before the menu, which keeps a reference to them, and the chart tools come
  // last because they add themselves to that menu. The tints need no owner here: they pass the
  // view to QObject as parent.
  auto* menu = new ColumnMenu(view, form, *new ComparisonTints(view, form, settings), settings);
  AddChartTools(view, form, settings, *menu, &OpenChartFromModule);
}

}  // namespace varneth::view
