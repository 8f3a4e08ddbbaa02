// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A one-line or multi-line text box. A write that changes the text raises Change at once;
// writing the text it already holds raises nothing. The caret and selection are byte offsets
// into the UTF-8 text, always on character boundaries. Each change of the text is recorded as
// a replacement of one stretch, so that a view of a large memo applies just that stretch.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "convert/number_reads.h"
#include "toolkit/control.h"

namespace varneth::toolkit {

// The last change of the text: `removed` bytes at `start` became `inserted` bytes. `serial`
// counts the changes, a copied state's too, so the same serial means the same text; a view
// that has shown the change before this one can apply this one.
struct TextEdit {
  std::size_t start = 0;
  std::size_t removed = 0;
  std::size_t inserted = 0;
  std::uint64_t serial = 0;
};

class TextBox : public Control {
 public:
  TextBox(std::string name, int index) : Control(Kind::TextBox, std::move(name), index) {}

  const std::string& Text() const { return text_; }
  // The text's readings, read once after each change of the text.
  const convert::NumberReads& Numbers() const {
    if (!numbers_) numbers_.emplace(text_);
    return *numbers_;
  }
  // Replaces the whole text; the caret ends after it. Raises Change when the text differs.
  void SetText(std::string text);
  // Replaces `length` bytes at `start` (clamped, on character boundaries); the caret ends
  // after the insertion. Raises Change when the text differs: the user's edit of a memo.
  void Replace(std::size_t start, std::size_t length, std::string_view insertion);
  const TextEdit& LastEdit() const { return lastEdit_; }

  std::size_t SelStart() const { return selStart_; }
  std::size_t SelLength() const { return selLength_; }
  // Clamped to the text and moved back to character boundaries.
  void SetSelection(std::size_t start, std::size_t length);
  // Replaces the selection (or inserts at the caret); the caret ends after the insertion.
  void InsertAtCaret(std::string_view insertion) { Replace(selStart_, selLength_, insertion); }

  bool multiLine = false;
  bool locked = false;  // the user cannot type into it, but may select and copy
  // What the window definition says of the box, for a view: it holds a number (typing gives
  // plain digits), and only the program's writes fill it (the keyboard passes it by).
  bool holdsNumber = false;
  bool outputOnly = false;

  friend struct StateCopy;  // toolkit/state_copy.h
 private:
  std::string text_;
  std::size_t selStart_ = 0;
  std::size_t selLength_ = 0;
  TextEdit lastEdit_;
  mutable std::optional<convert::NumberReads> numbers_;  // reset wherever text_ changes
};

}  // namespace varneth::toolkit
