// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The damage figure against the target: damage per second in physical mode, the average
// magic damage in magic mode.

#include <cstdint>
#include <string_view>

#include "convert/figure.h"

namespace varneth::calc {

struct DamageInputs {
  int magicMode = 0;   // Value of `Check32`; not 0 = magic
  double hit = 0;      // HIT, read back from its text
  double matkLow = 0;  // MATK range, read back from its texts
  double matkHigh = 0;
  double baseLevel = 0;          // L', lenient
  double speedDex = 0;           // `SpeedDex`
  double atk = 0;                // `Atk`
  double critRate = 0;           // `CritRate`, uncapped
  double attackSpeed = 0;        // `AttackSpeed`
  std::string_view weaponText;   // the right-hand weapon box's text
  int mastery = 0;               // g, the mastery list position
  std::int16_t elementRate = 0;  // r, `ElementRate` of the element choice
  // The target block, every text read leniently.
  double sureHit = 0;    // `Text10`
  double weaponAtk = 0;  // W, `Text11`
  double flatBonus = 0;  // `Text19`
  double def = 0;        // `Text20`: DEF or MDEF in percent
  double vitDef = 0;     // `Text21`: VIT defence or the flat subtraction
};

// The chance in percent that a normal hit lands, 0 .. 100.
double HitRate(double hit, double sureHit);

// The figure of `Text9`.
convert::Figure DamageFigure(const DamageInputs& in);

}  // namespace varneth::calc
