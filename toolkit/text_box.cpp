// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/text_box.h"

#include <algorithm>

namespace varneth::toolkit {

namespace {

// Moves a byte offset back to the start of the UTF-8 character it falls in.
std::size_t ToBoundary(const std::string& text, std::size_t offset) {
  // The end of the text counts as a boundary. Continuation bytes have the form 10xxxxxx, so offset
  // 1 in the two bytes C3 A9 steps back to 0.
  offset = std::min(offset, text.size());
  while (offset > 0 && offset < text.size() &&
         (static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80) {
    --offset;
  }
  return offset;
}

}  // namespace

void TextBox::SetText(std::string text) {
  if (text == text_) return;
  lastEdit_ = {0, text_.size(), text.size(), lastEdit_.serial + 1};
  // The old text goes before anyone hears of the new one: a view taking its own copy of a
  // memo of many megabytes then holds the memo once, and an emptied box keeps no old bytes.
  text_.swap(text);
  std::string().swap(text);
  numbers_.reset();
  selStart_ = text_.size();
  selLength_ = 0;
  Changed();
  RaiseChange();
}

void TextBox::Replace(std::size_t start, std::size_t length, std::string_view insertion) {
  const std::size_t begin = ToBoundary(text_, start);
  // Limiting the length to what is left before adding it keeps a huge length from wrapping around.
  const std::size_t end = ToBoundary(text_, begin + std::min(length, text_.size() - begin));
  const std::size_t caret = begin + insertion.size();
  if (text_.compare(begin, end - begin, insertion) == 0) {
    SetSelection(caret, 0);
    return;
  }
  text_.replace(begin, end - begin, insertion);
  numbers_.reset();
  lastEdit_ = {begin, end - begin, insertion.size(), lastEdit_.serial + 1};
  selStart_ = caret;
  selLength_ = 0;
  Changed();
  RaiseChange();
}

void TextBox::SetSelection(std::size_t start, std::size_t length) {
  const std::size_t begin = ToBoundary(text_, start);
  const std::size_t end = ToBoundary(text_, begin + std::min(length, text_.size() - begin));
  selStart_ = begin;
  selLength_ = end - begin;
  Changed();
}

}  // namespace varneth::toolkit
