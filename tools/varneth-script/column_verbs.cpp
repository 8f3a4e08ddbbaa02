// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The verbs beyond the classic window: what an action would change, and the column commands.

#include <algorithm>
#include <charconv>
#include <string>
#include <tuple>

#include "data/column_layout.h"
#include "sheet/copy_column.h"
#include "sheet/form1.h"
#include "sheet/last_session.h"
#include "sheet/share_code.h"
#include "sheet/step_names.h"
#include "sheet/what_if.h"
#include "sheet/what_if_words.h"
#include "toolkit/shown_text.h"
#include "tools/varneth-script/verbs.h"

namespace varneth::script {

namespace {

// A column number 0..2 as the word gives it.
std::optional<int> ColumnWord(std::string_view word) {
  int c = -1;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), c);
  // from_chars stops at the first character it cannot use, so "1x" reads as 1 and only the end
  // check turns it down. An empty word fails through ec, and "-1" reads well but falls outside the
  // range.
  if (ec != std::errc() || end != word.data() + word.size() || c < 0 || c >= data::kColumns) {
    return std::nullopt;
  }
  return c;
}

bool ByNameThenIndex(const sheet::WhatIfAnswer::Change& a, const sheet::WhatIfAnswer::Change& b) {
  // The tuples hold references, so they have to be built and compared within this one expression.
  return std::forward_as_tuple(a.now->Name(), a.now->Index()) <
         std::forward_as_tuple(b.now->Name(), b.now->Index());
}

// The action of the line a question verb (`whatif`, `tip`) asks about: a click or a pick, or
// a typed text where `typing` allows it; never on files or folders.
Result AskedAction(const Call& call, std::string_view question, bool typing,
                   sheet::UserAction& action) {
  ParsedLine line;
  if (Result error = ParseLine(call.text, line)) return error;
  // The asked line goes through the same verb table as a script line, so `whatif undo` parses
  // without error and is turned down only here. The same check keeps one question from being
  // nested in another.
  if (line.verb != "click" && line.verb != "pick" && (!typing || line.verb != "type")) {
    return ScriptError{
        std::string(question) +
        (typing ? " takes a click, pick or type line: " : " takes a click or pick line: ") +
        std::string(call.text)};
  }
  if (Result error = ActionOf(Call{call.form, call.out, line.words, line.text, call.answer},
                              line.verb, action))
    return error;
  // This needs the finished action: the verb alone does not tell whether a click or a pick reaches
  // files.
  if (sheet::ActsOnFiles(action)) {
    return ScriptError{std::string(question) +
                       " cannot ask about files or folders: " + std::string(call.text)};
  }
  return std::nullopt;
}

}  // namespace

Result WhatIfLine(const Call& call) {
  sheet::UserAction action;
  if (Result error = AskedAction(call, "whatif", true, action)) return error;
  sheet::WhatIf whatIf(call.form);
  const sheet::WhatIfAnswer& answer = whatIf.Ask(action);
  // A refusal returns before anything is printed, so a refused line leaves only its error.
  if (answer.refused) return ScriptError{*answer.refused};
  for (const std::string& message : answer.messages) {
    call.out << "WhatIf MsgBox=" << Escape(message) << '\n';
  }
  // The answer is const, so a copy is sorted; the order by name and index keeps the output
  // independent of the order in which the changes were found.
  std::vector<sheet::WhatIfAnswer::Change> changes = answer.changes;
  std::sort(changes.begin(), changes.end(), ByNameThenIndex);
  for (const auto& change : changes) {
    const std::string now = toolkit::ShownText(*change.now);
    const std::string then = toolkit::ShownText(*change.then);
    // A control can be listed as changed and still show the same text; such a change prints no
    // line.
    if (now == then) continue;
    call.out << "WhatIf " << change.now->Name() << '(' << change.now->Index() << ")=" << Escape(now)
             << " -> " << Escape(then) << '\n';
  }
  // The outcome is read only after Ask has run the action.
  const sheet::Form1& outcome = whatIf.Outcome();
  if (answer.captionChanges)
    call.out << "WhatIf Caption=" << Escape(outcome.window.Caption()) << '\n';
  if (answer.sizeChanges) {
    call.out << "WhatIf Size=" << outcome.window.OuterHeight() << ' ' << outcome.window.OuterWidth()
             << '\n';
  }
  return std::nullopt;
}

Result Tip(const Call& call) {
  sheet::UserAction action;
  if (Result error = AskedAction(call, "tip", false, action)) return error;
  sheet::WhatIf whatIf(call.form);
  const std::optional<std::vector<std::string>> lines = sheet::WhatIfTip(call.form, whatIf, action);
  // No lines can mean a refused action or merely one without a tip; asking again tells the two
  // apart, and the refusal's own reason wins.
  if (!lines) {
    // Why the action itself cannot be done, if it cannot.
    if (const auto& refused = whatIf.Ask(action).refused) return ScriptError{*refused};
    return ScriptError{"the window shows no what-if for " + std::string(call.text)};
  }
  // An empty list is no error: it prints nothing and the line succeeds.
  for (const std::string& line : *lines) call.out << "Tip=" << Escape(line) << '\n';
  return std::nullopt;
}

Result CopyColumnOf(const Call& call) {
  const std::optional<int> from = ColumnWord(call.words[0]);
  const std::optional<int> to = ColumnWord(call.words[1]);
  // Both words must have parsed before their values are compared. "1 1" is turned down like "0 3",
  // so a column is never copied onto itself.
  if (!from || !to || *from == *to) {
    return ScriptError{"copycolumn takes two different columns 0..2: " +
                       std::string(call.words[0]) + " " + std::string(call.words[1])};
  }
  sheet::CopyColumn(call.form, *from, *to);
  // Recorded after the copy is done, under a name made from the column written to.
  call.form.history.Record(sheet::CopyStepName(*to));
  return std::nullopt;
}

Result Code(const Call& call) {
  const std::optional<int> c = ColumnWord(call.words[0]);
  if (!c) return ScriptError{"no column " + std::string(call.words[0])};
  // Without a code nothing is printed, yet the line still succeeds.
  if (const std::optional<std::string> code = sheet::CopyCode(call.form, *c)) {
    call.out << "Code(" << *c << ")=" << *code << '\n';
  }
  return std::nullopt;
}

Result Paste(const Call& call) {
  const std::optional<int> c = ColumnWord(call.words[0]);
  if (!c) return ScriptError{"no column " + std::string(call.words[0])};
  // The text arrives on one script line, so line breaks in it are written as \r and \n and turned
  // back here.
  sheet::PasteCode(call.form, *c, Unescape(call.text));
  call.form.history.Record(sheet::kPasteStepName);
  return std::nullopt;
}

Result Undo(const Call& call) {
  // Nothing is reported here; a script sees the effect through lines such as `show`.
  call.form.history.Undo();
  return std::nullopt;
}

Result Redo(const Call& call) {
  call.form.history.Redo();
  return std::nullopt;
}

Result KeepSession(const Call& call) {
  // A failed save becomes a ScriptError, which ends the whole run.
  if (!sheet::KeepLastSession(call.form, sheet::LastSessionPath())) {
    return ScriptError{"cannot keep the session"};
  }
  return std::nullopt;
}

Result LastSession(const Call& call) {
  // This must read the same path KeepSession writes, or `lastsession` would not find what
  // `keepsession` kept.
  sheet::RestoreLastSession(call.form, sheet::LastSessionPath());
  return std::nullopt;
}

}  // namespace varneth::script
