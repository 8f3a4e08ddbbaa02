// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/user_action.h"

#include "sheet/form1.h"

namespace varneth::sheet {

namespace {

using toolkit::Control;
using toolkit::Kind;

// The cast in each case rests on the kind just tested, so a new clickable kind needs its own case
// with the matching type. A kind without one yields false with nothing called, which Perform
// reports as "not clickable".
bool Click(Control& c) {
  switch (c.GetKind()) {
    case Kind::CommandButton: static_cast<toolkit::CommandButton&>(c).UserClick(); return true;
    case Kind::Label: static_cast<toolkit::Label&>(c).UserClick(); return true;
    case Kind::CheckBox: static_cast<toolkit::CheckBox&>(c).UserClick(); return true;
    case Kind::OptionButton: static_cast<toolkit::OptionButton&>(c).UserClick(); return true;
    case Kind::DirList: static_cast<toolkit::DirList&>(c).UserClickEntry(); return true;
    default: return false;
  }
}

// A negative position is turned away before a list sees it. There is no upper check here:
// SetListIndex's own result is passed on, and a false becomes Perform's "cannot pick" reason.
bool Pick(Control& c, int position) {
  if (position < 0) return false;
  if (c.GetKind() == Kind::ComboBox)
    return static_cast<toolkit::ComboBox&>(c).SetListIndex(position);
  if (c.GetKind() == Kind::DriveList)
    return static_cast<toolkit::DriveList&>(c).SetListIndex(position);
  return false;
}

}  // namespace

std::optional<std::string> Perform(Form1& form, const UserAction& action) {
  Control* c = form.Controls().Find(action.name, action.index);
  const std::string label = action.name + "(" + std::to_string(action.index) + ")";
  // This must come before the verbs, which dereference the control. A missing Command3 with index
  // 0 gives "no control Command3(0)".
  if (c == nullptr) return "no control " + label;
  switch (action.verb) {
    case UserAction::Verb::Click:
      if (!Click(*c)) return "not clickable: " + label;
      break;
    case UserAction::Verb::Type:
      if (c->GetKind() != Kind::TextBox) return "not a text box: " + label;
      static_cast<toolkit::TextBox*>(c)->SetText(action.text);
      break;
    case UserAction::Verb::Pick:
      if (!Pick(*c, action.position)) {
        return "cannot pick " + std::to_string(action.position) + " in " + label;
      }
      break;
  }
  return std::nullopt;
}

// WhatIf::Ask relies on this to refuse an action before its twin runs it. Only verb and name
// count, not the index: a pick in Drive1 is true, a click on it false.
bool ActsOnFiles(const UserAction& action) {
  if (action.verb == UserAction::Verb::Click) {
    return action.name == "Command3" || action.name == "Command5";
  }
  return action.verb == UserAction::Verb::Pick && action.name == "Drive1";
}

}  // namespace varneth::sheet
