// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Shared by the tests that compare whole windows: the name a control is reported by, and the
// differences between two pictures of a window's state (key -> shown text).

#include <map>
#include <string>
#include <vector>

#include "toolkit/control.h"

namespace varneth::testing {

inline std::string NameOf(const toolkit::Control& c) {
  return c.Name() + "(" + std::to_string(c.Index()) + ")";
}

// The keys whose values differ, with both values, for a readable failure.
inline std::vector<std::string> Differences(const std::map<std::string, std::string>& a,
                                            const std::map<std::string, std::string>& b) {
  std::vector<std::string> out;
  for (const auto& [key, value] : a) {
    const auto it = b.find(key);
    const std::string other = it == b.end() ? "(missing)" : it->second;
    if (other != value) out.push_back(key + ": \"" + value + "\" vs \"" + other + "\"");
  }
  return out;
}

}  // namespace varneth::testing
