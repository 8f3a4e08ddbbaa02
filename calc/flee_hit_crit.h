// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Flee, HIT and the critical rate.

#include <string_view>

#include "calc/checks.h"
#include "calc/stat_sums.h"

namespace varneth::calc {

double Flee(const StatValues& v, const CheckValues& c);
double Hit(const StatValues& v, const CheckValues& c);

// `weaponText` is the text shown in the right-hand weapon box; a katar doubles the rate.
// No bound here: the damage step caps its own copy at 100.
double CritRate(const StatValues& v, const CheckValues& c, std::string_view weaponText);

}  // namespace varneth::calc
