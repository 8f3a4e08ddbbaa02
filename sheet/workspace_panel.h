// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The full edition's workspace panel handlers over Form1: the file browser (drive, folder
// and file lists), the memo pad buttons, and the pocket calculator keys logging into the memo.

#include <string>

namespace varneth::sheet {

class Form1;

// Start-up of the panel: the memo path and the calculator state.
void StartWorkspace(Form1& form);

// The folder File2 lists, the separator, "text.txt" (one separator at a root).
std::string DefaultMemoPath(const Form1& form);

void Drive1Change(Form1& form);
void Dir1Change(Form1& form);
void Dir1Click(Form1& form);
void File2Click(Form1& form);
void Command5Click(Form1& form, int index);
// key code: CalcC1(k) -> k, CalcC2(k) -> 11 + k, CalcC3(k) -> 30 + k
void CalcKeyClick(Form1& form, int keyCode);

}  // namespace varneth::sheet
