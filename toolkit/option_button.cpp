// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/option_button.h"

namespace varneth::toolkit {

void OptionButton::JoinGroup(OptionGroup& group) {
  // Both sides keep plain pointers, so the group must stay at its address while its members are in
  // use.
  group_ = &group;
  group.members.push_back(this);
}

void OptionButton::Select() {
  if (value_) return;
  if (group_ != nullptr) {
    // The others are cleared first, so their observers do not find two buttons selected.
    for (OptionButton* other : group_->members) {
      if (other != this && other->value_) {
        other->value_ = false;
        other->Changed();
      }
    }
  }
  value_ = true;
  Changed();
  RaiseClick();
}

}  // namespace varneth::toolkit
