// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/points.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "convert/convert.h"

namespace varneth::calc {

namespace {

// The largest counts whose sums stay below 2^53: up to them the exact forms, whose partial
// results never exceed the sum, are exact integer arithmetic, as counting in doubles is.
constexpr double kExactRaises = 424433707;
constexpr double kExactLevel = 300119951;

// The level lies close to sqrt(10 x spent); the bracket searched around it is this wide.
constexpr double kBracketShare = 1e-9;
constexpr double kBracketSlack = 16;

// fmod(whole, divisor) for a whole number in 0 .. 2^53, which integers give exactly.
double Remainder(double whole, std::int64_t divisor) {
  return static_cast<double>(static_cast<std::int64_t>(whole) % divisor);
}

}  // namespace

double PointsSpent(double stat) {
  const double top = convert::Floor(stat);
  if (!(top >= 2)) return 0;
  // raises = 10q + r prices, the k-th block of ten costing k + 2 each.
  const double raises = top - 1;
  if (raises > kExactRaises) {
    // (raises^2 + 30 raises + r(10 - r)) / 20 without the bounded r term.
    return (raises * raises + 30 * raises) / 20;
  }
  const double r = Remainder(raises, 10);
  const double q = (raises - r) / 10;
  return 2 * raises + 5 * (q * (q - 1)) + r * q;
}

double PointsGranted(double level) {
  if (!(level > 1)) return 48;
  // The steps from levels 1 .. top - 1 are taken.
  const double top = std::ceil(level);
  if (top > kExactLevel) {
    // 45 + (top^2 + 25 top + r(5 - r)) / 10 without the bounded r term.
    return 45 + (top * top + 25 * top) / 10;
  }
  const double r = Remainder(top, 5);
  const double q = (top - r) / 5;
  return 45 + 3 * top + 5 * (q * (q - 1) / 2) + r * q;
}

double LowestLevel(double spent) {
  if (!(spent > PointsGranted(1))) return 1;
  if (spent == std::numeric_limits<double>::infinity()) return spent;

  // The granted points rise with the level, so bisect a bracket with
  // PointsGranted(below) < spent <= PointsGranted(above). Level N grants more than N^2 / 10,
  // so `above` pays; `below` is checked, and level 1 never pays here. sqrt(10) x sqrt(spent)
  // keeps the estimate finite for the largest doubles.
  const double estimate = std::sqrt(10.0) * std::sqrt(spent);
  double below = convert::Floor(estimate * (1 - kBracketShare)) - kBracketSlack;
  if (!(below > 1) || PointsGranted(below) >= spent) below = 1;
  double above = std::ceil(estimate * (1 + kBracketShare)) + kBracketSlack;

  for (;;) {
    const double middle = convert::Floor(below + (above - below) / 2);
    if (middle <= below || middle >= above) return above;
    if (PointsGranted(middle) < spent) {
      below = middle;
    } else {
      above = middle;
    }
  }
}

}  // namespace varneth::calc
