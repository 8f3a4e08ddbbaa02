#pragma once
// The caption of a control or of the window: setting a different one tells the observer,
// setting the same one does nothing.

#include <string>
#include <utility>

namespace varneth::toolkit {

template <class Base>
class Captioned : public Base {
 public:
  using Base::Base;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    this->Changed();
  }

 private:
  std::string caption_;
};

}  // namespace varneth::toolkit
