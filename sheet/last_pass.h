// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A column's last computation: its inputs, with copies of their texts, and what ComputeColumn
// made of them. The computation is a pure function of its inputs, so a pass over the same
// inputs, as most passes of a click are, takes its outputs from here. Each window keeps its
// own.

#include <optional>
#include <string>

#include "calc/column.h"

namespace varneth::sheet {

class LastPass {
 public:
  LastPass() = default;
  LastPass(const LastPass&) = delete;  // the kept inputs are views of the copies held here
  LastPass& operator=(const LastPass&) = delete;

  // What ComputeColumn gives for `in`.
  const std::optional<calc::ColumnOutputs>& Compute(const calc::ColumnInputs& in);

 private:
  bool kept_ = false;
  calc::ColumnInputs inputs_;
  std::string weaponText_;
  std::string weaponSlot_;
  std::optional<calc::ColumnOutputs> outputs_;
};

}  // namespace varneth::sheet
