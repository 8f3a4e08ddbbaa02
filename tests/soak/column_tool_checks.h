// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The column tools checked on the soak's states, beside its invariants:
//  - before each click, pick or type line (not on files), the what-if is asked; after the
//    line, the window must be, control by control and in its form-wide variables, what the
//    what-if's twin became, and the controls the answer named must be exactly those the
//    line changed;
//  - every so often, on a copy of the window: a column copied to another must be
//    indistinguishable from it, also after further random actions repeated on both; and the
//    share code of every column pasted into each other column must give back every input,
//    and every shown control too where the source column's figures are its current ones.

#include <cstdint>
#include <memory>
#include <random>
#include <sstream>
#include <string_view>

#include "sheet/form1.h"
#include "sheet/what_if.h"
#include "tests/soak/action_source.h"
#include "tests/soak/invariants.h"
#include "tools/varneth-script/driver.h"

namespace varneth::soak {

class ColumnToolChecks {
 public:
  ColumnToolChecks(const sheet::Form1& form, std::uint64_t seed);

  // Before the line runs.
  void Before(std::string_view line);
  // After it ran.
  void After(Failures& failures);
  // The copy-column and share-code round trips on the state as it is.
  void Sample(Failures& failures);

 private:
  void CheckCopyColumn(Failures& failures);
  void CheckCodes(Failures& failures);
  // Whether the column's figures are what its inputs give now.
  bool Settled(int column);

  const sheet::Form1& form_;
  sheet::WhatIf whatIf_;
  bool asked_ = false;
  std::vector<std::size_t> predicted_;  // registry places the answer named
  std::string line_;
  sheet::Form1 before_;   // the window before the line
  sheet::Form1 scratch_;  // a copy for the round trips
  std::ostringstream scratchOut_;
  script::Driver scratchDriver_;
  std::vector<const toolkit::Control*> scratchControls_;
  ActionSource scratchActions_;
  std::mt19937_64 random_;
};

}  // namespace varneth::soak
