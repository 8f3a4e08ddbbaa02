// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/probe.h"

#include "sheet/form1.h"
#include "sheet/form_state.h"
#include "toolkit/state_copy.h"

namespace varneth::sheet {

// As the what-if's twin, this one needs no start-up of its own: Follow gives it the form's
// whole state.
Probe::Probe(const Form1& form)
    : form_(form), twin_(std::make_unique<Form1>(form.edition, form.workingFolder)) {
  twin_->window.SetMessageSink([this](std::string_view text) { messages_.emplace_back(text); });
  const std::vector<toolkit::Control*>& controls = twin_->Controls().All();
  touched_.assign(controls.size(), false);
  for (std::size_t i = 0; i < controls.size(); ++i) {
    controls[i]->SetObserver([this, i] {
      if (!watching_ || touched_[i]) return;
      touched_[i] = true;
      touchedOrder_.push_back(i);
    });
  }
}

Probe::~Probe() = default;

void Probe::Follow() {
  watching_ = false;
  CopyFormState(form_, *twin_);
  for (const std::size_t i : touchedOrder_) touched_[i] = false;
  touchedOrder_.clear();
}

// Every control the last question changed told its observer, and the others still hold
// what Follow gave them: giving back the told ones and the variables makes the twin the
// form again.
void Probe::GiveBack() {
  watching_ = false;
  const std::vector<toolkit::Control*>& from = form_.Controls().All();
  const std::vector<toolkit::Control*>& to = twin_->Controls().All();
  for (const std::size_t i : touchedOrder_) {
    toolkit::CopyState(*from[i], *to[i]);
    touched_[i] = false;
  }
  touchedOrder_.clear();
  CopyFormVariables(form_, *twin_);
}

std::optional<std::string> Probe::Try(const std::vector<UserAction>& actions) {
  GiveBack();
  return TryFurther(actions);
}

std::optional<std::string> Probe::TryFurther(const std::vector<UserAction>& actions) {
  messages_.clear();
  for (const UserAction& action : actions) {
    if (ActsOnFiles(action)) return "acts on files or folders: " + action.name;
  }
  watching_ = true;
  for (const UserAction& action : actions) {
    if (std::optional<std::string> refused = Perform(*twin_, action)) return refused;
  }
  return std::nullopt;
}

}  // namespace varneth::sheet
