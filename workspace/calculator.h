// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pocket calculator as a pure state machine: a key press changes the state and yields
// the display text and the text to log into the memo. Operators apply strictly left to
// right as keyed.

#include <cstdint>
#include <string>
#include <string_view>

namespace varneth::workspace {

struct CalculatorState {
  double CalcEntry = 0;
  double CalcAccumulator = 0;
  std::int16_t CalcPendingOp = 0;
  std::int16_t CalcFractionDigits = 0;
  bool CalcDecimalMode = false;
  bool CalcEntryTyped = true;
  bool CalcAccumulatorActive = false;
};

// What the display shows after a division by 0, a "%" operand that is no 32-bit integer, or
// a number beyond the double range. The failed key also clears the calculator as "CA" does,
// so the next key starts a new calculation; a logged line ends with this text.
inline constexpr std::string_view kCalcErrorText = "E";

// Key codes: 0..9 digits, 10 ".", 11..17 "=", "+", "-", "*", "/", "%", "^", 30 "CA", 31 "C".
// The keypad's three button arrays start at 0 (digits and "."), 11 and 30.
inline constexpr int kPointKey = 10;
inline constexpr int kFirstOperatorKey = 11;
inline constexpr int kLastOperatorKey = 17;
inline constexpr int kClearAllKey = 30;
inline constexpr int kClearEntryKey = 31;

struct KeyResult {
  std::string display;  // the new text of the display; empty when the display stays as it is
  std::string log;      // what the key inserts into the memo; empty when not logging
};

KeyResult PressKey(CalculatorState& state, int keyCode, bool logging);

// The column reset's share of the calculator: entry, accumulator and decimal flag cleared.
void ResetEntryAndAccumulator(CalculatorState& state);

}  // namespace varneth::workspace
