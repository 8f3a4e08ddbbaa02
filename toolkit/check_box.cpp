// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/check_box.h"

namespace varneth::toolkit {

bool CheckBox::SetValue(int value) {
  if (value < 0 || value > 2) return false;
  if (value == value_) return true;
  value_ = value;
  Changed();
  RaiseClick();
  return true;
}

}  // namespace varneth::toolkit
