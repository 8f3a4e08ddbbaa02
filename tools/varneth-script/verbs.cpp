// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/varneth-script/verbs.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "convert/convert.h"
#include "data/column_layout.h"
#include "fileio/read_file.h"
#include "sheet/accessible_names.h"
#include "sheet/form1.h"
#include "sheet/step_names.h"
#include "sheet/stopped_column.h"
#include "toolkit/shown_name.h"
#include "toolkit/shown_text.h"
#include "workspace/memo_file.h"

namespace varneth::script {

namespace {

using toolkit::Control;
using toolkit::Kind;

// Returns nullopt, rather than 0, for a word that is empty, too large for an int or followed by
// anything else, so a mistyped index cannot reach control 0.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// The control a `NAME INDEX` verb names (its first two words) with its "Name(index)" label.
struct Target {
  Control* control = nullptr;
  std::string label;
};

// A malformed index and an unknown control end in the same error, with the label left as it was.
// The label is made from the control found, not from the words typed, so an index written 03 is
// answered as 3.
Result Resolve(const Call& call, Target& target) {
  const std::optional<int> index = ParseInt(call.words[1]);
  target.control = index ? call.form.Controls().Find(std::string(call.words[0]), *index) : nullptr;
  if (target.control == nullptr) {
    return ScriptError{"no control " + std::string(call.words[0]) + "(" +
                       std::string(call.words[1]) + ")"};
  }
  target.label =
      target.control->Name() + "(" + convert::NumberToText(target.control->Index()) + ")";
  return std::nullopt;
}

// "\\xff" as the lists show it, "\\xFF".
std::string UpperHexEscapes(std::string text) {
  // The bound on at makes sure two characters follow the backslash and x before they are read; a
  // cut-off "\xe" at the end stops the loop. Only a to f change: "\xe3" becomes "\xE3", and the x
  // stays small.
  for (std::size_t at = text.find("\\x"); at != std::string::npos && at + 3 < text.size();
       at = text.find("\\x", at + 2)) {
    for (std::size_t k = at + 2; k < at + 4; ++k) {
      if (text[k] >= 'a' && text[k] <= 'f') text[k] = static_cast<char>(text[k] - 'a' + 'A');
    }
  }
  return text;
}

// The verbs that name a control without an index.
Control* Unindexed(const Call& call) {
  // The line has no index word, so 0 is looked up; callers must test for null.
  return call.form.Controls().Find(std::string(call.words[0]), 0);
}

}  // namespace

// Fills in the action without performing it. Any verb other than click and type is taken as a
// pick, which needs a third word. After an error the action may be partly filled and must not be
// used.
Result ActionOf(const Call& call, std::string_view verb, sheet::UserAction& action) {
  Target t;
  if (Result error = Resolve(call, t)) return error;
  action.name = t.control->Name();
  action.index = t.control->Index();
  if (verb == "click") {
    action.verb = sheet::UserAction::Verb::Click;
  } else if (verb == "type") {
    action.verb = sheet::UserAction::Verb::Type;
    action.text = Unescape(call.text);
  } else {
    action.verb = sheet::UserAction::Verb::Pick;
    const std::optional<int> position = ParseInt(call.words[2]);
    if (!position)
      return ScriptError{"cannot pick " + std::string(call.words[2]) + " in " + t.label};
    action.position = *position;
  }
  return std::nullopt;
}

Result Caption(const Call& call) {
  call.out << "Caption=" << Escape(call.form.window.Caption()) << '\n';
  return std::nullopt;
}

Result Size(const Call& call) {
  // Height is printed before width.
  call.out << "Size=" << convert::NumberToText(call.form.window.OuterHeight()) << ' '
           << convert::NumberToText(call.form.window.OuterWidth()) << '\n';
  return std::nullopt;
}

Result Cat(const Call& call) {
  // Through the program's one reader: a FIFO or a device in the folder cannot hang a script.
  const std::string name(call.text);
  // A name that starts with a slash is used as it is, any other is taken from workingFolder: with
  // the folder /a, notes.txt is read from /a/notes.txt. Unlike in PickFile and Open, the text is
  // not unescaped, and the answer repeats it as typed.
  const fileio::ReadResult read =
      fileio::ReadWholeFile(name.starts_with('/') ? name : call.form.workingFolder + "/" + name,
                            workspace::kMemoFileBound);
  if (read.error != fileio::ReadError::None) {
    return ScriptError{"cannot read " + std::string(call.text)};
  }
  call.out << call.text << '=' << Escape(read.bytes) << '\n';
  return std::nullopt;
}

Result PickFile(const Call& call) {
  Control* c = Unindexed(call);
  if (c == nullptr) return ScriptError{"no control " + std::string(call.words[0])};
  // The kind must be tested before the cast below, which checks nothing itself.
  if (c->GetKind() != Kind::FileList) return ScriptError{"not a file list: " + c->Name()};
  auto& list = *static_cast<toolkit::FileList*>(c);
  const std::string file = Unescape(call.text);
  // The name as the list shows it (a shown byte's hex digits in either case), or its very
  // bytes.
  const std::string shownForm = UpperHexEscapes(file);
  // Uppercasing touches only the copy compared with the shown names; file keeps its own letters
  // for the second try, when no shown name matches. Where two items show the same name, the first
  // in the list is picked.
  const auto shown =
      std::find_if(list.Items().begin(), list.Items().end(),
                   [&](std::string_view item) { return toolkit::ShownName(item) == shownForm; });
  if (!list.UserPick(shown == list.Items().end() ? file : std::string(*shown))) {
    return ScriptError{"no file " + file + " in " + c->Name()};
  }
  return std::nullopt;
}

Result Open(const Call& call) {
  Control* c = Unindexed(call);
  if (c == nullptr) return ScriptError{"no control " + std::string(call.words[0])};
  if (c->GetKind() != Kind::DirList) return ScriptError{"not a folder list: " + c->Name()};
  const std::string path = Unescape(call.text);
  if (!static_cast<toolkit::DirList*>(c)->SetPath(path)) {
    return ScriptError{"cannot open folder " + path};
  }
  return std::nullopt;
}

Result ShowControl(const Call& call) {
  Target t;
  if (Result error = Resolve(call, t)) return error;
  const Kind kind = t.control->GetKind();
  if (kind == Kind::Frame || kind == Kind::Line) return ScriptError{"nothing to show: " + t.label};
  call.out << t.label << '=' << Escape(toolkit::ShownText(*t.control)) << '\n';
  return std::nullopt;
}

Result AccessibleName(const Call& call) {
  Target t;
  if (Result error = Resolve(call, t)) return error;
  call.out << t.label << '=' << Escape(sheet::AccessibleName(call.form.Controls(), *t.control))
           << '\n';
  return std::nullopt;
}

Result List(const Call& call) {
  Target t;
  if (Result error = Resolve(call, t)) return error;
  const std::optional<std::vector<std::string_view>> entries = toolkit::EntriesOf(*t.control);
  // A control that is no list is an error, but an empty list is not: it succeeds and prints
  // nothing.
  if (!entries) return ScriptError{"not a list: " + t.label};
  for (std::size_t k = 0; k < entries->size(); ++k) {
    call.out << t.label << '[' << convert::NumberToText(static_cast<double>(k))
             << "]=" << Escape(toolkit::ShownName((*entries)[k])) << '\n';
  }
  return std::nullopt;
}

namespace {

Result Act(const Call& call, std::string_view verb) {
  sheet::UserAction action;
  if (Result error = ActionOf(call, verb, action)) return error;
  // A reason returned by Perform ends the line before RecordAction, so a refused action is not
  // recorded.
  if (auto reason = sheet::Perform(call.form, action)) return ScriptError{std::move(*reason)};
  sheet::RecordAction(call.form, action);
  return std::nullopt;
}

}  // namespace

Result ClickControl(const Call& call) { return Act(call, "click"); }
Result Type(const Call& call) { return Act(call, "type"); }
Result PickPosition(const Call& call) { return Act(call, "pick"); }

// A key pressed while the control has the focus ("9", "+", Enter, Escape, Delete).
Result PressKey(const Call& call) {
  Target t;
  if (Result error = Resolve(call, t)) return error;
  // The key goes straight to the control, without the Perform and RecordAction steps that click,
  // type and pick go through.
  if (!t.control->UserKey(call.words[2])) {
    return ScriptError{"key " + std::string(call.words[2]) + " not taken by " + t.label};
  }
  return std::nullopt;
}

Result AnswerNext(const Call& call) {
  // Just these two spellings count: "Yes" is an error and leaves the answer as it was.
  if (call.words[0] != "yes" && call.words[0] != "no") {
    return ScriptError{"answer yes or no, not " + std::string(call.words[0])};
  }
  // call is const but holds a reference to the answer, so this write reaches the caller's own.
  call.answer.yes = call.words[0] == "yes";
  return std::nullopt;
}

Result Stops(const Call& call) {
  const std::optional<int> column = ParseInt(call.words[0]);
  if (!column || *column < 0 || *column >= data::kColumns) {
    return ScriptError{"no column " + std::string(call.words[0])};
  }
  call.out << "Stops(" << call.words[0] << ")=";
  // Empty before the first name and a space after it, so no gap trails the last. With nothing
  // stopping the column, the line ends right after the equals sign.
  const char* gap = "";
  for (const Control* c : sheet::ControlsStoppingRecalc(call.form, *column)) {
    call.out << gap << c->Name() << '(' << convert::NumberToText(c->Index()) << ')';
    gap = " ";
  }
  call.out << '\n';
  return std::nullopt;
}

}  // namespace varneth::script
