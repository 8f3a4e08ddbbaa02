#pragma once
// A one-line or multi-line text box. A write that changes the text raises Change at once;
// writing the text it already holds raises nothing. The caret and selection are byte offsets
// into the UTF-8 text, always on character boundaries.

#include <string>
#include <string_view>

#include "toolkit/control.h"

namespace varneth::toolkit {

class TextBox : public Control {
 public:
  TextBox(std::string name, int index) : Control(Kind::TextBox, std::move(name), index) {}

  const std::string& Text() const { return text_; }
  // Replaces the whole text; the caret ends after it. Raises Change when the text differs.
  void SetText(std::string text);

  std::size_t SelStart() const { return selStart_; }
  std::size_t SelLength() const { return selLength_; }
  // Clamped to the text and moved back to character boundaries.
  void SetSelection(std::size_t start, std::size_t length);
  // Replaces the selection (or inserts at the caret); the caret ends after the insertion.
  void InsertAtCaret(std::string_view insertion);

  bool multiLine = false;
  // What the window definition says of the box, for a view: it holds a number (typing gives
  // plain digits), and only the program's writes fill it (the keyboard passes it by).
  bool holdsNumber = false;
  bool outputOnly = false;

 private:
  std::string text_;
  std::size_t selStart_ = 0;
  std::size_t selLength_ = 0;
};

}  // namespace varneth::toolkit
