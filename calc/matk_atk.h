// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The MATK range and ATK.

namespace varneth::calc {

struct MatkRange {
  double low = 0;
  double high = 0;
};

// `staff` is the Value of "杖(15%Up)".
MatkRange Matk(double magicInt, int staff);

double Atk(double attackStr);

}  // namespace varneth::calc
