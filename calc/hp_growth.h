// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The HP growth sum of the base level: for i = 2, 3, .. while i <= level, the term
// floor(i x hf + 0.5), every product and sum rounded to double. The double arithmetic decides
// the half cases: 45 x 0.7 is 31.499999999999996, so that term is 31, not 32.
//
// Time does not depend on the level. Levels up to 99 run the counting loop itself. Above,
// for a factor that is the double nearest a fraction p/q (q <= 100, 0 < p/q <= 2, as every
// job factor is) the sum is the exact sum of floor(i p/q + 1/2) less the half cases that the
// double product rounds down, which are counted binade by binade (see hp_growth.cpp). That
// equals the counting loop for every level below 2^40. From 2^53 on, where a counting loop's
// counter stops growing, and above 99 for any other factor, the sum continues as
// hf x (top (top + 1) - from (from + 1)) / 2: rising with the level, and infinite for an
// infinite level.

namespace varneth::calc {

// `level` is the base level read strictly (a fractional level sums up to its floor); a level
// below 2, a NaN level and a factor of 0 give 0.
double HpGrowthSum(double level, double hpFactor);

}  // namespace varneth::calc
