// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The names of the steps that undo takes back, as the column menu shows them after
// "元に戻す: ": what a click does ("列1 STR を 1 上げる"), the field typed into ("列1 STR の入力"),
// the list and the entry picked ("列1 職業 → Knight"), and the column commands.

#include <string>

#include "sheet/user_action.h"
#include "toolkit/control.h"

namespace varneth::sheet {

class Form1;

// The step of a click, typing or pick on the control, named after it ran: a text box is
// typed into, a list picked in (its entry as it now stands), anything else clicked.
std::string StepName(const Form1& form, const toolkit::Control& control);
std::string CopyStepName(int toColumn);  // "列 3 へコピー"
inline constexpr const char* kPasteStepName = "共有コードを貼り付け";
inline constexpr const char* kLastSessionStepName = "前回の終了時に戻す";

// Records what a click, typing or pick on the control changed as its step (one run of typing
// when `run` is the field); a Save's own changes join the last step.
void RecordStep(Form1& form, const toolkit::Control& control, const void* run = nullptr);
void RecordAction(Form1& form, const UserAction& action);

}  // namespace varneth::sheet
