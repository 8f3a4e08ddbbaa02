// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Status point arithmetic: what a stat costs, what a base level grants, and the lowest level
// that pays for a given cost. The rules are counting rules (one price per raise, one grant per
// level step); these closed forms give the counts in time that does not depend on the value,
// so a stat or level of 1e300 is as quick as one of 99.
//
// Results are exact integers while they stay below 2^53, which is as far as counting in
// doubles is exact too (a stat up to about 4.2e8, a level up to about 3e8). Beyond that they are
// the true sums rounded to double, still rising with the value; an infinite value gives infinity.

namespace varneth::calc {

// Points spent on a stat of value `stat`: the raises to 2, 3, .. floor(stat) cost
// floor((v - 2) / 10) + 2 each. A stat below 2, and NaN, has cost nothing.
double PointsSpent(double stat);

// Points granted by the base level `level`: 48 at level 1, then floor(n / 5) + 3 for each
// step from level n while `level` > n, so a fractional level counts as the next whole one.
// A level not above 1, and NaN, grants 48.
double PointsGranted(double level);

// The lowest whole level, 1 or more, whose granted points reach `spent`: where counting up
// from level 1 stops. NaN stops that count at once (level 1); +infinity gives +infinity.
double LowestLevel(double spent);

}  // namespace varneth::calc
