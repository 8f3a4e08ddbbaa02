/*
 * Equips a form view with what-if tips, then with a column menu that is handed the comparison
 * tints built for it.
 */
#include "toolkit/qt/column_tools.h"

#include "toolkit/qt/column_menu.h"
#include "toolkit/qt/comparison_tints.h"
#include "toolkit/qt/form_view.h"
#include "toolkit/qt/what_if_tips.h"

namespace varneth::view {

void InstallColumnTools(FormView& view, sheet::Form1& form, QSettings& settings) {
  new WhatIfTips(view, form);
  new ColumnMenu(view, form, *new ComparisonTints(view, form, settings), settings);
}

}  // namespace varneth::view
