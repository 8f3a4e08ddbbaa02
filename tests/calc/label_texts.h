// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The texts of the job bonus labels a pass shows, "" for the one it has no figure for.

#include <array>
#include <optional>
#include <string>

#include "convert/figure.h"

namespace varneth::calc {

inline std::array<std::string, 6> LabelTexts(
    const std::array<std::optional<convert::Figure>, 6>& labels) {
  std::array<std::string, 6> texts;
  for (std::size_t s = 0; s < labels.size(); ++s) {
    if (labels[s]) texts[s] = labels[s]->Text();
  }
  return texts;
}

}  // namespace varneth::calc
