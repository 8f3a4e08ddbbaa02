// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One control's state given to another control of the same kind as it stands, without any
// event: what a second window needs to take on the first one's state, or one column another
// column's. The observer of the control written to is told, as after any change. Geometry,
// fonts, handlers and option groups are not state: they come from the window definition.

#include <memory>
#include <string>
#include <vector>

#include "toolkit/control.h"
#include "toolkit/window.h"

namespace varneth::toolkit {

// Whether the two controls hold the same state: text and caret, caption, value, selected
// position, entries, folder and pattern, the flag. Controls of different kinds never do.
bool SameState(const Control& a, const Control& b);

// Makes `to` hold the state of `from` (same kind); nothing happens where they already agree.
void CopyState(const Control& from, Control& to);

// The window's caption and outer size, and `focus` (a control of `to`'s window, or nullptr)
// as its focus, without selecting an option button the focus lands on.
void CopyWindowState(const Window& from, Window& to, Control* focus);

// One control's state kept apart from it, as an undo step keeps it: a text box's text, a
// caption, a list's position, text and entries, a box's value, the flag. The caret is not
// kept: a text given back puts it after the text, as a whole-text write does. Entries are
// shared between kept states that hold the same, so that a step keeps a list's entries only
// where they changed.
struct KeptState {
  Kind kind = Kind::Frame;
  bool flagged = false;
  int value = 0;        // a box's value, a list's position
  std::string text;     // a text box's or a list's text, a label's or a button's caption
  std::string caption;  // a check box's or an option button's caption
  std::shared_ptr<const std::vector<std::string>> items;
};

// The control's state; a list shares the entries of `like` where they are the same.
KeptState Keep(const Control& control, const KeptState& like);
// Whether the control holds the kept state (its caret aside).
bool Holds(const KeptState& kept, const Control& control);
// Gives the kept state back to the control (same kind), without any event.
void GiveBack(const KeptState& kept, Control& control);

// The access the functions above need; declared a friend by every control with state.
struct StateCopy;

}  // namespace varneth::toolkit
