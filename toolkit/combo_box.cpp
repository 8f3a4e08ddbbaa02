// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/combo_box.h"

namespace varneth::toolkit {

void ComboBox::Clear() {
  items_.clear();
  listIndex_ = -1;
  text_.clear();
  Changed();
}

void ComboBox::AddItem(std::string item) {
  items_.push_back(std::move(item));
  Changed();
}

bool ComboBox::SetListIndex(int position) {
  if (position < -1 || position >= static_cast<int>(items_.size())) return false;
  listIndex_ = position;
  text_ = position < 0 ? std::string() : items_[static_cast<std::size_t>(position)];
  Changed();
  // Raised also when the position was already selected: the handlers rely on it.
  RaiseClick();
  return true;
}

}  // namespace varneth::toolkit
