// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/last_pass.h"

namespace varneth::sheet {

const std::optional<calc::ColumnOutputs>& LastPass::Compute(const calc::ColumnInputs& in) {
  if (kept_ && in == inputs_) return outputs_;
  outputs_ = calc::ComputeColumn(in);
  inputs_ = in;
  weaponText_ = in.weaponText;
  weaponSlot_ = in.weaponSlot;
  // The copied views still point at the caller's texts, so they are turned to the strings held
  // here, which the next call's comparison reads.
  inputs_.weaponText = weaponText_;
  inputs_.weaponSlot = weaponSlot_;
  kept_ = true;
  return outputs_;
}

}  // namespace varneth::sheet
