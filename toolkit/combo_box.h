// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A drop-down list. Setting the selected position raises Click, also when that position is
// already selected; clearing or filling the list raises nothing.

#include <string>
#include <vector>

#include "toolkit/control.h"

namespace varneth::toolkit {

class ComboBox : public Control {
 public:
  ComboBox(std::string name, int index) : Control(Kind::ComboBox, std::move(name), index) {}

  const std::vector<std::string>& Items() const { return items_; }
  int ListIndex() const { return listIndex_; }
  // The text shown in the box: the selected item, empty when nothing is selected.
  const std::string& Text() const { return text_; }

  void Clear();
  void AddItem(std::string item);
  // Position -1 .. count - 1; anything else is refused (returns false, nothing happens).
  bool SetListIndex(int position);

  friend struct StateCopy;  // toolkit/state_copy.h
 private:
  std::vector<std::string> items_;
  int listIndex_ = -1;
  std::string text_;
};

}  // namespace varneth::toolkit
