#pragma once
// A check box with the values 0 (clear), 1 (ticked) and 2 (greyed). A change of the value,
// by the program or by a click, raises Click.

#include <string>

#include "toolkit/control.h"

namespace varneth::toolkit {

class CheckBox : public Control {
 public:
  CheckBox(std::string name, int index) : Control(Kind::CheckBox, std::move(name), index) {}

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

  int Value() const { return value_; }
  // 0, 1 or 2; anything else is refused (returns false).
  bool SetValue(int value);
  // A click ticks a clear or greyed box and clears a ticked one.
  void UserClick() { SetValue(value_ == 1 ? 0 : 1); }

 private:
  std::string caption_;
  int value_ = 0;
};

}  // namespace varneth::toolkit
