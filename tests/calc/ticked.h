// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Check box Values for the step tests: the listed boxes ticked, every other box clear.

#include <initializer_list>

#include "calc/checks.h"

namespace varneth::calc {

inline CheckValues Ticked(std::initializer_list<int> boxes) {
  CheckValues c{};
  for (const int n : boxes) c[n] = 1;
  return c;
}

}  // namespace varneth::calc
