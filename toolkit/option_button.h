// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Option buttons in groups (one group per frame): exactly one of a group is selected once
// any is. Becoming the selected one raises Click; selecting the selected one raises nothing.

#include <string>
#include <vector>

#include "toolkit/captioned.h"
#include "toolkit/control.h"

namespace varneth::toolkit {

class OptionButton;

struct OptionGroup {
  std::vector<OptionButton*> members;
};

class OptionButton : public Captioned<Control> {
 public:
  OptionButton(std::string name, int index)
      : Captioned(Kind::OptionButton, std::move(name), index) {}

  bool Value() const { return value_; }
  // Makes this the selected button of its group; the others are cleared without events.
  void Select();
  void UserClick() { Select(); }

  void JoinGroup(OptionGroup& group);

  friend struct StateCopy;  // toolkit/state_copy.h
 private:
  bool value_ = false;
  OptionGroup* group_ = nullptr;
};

}  // namespace varneth::toolkit
