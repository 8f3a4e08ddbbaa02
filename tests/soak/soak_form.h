// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A started headless window of one edition in its own temporary working folder, driven one
// driver line at a time, with every invariant checked after each line. The controls'
// observers report what a line changed, so a line costs what its own handlers cost; a full
// comparison against every control's state catches a change an observer missed.

#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <QTemporaryDir>

#include "sheet/form1.h"
#include "tests/soak/invariants.h"
#include "tools/varneth-script/driver.h"

namespace varneth::soak {

class SoakForm {
 public:
  explicit SoakForm(sheet::Edition edition);
  SoakForm(const SoakForm&) = delete;
  SoakForm& operator=(const SoakForm&) = delete;

  const sheet::Form1& Form() const { return *form_; }
  const std::vector<const toolkit::Control*>& Controls() const { return controls_; }

  // Runs one driver line; what went wrong, empty when every invariant holds.
  Failures Run(std::string_view line);

  // Controls whose state differs from what their observers last reported.
  Failures UnreportedChanges() const;

 private:
  Step Describe(std::string_view line) const;
  void Observe(std::size_t ordinal);

  QTemporaryDir folder_;
  std::string folderPath_;
  std::unique_ptr<sheet::Form1> form_;
  std::ostringstream messages_;
  std::unique_ptr<script::Driver> driver_;
  Invariants invariants_;

  // Every control in registry order, its state as last reported, and the ones reported
  // during the running line.
  std::vector<const toolkit::Control*> controls_;
  std::vector<std::string> states_;
  std::vector<bool> touched_;
  std::vector<std::size_t> touchedOrder_;
};

}  // namespace varneth::soak
