// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/soak/column_tool_checks.h"

#include <algorithm>
#include <charconv>

#include "sheet/copy_column.h"
#include "sheet/form_state.h"
#include "sheet/handlers.h"
#include "sheet/recalc_column.h"
#include "sheet/share_code.h"
#include "tests/soak/control_state.h"
#include "toolkit/state_copy.h"

namespace varneth::soak {

namespace {

constexpr int kRepeatedActions = 12;  // after a copy, on both columns

std::vector<const toolkit::Control*> ConstControls(const sheet::Form1& form) {
  return {form.Controls().All().begin(), form.Controls().All().end()};
}

// The action of a click, pick or type line; none for the other lines and for the lines that
// reach files or folders, which the what-if does not take.
std::optional<sheet::UserAction> ActionOf(std::string_view line) {
  script::ParsedLine parsed;
  // A result that tests true means the line could not be parsed, so there is no action to ask
  // about.
  if (script::ParseLine(line, parsed)) return std::nullopt;
  sheet::UserAction action;
  if (parsed.verb == "click") {
    action.verb = sheet::UserAction::Verb::Click;
  } else if (parsed.verb == "type") {
    action.verb = sheet::UserAction::Verb::Type;
    action.text = script::Unescape(parsed.text);
  } else if (parsed.verb == "pick") {
    action.verb = sheet::UserAction::Verb::Pick;
    std::from_chars(parsed.words[2].data(), parsed.words[2].data() + parsed.words[2].size(),
                    action.position);
  } else {
    return std::nullopt;
  }
  // The words after the verb are name, index and, for a pick, position: "pick Combo2 1 4" gives
  // Combo2, index 1, position 4.
  action.name = std::string(parsed.words[0]);
  std::from_chars(parsed.words[1].data(), parsed.words[1].data() + parsed.words[1].size(),
                  action.index);
  // Comes last because the test is given the finished action, with its name and index filled in.
  if (sheet::ActsOnFiles(action)) return std::nullopt;
  return action;
}

// The controls of column c that differ from column d (the level modes too).
std::vector<std::string> ColumnDifferences(const sheet::Form1& a, int c, const sheet::Form1& b,
                                           int d) {
  // Controls are compared by place, so ColumnControls has to list every column in the same order.
  const std::vector<toolkit::Control*> x = sheet::ColumnControls(a, c);
  const std::vector<toolkit::Control*> y = sheet::ColumnControls(b, d);
  std::vector<std::string> out;
  for (std::size_t k = 0; k < x.size(); ++k) {
    if (!toolkit::SameState(*x[k], *y[k])) {
      out.push_back(NameOf(*x[k]) + " \"" + StateOf(*x[k]) + "\" vs " + NameOf(*y[k]) + " \"" +
                    StateOf(*y[k]) + "\"");
    }
  }
  // The level mode is a variable of the form, not a control, so the loop above cannot see it.
  if (a.LevelFixed[static_cast<std::size_t>(c)] != b.LevelFixed[static_cast<std::size_t>(d)]) {
    out.push_back("LevelFixed");
  }
  return out;
}

// Puts the same prefix before each difference; an empty list adds no failure.
void Report(const std::string& what, const std::vector<std::string>& differences,
            Failures& failures) {
  for (const std::string& difference : differences) failures.push_back(what + ": " + difference);
}

// The line with its control replaced by the one at the same place of the other column.
std::string Moved(const std::string& line, const toolkit::Control& from,
                  const toolkit::Control& to) {
  // The line must contain this head. With from as Text1 index 2 and to as Text1 index 9, "type
  // Text1 2 55" becomes "type Text1 9 55"; the verb and the rest of the line stay as they are.
  const std::string head = " " + from.Name() + " " + std::to_string(from.Index());
  const std::size_t at = line.find(head);
  return line.substr(0, at) + " " + to.Name() + " " + std::to_string(to.Index()) +
         line.substr(at + head.size());
}

}  // namespace

// Members are initialised in the order the class declares them: scratch_ and scratchOut_ have to
// stand before the driver, the control list and the action source that are built from them. The
// action source refers to scratch_, so its lines fit the scratch window and not the live one.
ColumnToolChecks::ColumnToolChecks(const sheet::Form1& form, std::uint64_t seed)
    : form_(form),
      whatIf_(form),
      before_(form.edition, form.workingFolder),
      scratch_(form.edition, form.workingFolder),
      scratchDriver_(scratch_, scratchOut_),
      scratchControls_(ConstControls(scratch_)),
      scratchActions_(scratch_, scratchControls_, seed),
      random_(seed) {
  before_.Load();
  scratch_.Load();
}

void ColumnToolChecks::Before(std::string_view line) {
  line_ = std::string(line);
  const std::optional<sheet::UserAction> action = ActionOf(line);
  // Remembered for After, which does nothing for a line that was not asked about.
  asked_ = action.has_value();
  if (!asked_) return;
  // The snapshot has to be taken before the line runs, since After compares it with the changed
  // form_.
  sheet::CopyFormState(form_, before_);
  const sheet::WhatIfAnswer& answer = whatIf_.Ask(*action);
  predicted_.clear();
  const std::vector<toolkit::Control*>& all = form_.Controls().All();
  for (const auto& change : answer.changes) {
    // Stores places in the registry instead of pointers, because After compares them with places
    // found between two different forms.
    predicted_.push_back(
        static_cast<std::size_t>(std::find(all.begin(), all.end(), change.now) - all.begin()));
  }
}

void ColumnToolChecks::After(Failures& failures) {
  if (!asked_) return;
  const sheet::Form1& twin = whatIf_.Outcome();
  // Compares the outcome itself; the check against predicted_ below tests whether the answer also
  // named the right controls.
  for (const std::size_t i : sheet::DifferingControls(form_, twin)) {
    failures.push_back("what-if: " + NameOf(*form_.Controls().All()[i]) + " became \"" +
                       StateOf(*form_.Controls().All()[i]) + "\", the what-if said \"" +
                       StateOf(*twin.Controls().All()[i]) + "\"");
  }
  if (!sheet::SameVariables(form_, twin)) {
    failures.push_back("what-if: the form-wide variables or the window differ from its answer");
  }
  // The vectors are compared element by element, so a missing control, an extra one or a different
  // order each counts as a failure.
  if (sheet::DifferingControls(before_, form_) != predicted_) {
    failures.push_back("what-if: the answer did not name exactly the controls the line changed");
  }
}

void ColumnToolChecks::Sample(Failures& failures) {
  // Empties the text the scratch driver has written, so it does not pile up from sample to sample.
  scratchOut_.str({});
  CheckCopyColumn(failures);
  CheckCodes(failures);
}

void ColumnToolChecks::CheckCopyColumn(Failures& failures) {
  sheet::CopyFormState(form_, scratch_);
  const int from = static_cast<int>(random_() % 3);
  // The step is 1 or 2 modulo 3, so the target is never the source: from 2 with a step of 2 gives
  // (2 + 2) % 3 = 1.
  const int to = (from + 1 + static_cast<int>(random_() % 2)) % 3;
  sheet::CopyColumn(scratch_, from, to);
  const std::string what = "copycolumn " + std::to_string(from) + " " + std::to_string(to);
  Report(what, ColumnDifferences(scratch_, from, scratch_, to), failures);
  const std::vector<toolkit::Control*> source = sheet::ColumnControls(scratch_, from);
  const std::vector<toolkit::Control*> target = sheet::ColumnControls(scratch_, to);
  // n grows only after a pair of actions has run, so skipped lines don't count towards
  // kRepeatedActions. The loop also ends on the first failure, including one already in the list
  // when it was passed in.
  for (int n = 0; n < kRepeatedActions && failures.empty();) {
    const std::string line = scratchActions_.Next();
    const std::optional<sheet::UserAction> action = ActionOf(line);
    const toolkit::Control* control =
        action ? scratch_.Controls().Find(action->name, action->index) : nullptr;
    const auto at = std::find(source.begin(), source.end(), control);
    // Only actions on the source column are kept. One on the target or outside both has no partner
    // here, and a line without an action leaves a null control that is not found either.
    if (at == source.end()) continue;
    const std::string moved =
        Moved(line, **at, *target[static_cast<std::size_t>(at - source.begin())]);
    // Both lines run before the columns are compared, as they may differ between the two.
    for (const std::string& run : {line, moved}) {
      if (auto error = scratchDriver_.Run(run)) failures.push_back(what + ": " + error->reason);
    }
    Report(what + ", then " + line + " and " + moved,
           ColumnDifferences(scratch_, from, scratch_, to), failures);
    ++n;
  }
}

// Recalculates the column on a copy and compares it with the live one, which stays untouched. This
// overwrites scratch_, so callers must not rely on its earlier content.
bool ColumnToolChecks::Settled(int column) {
  sheet::CopyFormState(form_, scratch_);
  if (!sheet::ColumnComputes(scratch_, column)) return false;
  sheet::RecalcPointsFixed(scratch_, column);
  return ColumnDifferences(form_, column, scratch_, column).empty();
}

void ColumnToolChecks::CheckCodes(Failures& failures) {
  for (int c = 0; c < form_.ColumnCount; ++c) {
    const std::optional<std::string> code = sheet::CopyCode(form_, c);
    // A column without a code, or with nothing selected in Combo1, is left out as a source.
    if (!code || form_.Combo1[c]->ListIndex() < 0) continue;
    const bool settled = Settled(c);
    for (int d = 0; d < form_.ColumnCount; ++d) {
      if (d == c) continue;
      // Copied afresh for each target, which removes the previous paste and what Settled left
      // behind.
      sheet::CopyFormState(form_, scratch_);
      const std::string what = "code of column " + std::to_string(c) + " pasted into column " +
                               std::to_string(d) + " (" + *code + ")";
      if (!sheet::PasteCode(scratch_, d, *code)) {
        failures.push_back(what + ": refused");
        // Nothing was pasted, so comparing the columns would only add misleading failures.
        continue;
      }
      if (!(sheet::ReadBuild(scratch_, d) == sheet::ReadBuild(form_, c))) {
        failures.push_back(what + ": the inputs differ");
      }
      // The inputs must match in any case, but the whole column is compared only when settled:
      // figures that were already out of date in the source need not come back.
      if (settled) Report(what, ColumnDifferences(form_, c, scratch_, d), failures);
    }
  }
}

}  // namespace varneth::soak
