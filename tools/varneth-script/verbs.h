// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The verbs of the line language, one function each: a verb gets the line's words after its
// name and the text after them, acts on the form and prints its answers. The table that
// names them, with the words each takes, is in driver.cpp.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/user_action.h"
#include "tools/varneth-script/driver.h"

namespace varneth::script {

// How the questions of the next line are answered: いいえ unless an `answer` line said はい.
struct Answer {
  bool yes = false;
};

// One line being run: the form it acts on, where its answers go, and the parts of the line
// after its verb.
struct Call {
  sheet::Form1& form;
  std::ostream& out;
  std::vector<std::string_view> words;
  std::string_view text;  // what follows the words: the verb's TEXT, empty when none
  Answer& answer;
};

using Result = std::optional<ScriptError>;

Result Caption(const Call& call);
Result Size(const Call& call);
Result Cat(const Call& call);
Result PickFile(const Call& call);
Result Open(const Call& call);
Result ShowControl(const Call& call);
Result AccessibleName(const Call& call);  // what a screen reader calls the control
Result List(const Call& call);
Result ClickControl(const Call& call);
Result Type(const Call& call);
Result PickPosition(const Call& call);
Result PressKey(const Call& call);
// stops COLUMN: the controls whose text stops the column's recalculation.
Result Stops(const Call& call);
Result WhatIfLine(const Call& call);
// tip LINE: the what-if tooltip the window shows for a click or pick line, line by line.
Result Tip(const Call& call);
Result CopyColumnOf(const Call& call);
Result Code(const Call& call);
Result Paste(const Call& call);
// answer yes|no: the answer to the questions the next line asks.
Result AnswerNext(const Call& call);
// curve INPUT I OUTPUT J FROM TO: what OUTPUT(J) shows for each value typed into INPUT(I).
Result Curve(const Call& call);
// bonuscurve I OUTPUT J FROM TO: what the figure OUTPUT(J) of Label6(I)'s column shows for each
// value its "+" and "-" step the extra bonus Label6(I) to.
Result BonusCurve(const Call& call);
// gains C: what one and ten more of the level and each stat would give in column C.
Result Gains(const Call& call);
// Take back the last change to the builds, or bring back the last one taken back.
Result Undo(const Call& call);
Result Redo(const Call& call);
// The columns kept as closing the window keeps them, and brought back from there.
Result KeepSession(const Call& call);
Result LastSession(const Call& call);

// The action of a click, type or pick line (`verb`) from its words and text.
Result ActionOf(const Call& call, std::string_view verb, sheet::UserAction& action);

}  // namespace varneth::script
