// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A user action on one control, as the window's input and the script driver make it: a
// click, the pick of a list position, or a typed text that replaces the box's text. One
// performer serves the driver, the what-if and the view's questions alike.

#include <optional>
#include <string>

namespace varneth::sheet {

class Form1;

struct UserAction {
  enum class Verb { Click, Pick, Type };
  Verb verb = Verb::Click;
  std::string name;
  int index = 0;
  int position = 0;  // of a pick
  std::string text;  // of a typed text
};

inline UserAction ClickOn(std::string name, int index) {
  return {UserAction::Verb::Click, std::move(name), index, 0, {}};
}
inline UserAction PickIn(std::string name, int index, int position) {
  return {UserAction::Verb::Pick, std::move(name), index, position, {}};
}
inline UserAction TypeInto(std::string name, int index, std::string text) {
  return {UserAction::Verb::Type, std::move(name), index, 0, std::move(text)};
}

// Does the action; the reason when it cannot be done (no such control, or one that does not
// take it), and then nothing has happened.
std::optional<std::string> Perform(Form1& form, const UserAction& action);

// Whether the action reaches files or folders: Save and Load, the memo buttons, a drive.
bool ActsOnFiles(const UserAction& action);

}  // namespace varneth::sheet
