// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Many what-ifs over one state of the form, each from that state, none building on another:
// the points of a curve, the steps of the gains table. A twin window takes on the form's
// whole state once (Follow); each question then first gives back to the twin only what the
// last one changed (the controls its observers named, and the form-wide variables), so a
// question costs what its own actions cost, not a comparison of the whole window. The
// actions run through the same calls and event rules as the user's.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sheet/user_action.h"

namespace varneth::sheet {

class Form1;

class Probe {
 public:
  explicit Probe(const Form1& form);
  ~Probe();
  Probe(const Probe&) = delete;
  Probe& operator=(const Probe&) = delete;

  // Takes on the form as it stands; every question until the next call starts from there,
  // so call it again whenever the form may have changed.
  void Follow();

  // Runs the actions in order on the twin, from the state last followed; the reason when
  // one cannot be done (the ones after it are not run). An action on files or folders is
  // refused before anything runs.
  std::optional<std::string> Try(const std::vector<UserAction>& actions);
  // Runs the actions on the twin as the last question left it: a walk of steps, each point
  // the one before and one more press.
  std::optional<std::string> TryFurther(const std::vector<UserAction>& actions);

  // The window as the last question left it, and the message boxes it showed, in order.
  const Form1& Outcome() const { return *twin_; }
  const std::vector<std::string>& Messages() const { return messages_; }

 private:
  void GiveBack();

  const Form1& form_;
  std::unique_ptr<Form1> twin_;
  std::vector<bool> touched_;
  std::vector<std::size_t> touchedOrder_;
  bool watching_ = false;  // off while the twin is being given back its state
  std::vector<std::string> messages_;
};

}  // namespace varneth::sheet
