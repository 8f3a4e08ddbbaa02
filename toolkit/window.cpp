// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/window.h"

#include "toolkit/option_button.h"

namespace varneth::toolkit {

void Window::SetOuterHeight(int twips) {
  outerHeight_ = twips;
  Changed();
}

void Window::SetOuterWidth(int twips) {
  outerWidth_ = twips;
  Changed();
}

void Window::SetFocus(Control& control) {
  focus_ = &control;
  Changed();
  // Selecting comes last, so whatever it sets off already finds the focus on the button and the
  // observer told of the move.
  if (control.GetKind() == Kind::OptionButton) static_cast<OptionButton&>(control).Select();
}

}  // namespace varneth::toolkit
