// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/control.h"

namespace varneth::toolkit {

Control::Control(Kind kind, std::string name, int index)
    : kind_(kind), name_(std::move(name)), index_(index) {}

void Control::SetFlagged(bool flagged) {
  if (flagged == flagged_) return;
  flagged_ = flagged;
  Changed();
}

}  // namespace varneth::toolkit
