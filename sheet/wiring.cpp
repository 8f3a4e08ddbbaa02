// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Connects every control array's events to its handler; each handler receives the index of
// the element that raised the event, as the window's control arrays deliver it.

#include "calc/checks.h"
#include "data/column_layout.h"
#include "sheet/calculator_keys.h"
#include "sheet/form1.h"
#include "sheet/handlers.h"
#include "sheet/recalc_column.h"
#include "sheet/save_load.h"
#include "sheet/workspace_panel.h"

namespace varneth::sheet {

namespace {

using IndexHandler = std::function<void(int)>;

// Each element stores its own copy of the handler and its index, both taken now, so callers may
// pass a temporary lambda.
template <class T>
void OnClick(ControlArray<T>& array, const IndexHandler& handler) {
  for (T* element : array) {
    // An index without a control has a null entry.
    if (element == nullptr) continue;
    element->onClick = [handler, i = element->Index()] { handler(i); };
  }
}

template <class T>
void OnChange(ControlArray<T>& array, const IndexHandler& handler) {
  for (T* element : array) {
    if (element == nullptr) continue;
    // Assigning replaces an earlier change handler instead of adding a second one.
    element->onChange = [handler, i = element->Index()] { handler(i); };
  }
}

// The lambdas hold the form by reference, so it must outlive the events of its controls.
void WirePanel(Form1& f) {
  f.Drive1->onChange = [&f] { Drive1Change(f); };
  f.Dir1->onChange = [&f] { Dir1Change(f); };
  f.Dir1->onClick = [&f] { Dir1Click(f); };
  f.File2->onClick = [&f] { File2Click(f); };
  OnClick(f.Command5, [&f](int i) { Command5Click(f, i); });
  OnClick(f.CalcC1, [&f](int i) { CalcKeyClick(f, i); });
  // The three key arrays share one range of key codes: CalcC1 passes its index as it is, while
  // "+", index 1 here, becomes kFirstOperatorKey + 1.
  OnClick(f.CalcC2, [&f](int i) { CalcKeyClick(f, workspace::kFirstOperatorKey + i); });
  OnClick(f.CalcC3, [&f](int i) { CalcKeyClick(f, workspace::kClearAllKey + i); });
  WireCalculatorKeys(f);
}

}  // namespace

// Call this after the window is built: Command3 is dereferenced directly, and null entries
// elsewhere are skipped without a handler.
void WireEvents(Form1& f) {
  // Fits arrays with one element per column, where the index is the column.
  const IndexHandler recalc = [&f](int c) { RecalcColumn(f, c); };
  OnClick(f.Combo1, [&f](int c) { JobSelection(f, c); });
  OnClick(f.Combo2, [&f](int c) { JobLevelSelection(f, c); });
  for (auto* list : {&f.Combo3, &f.Combo4, &f.Combo5, &f.Combo6, &f.Combo9}) OnClick(*list, recalc);
  // Stops before kMagicMode, whose check boxes get their own handler next.
  for (std::size_t n = 1; n < calc::kMagicMode; ++n) OnClick(f.Check[n], recalc);
  OnClick(f.Check[calc::kMagicMode], [&f](int c) { Check32Click(f, c); });
  OnClick(f.Command4, [&f](int c) { ColumnReset(f, c); });
  for (auto* field : {&f.Text10, &f.Text11, &f.Text19, &f.Text20, &f.Text21, &f.Text22}) {
    OnChange(*field, recalc);
  }
  OnChange(f.Text1, [&f](int i) { Text1Change(f, i); });
  OnClick(f.Command1, [&f](int i) { Command1Click(f, i); });
  OnClick(f.Option1, [&f](int i) { Option1Click(f, i); });
  OnClick(f.Command2, [&f](int i) { Command2Click(f, i); });
  // The column of a speed potion button: the smallest n with i < 4n, less one.
  OnClick(f.Option2, [&f](int i) { RecalcColumn(f, i / data::kSpeedPotions); });
  // Both Title labels do the same, so the index is dropped.
  OnClick(f.Title, [&f](int) { LayoutCycle(f); });
  f.Command3[0]->onClick = [&f] { SaveCharacterFile(f); };
  f.Command3[1]->onClick = [&f] { LoadCharacterFile(f); };
  // The panel's controls belong to the full edition alone.
  if (TraitsOf(f.edition).workspacePanel) WirePanel(f);
}

}  // namespace varneth::sheet
