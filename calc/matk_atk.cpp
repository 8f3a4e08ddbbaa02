// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/matk_atk.h"

#include "convert/convert.h"

namespace varneth::calc {

using convert::Floor;

MatkRange Matk(double magicInt, int staff) {
  const double k7 = Floor(magicInt / 7);
  const double k5 = Floor(magicInt / 5);
  // The staff bonus takes 14 and 20 times the quotient, one less than the base terms.
  return {Floor((15 * k7 + magicInt) + ((14 * k7 + magicInt) * staff) * 0.15),
          Floor((21 * k5 + magicInt) + ((20 * k5 + magicInt) * staff) * 0.15)};
}

double Atk(double attackStr) { return attackStr + Floor(attackStr / 10) * Floor(attackStr / 10); }

}  // namespace varneth::calc
