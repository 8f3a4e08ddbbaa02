#pragma once
// One control's state given to another control of the same kind as it stands, without any
// event: what a second window needs to take on the first one's state, or one column another
// column's. The observer of the control written to is told, as after any change. Geometry,
// fonts, handlers and option groups are not state: they come from the window definition.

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

// The access the two functions above need; declared a friend by every control with state.
struct StateCopy;

}  // namespace varneth::toolkit
