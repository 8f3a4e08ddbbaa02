// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/last_changes.h"

#include "sheet/form1.h"
#include "sheet/form_state.h"
#include "sheet/what_if.h"
#include "sheet/what_if_words.h"

namespace varneth::sheet {

LastChanges::LastChanges(const Form1& form)
    : form_(form), before_(std::make_unique<Form1>(form.edition, form.workingFolder)) {
  CopyFormState(form_, *before_);
  lines_ = WhatIfLines(*before_, WhatIfAnswer{}, form_);
}

LastChanges::~LastChanges() = default;

void LastChanges::BeforeAction() {
  WhatIfAnswer answer;
  const std::vector<toolkit::Control*>& then = before_->Controls().All();
  const std::vector<toolkit::Control*>& now = form_.Controls().All();
  for (const std::size_t i : DifferingControls(*before_, form_)) {
    answer.changes.push_back({then[i], now[i]});
  }
  answer.captionChanges = before_->window.Caption() != form_.window.Caption();
  answer.sizeChanges = before_->window.OuterHeight() != form_.window.OuterHeight() ||
                       before_->window.OuterWidth() != form_.window.OuterWidth();
  if (answer.changes.empty() && !answer.captionChanges && !answer.sizeChanges) return;
  lines_ = WhatIfLines(*before_, answer, form_);
  CopyFormState(form_, *before_);
}

}  // namespace varneth::sheet
