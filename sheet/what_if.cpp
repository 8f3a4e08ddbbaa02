// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/what_if.h"

#include <algorithm>

#include "sheet/form1.h"
#include "sheet/form_state.h"
#include "toolkit/state_copy.h"

namespace varneth::sheet {

// The twin needs no start-up of its own (no folder read): every question first gives it the
// form's whole state.
WhatIf::WhatIf(const Form1& form)
    : form_(form), twin_(std::make_unique<Form1>(form.edition, form.workingFolder)) {
  twin_->window.SetMessageSink(
      [this](std::string_view text) { answer_.messages.emplace_back(text); });
  const std::vector<toolkit::Control*>& controls = twin_->Controls().All();
  // One flag per control, numbered by its place in the twin's registry. Ask uses the same number
  // in the form's registry, so both windows must list their controls in the same order.
  touched_.assign(controls.size(), false);
  for (std::size_t i = 0; i < controls.size(); ++i) {
    controls[i]->SetObserver([this, i] {
      if (touched_[i]) return;
      touched_[i] = true;
      touchedOrder_.push_back(i);
    });
  }
}

// Defined here, where Form1 is a complete type; the header only declares it, and unique_ptr cannot
// delete an incomplete type.
WhatIf::~WhatIf() = default;

const WhatIfAnswer& WhatIf::Ask(const UserAction& action) {
  answer_ = WhatIfAnswer{};
  if (ActsOnFiles(action)) {
    answer_.refused = "acts on files or folders: " + action.name;
    return answer_;
  }
  Form1& twin = *twin_;
  CopyFormState(form_, twin);
  // Cleared after the copy, not before, so that marks left by bringing the twin up to date do not
  // count as effects of the action.
  for (const std::size_t i : touchedOrder_) touched_[i] = false;
  touchedOrder_.clear();

  answer_.refused = Perform(twin, action);
  std::sort(touchedOrder_.begin(), touchedOrder_.end());
  const std::vector<toolkit::Control*>& now = form_.Controls().All();
  const std::vector<toolkit::Control*>& then = twin.Controls().All();
  for (const std::size_t i : touchedOrder_) {
    // A touched control may have ended where it began, so only a real difference in state is
    // listed. The sort above makes touches in the order 7, 2 come out as 2, 7.
    if (!toolkit::SameState(*now[i], *then[i])) answer_.changes.push_back({now[i], then[i]});
  }
  answer_.captionChanges = form_.window.Caption() != twin.window.Caption();
  answer_.sizeChanges = form_.window.OuterHeight() != twin.window.OuterHeight() ||
                        form_.window.OuterWidth() != twin.window.OuterWidth();
  return answer_;
}

}  // namespace varneth::sheet
