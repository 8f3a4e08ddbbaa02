// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The caption of a control or of the window: setting a different one tells the observer,
// setting the same one does nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "convert/number_reads.h"

namespace varneth::toolkit {

template <class Base>
class Captioned : public Base {
 public:
  using Base::Base;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    numbers_.reset();
    ++revision_;
    this->Changed();
  }
  // Counts the changes of the caption: the same count, the same caption.
  std::uint64_t CaptionRevision() const { return revision_; }
  // The caption's readings, read once after each change of the caption.
  const convert::NumberReads& CaptionNumbers() const {
    if (!numbers_) numbers_.emplace(caption_);
    return *numbers_;
  }

 private:
  std::string caption_;
  std::uint64_t revision_ = 0;
  mutable std::optional<convert::NumberReads> numbers_;
};

}  // namespace varneth::toolkit
