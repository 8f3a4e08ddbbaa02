// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/last_changes.h"

#include <algorithm>
#include <string_view>

#include "convert/convert.h"
#include "sheet/form1.h"
#include "sheet/form_state.h"
#include "sheet/what_if.h"
#include "sheet/what_if_words.h"
#include "toolkit/state_copy.h"
#include "toolkit/text_box.h"

namespace varneth::sheet {

namespace {

// The bytes of a memo's text that are kept: more than a line quotes (its start of 200 bytes,
// and the byte after it that tells whether the start ends inside a character).
constexpr std::size_t kKeptBytes = 4096;

// The memo box whose text may be kept by its start alone: the words then read the same of the
// start as of the whole text, which is not a number and does not start with one.
const toolkit::TextBox* LongMemo(const toolkit::Control& control) {
  if (control.GetKind() != toolkit::Kind::TextBox) return nullptr;
  const auto& box = static_cast<const toolkit::TextBox&>(control);
  if (!box.multiLine || box.Text().size() <= kKeptBytes || box.Numbers().strict) return nullptr;
  return convert::StrictNumber(std::string_view(box.Text()).substr(0, kKeptBytes)) ? nullptr : &box;
}

}  // namespace

LastChanges::LastChanges(const Form1& form)
    : form_(form), before_(std::make_unique<Form1>(form.edition, form.workingFolder)) {
  Keep();
  lines_ = WhatIfLines(*before_, WhatIfAnswer{}, form_);
}

LastChanges::~LastChanges() = default;

void LastChanges::BeforeAction() {
  WhatIfAnswer answer;
  const std::vector<toolkit::Control*>& then = before_->Controls().All();
  const std::vector<toolkit::Control*>& now = form_.Controls().All();
  bool unshown = false;  // a memo's caret, selection or flag: a change that no line shows
  auto start = starts_.begin();
  for (const std::size_t i : DifferingControls(*before_, form_)) {
    while (start != starts_.end() && start->place < i) ++start;
    if (start != starts_.end() && start->place == i) {
      const auto& box = static_cast<const toolkit::TextBox&>(*now[i]);
      if (box.LastEdit().serial != start->serial) {
        answer.changes.push_back({then[i], now[i]});
      } else if (box.SelStart() != start->selStart || box.SelLength() != start->selLength ||
                 box.Flagged() != start->flagged) {
        unshown = true;
      }
      continue;
    }
    answer.changes.push_back({then[i], now[i]});
  }
  answer.captionChanges = before_->window.Caption() != form_.window.Caption();
  answer.sizeChanges = before_->window.OuterHeight() != form_.window.OuterHeight() ||
                       before_->window.OuterWidth() != form_.window.OuterWidth();
  if (answer.changes.empty() && !unshown && !answer.captionChanges && !answer.sizeChanges) {
    return;
  }
  lines_ = WhatIfLines(*before_, answer, form_);
  Keep();
}

void LastChanges::Keep() {
  const std::vector<toolkit::Control*>& now = form_.Controls().All();
  const std::vector<toolkit::Control*>& then = before_->Controls().All();
  starts_.clear();
  for (std::size_t i = 0; i < now.size(); ++i) {
    const toolkit::TextBox* memo = LongMemo(*now[i]);
    if (memo == nullptr) continue;
    starts_.push_back(
        {i, memo->LastEdit().serial, memo->SelStart(), memo->SelLength(), memo->Flagged()});
    toolkit::TextBox kept(memo->Name(), memo->Index());
    kept.SetText(memo->Text().substr(0, kKeptBytes));
    kept.SetFlagged(memo->Flagged());
    toolkit::CopyState(kept, *then[i]);
  }
  CopyFormState(form_, *before_, [this](std::size_t i) { return KeptByItsStart(i); });
}

bool LastChanges::KeptByItsStart(std::size_t place) const {
  return std::any_of(starts_.begin(), starts_.end(),
                     [place](const KeptStart& start) { return start.place == place; });
}

}  // namespace varneth::sheet
