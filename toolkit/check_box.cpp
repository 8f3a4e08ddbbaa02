#include "toolkit/check_box.h"

namespace varneth::toolkit {

void CheckBox::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Changed();
}

bool CheckBox::SetValue(int value) {
  if (value < 0 || value > 2) return false;
  if (value == value_) return true;
  value_ = value;
  Changed();
  RaiseClick();
  return true;
}

}  // namespace varneth::toolkit
