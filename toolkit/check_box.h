// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A check box with the values 0 (clear), 1 (ticked) and 2 (greyed). A change of the value,
// by the program or by a click, raises Click.

#include <string>

#include "toolkit/captioned.h"
#include "toolkit/control.h"

namespace varneth::toolkit {

class CheckBox : public Captioned<Control> {
 public:
  CheckBox(std::string name, int index) : Captioned(Kind::CheckBox, std::move(name), index) {}

  int Value() const { return value_; }
  // 0, 1 or 2; anything else is refused (returns false).
  bool SetValue(int value);
  // A click ticks a clear or greyed box and clears a ticked one.
  void UserClick() { SetValue(value_ == 1 ? 0 : 1); }

  friend struct StateCopy;  // toolkit/state_copy.h
 private:
  int value_ = 0;
};

}  // namespace varneth::toolkit
