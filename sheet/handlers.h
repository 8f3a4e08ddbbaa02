// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The event handlers of the character sheet over Form1. Each takes the index of the element
// that raised the event (or the column), as the window's control arrays deliver it.

namespace varneth::sheet {

class Form1;

// Connects every control's events to its handler.
void WireEvents(Form1& form);

// Start-up's steps after the window is built (the Load event).
void StartUp(Form1& form);
// The Click of Command4(c): brings column c back to its start-up state.
void ColumnReset(Form1& form, int column);

// The Click of Combo1(c) and Combo2(c).
void BuildWeaponLists(Form1& form, int column);
void JobSelection(Form1& form, int column);
void JobLevelSelection(Form1& form, int column);

// Base level and stat points.
void RecalcPointsFixed(Form1& form, int column);
void RecalcPointsVariable(Form1& form, int column);
// The base level that "Lv可変" shows for the column's stats as they stand.
double VariableLevel(const Form1& form, int column);
void Text1Change(Form1& form, int index);
void Command1Click(Form1& form, int index);
void Option1Click(Form1& form, int index);
void Command2Click(Form1& form, int index);

// The Click of Check32(c): relabels the target block, then recalculates.
void Check32Click(Form1& form, int column);

// The Click of either Title label: steps the window through its sizes.
void LayoutCycle(Form1& form);

}  // namespace varneth::sheet
