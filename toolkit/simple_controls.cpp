/*
 * Stores a caption only when it differs, so writing the same one again does not reach the
 * observer.
 */
#include "toolkit/simple_controls.h"

namespace varneth::toolkit {

void Label::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Changed();
}

void CommandButton::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Changed();
}

}  // namespace varneth::toolkit
