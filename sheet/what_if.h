// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a user action would change, with nothing changed: the action runs, through the same
// calls and the same event rules, on a twin window that has first taken on the form's whole
// state, and the twin is then compared with the form. Being the action itself, the answer
// is exact. The twin is built once and brought up to date before every question, at the
// cost of comparing the controls, not of a new window.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sheet/user_action.h"

namespace varneth::toolkit {
class Control;
}

namespace varneth::sheet {

class Form1;

struct WhatIfAnswer {
  // A control whose state the action would change: as it is, and as it would be.
  struct Change {
    const toolkit::Control* now;
    const toolkit::Control* then;
  };
  std::optional<std::string> refused;  // why the action cannot be asked about; then no more
  std::vector<std::string> messages;   // the message boxes it would show, in order
  std::vector<Change> changes;         // in the order of the registry
  bool captionChanges = false;
  bool sizeChanges = false;
};

class WhatIf {
 public:
  explicit WhatIf(const Form1& form);
  ~WhatIf();
  WhatIf(const WhatIf&) = delete;
  WhatIf& operator=(const WhatIf&) = delete;

  // Valid until the next question. An action on files or folders is refused.
  const WhatIfAnswer& Ask(const UserAction& action);

  // The window as the last action left it.
  const Form1& Outcome() const { return *twin_; }

 private:
  const Form1& form_;
  std::unique_ptr<Form1> twin_;
  std::vector<bool> touched_;
  std::vector<std::size_t> touchedOrder_;
  WhatIfAnswer answer_;
};

}  // namespace varneth::sheet
