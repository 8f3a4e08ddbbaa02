// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Attack speed and the cast time factor.

#include <optional>
#include <string_view>

#include "calc/checks.h"

namespace varneth::calc {

// The top of the attack speed scale: 200 - speed is the wait between two attacks, so a speed
// of 200 deals no damage. Nothing in hand takes it as its base b.
inline constexpr double kTopAttackSpeed = 200;

// The base value b of the right-hand weapon: `WeaponAspdBase` at the index that `slot`, the
// column's `WeaponSlotMap` entry for list position `weaponPos`, holds (a text, read as a
// 32-bit integer). A position below 1 is nothing in hand, b = kTopAttackSpeed, whatever the slot.
// Nothing when the entry is not a whole number in the table, or the position lies past the slots.
std::optional<double> WeaponAspdBaseOf(int weaponPos, std::string_view slot);

struct AttackSpeedInputs {
  double weaponBase = kTopAttackSpeed;  // b
  double speedAgi = 0;                  // `SpeedAgi`
  double speedDex = 0;                  // `SpeedDex`
  double potionRate = 0;                // `SpeedPotionRate` of the checked potion
  double cavalryDivisor = 1;            // `CavalryAspdDivisor` of the cavalry choice
};

// `AttackSpeed`: rounded to two decimals, halves judged on the 15-digit decimal form.
double AttackSpeed(const AttackSpeedInputs& in, const CheckValues& c);

// The cast time factor, unbounded: DEX above 150 makes it negative.
double CastTime(double speedDex, const CheckValues& c);

}  // namespace varneth::calc
