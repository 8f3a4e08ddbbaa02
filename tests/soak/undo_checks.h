// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Undo and redo checked on the soak's states: the checks keep their own timeline of the
// builds (the controls of the three columns and the name box, the level modes and the weapon
// slots), a new picture for each line that changed them, and after an undo or a redo the
// window's builds must be exactly the picture at that point of the timeline. A Save's own
// changes belong to the picture they follow; a change after an undo cuts off what lay ahead.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sheet/form1.h"
#include "tests/soak/invariants.h"

namespace varneth::soak {

class UndoChecks {
 public:
  explicit UndoChecks(const sheet::Form1& form);

  // After the line ran.
  void After(std::string_view line, Failures& failures);

 private:
  std::string Picture() const;

  const sheet::Form1& form_;
  // Each control of the builds with the start of its line ("Name(index)="), made once: the
  // picture is taken after every line of the soak.
  std::vector<std::pair<const toolkit::Control*, std::string>> builds_;
  std::vector<std::string> timeline_;
  std::size_t at_ = 0;
};

}  // namespace varneth::soak
