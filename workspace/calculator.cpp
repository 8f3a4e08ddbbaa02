// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "workspace/calculator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "convert/convert.h"
#include "data/tables.h"

namespace varneth::workspace {

namespace {

enum Operator : std::int16_t { kEquals, kAdd, kSubtract, kMultiply, kDivide, kRemainder, kPower };

constexpr std::string_view kLineEnd = "\r\n";

// Up to this many multiplications "^" runs the repeated product itself (about a millisecond);
// a longer product that still changes is left to std::pow.
constexpr double kExactPowerSteps = 1 << 20;

bool IsKey(int code) {
  return (code >= 0 && code <= kLastOperatorKey) || code == kClearAllKey || code == kClearEntryKey;
}

bool SameDouble(double a, double b) { return a == b && std::signbit(a) == std::signbit(b); }

bool IsOdd(double whole) { return std::fmod(whole, 2.0) == 1.0; }

// The product that starts at 1 and takes the base once for every whole number 0, 1, 2, ...
// not above the entry. It stops early once the product cannot change any more: a fixed
// point (0, 1, an infinity, a subnormal that rounds back to itself) or a flip between two
// values of opposite sign (a base of -1, a negative base at 0 or at an infinity), where the
// parity of the steps left decides. Beyond kExactPowerSteps the product still moving means
// the base lies close to 1 in magnitude; std::pow gives that power within an ulp, where
// squaring would compound one rounding per doubling.
double RepeatedPower(double base, double entry) {
  if (entry < 0) return 1;
  const double steps = convert::Floor(entry) + 1;
  const double exactSteps = std::min(steps, kExactPowerSteps);
  double product = 1;
  for (double done = 1; done <= exactSteps; done += 1) {
    const double next = product * base;
    if (SameDouble(next, product)) return next;
    if (SameDouble(next, -product)) return IsOdd(steps - done) ? product : next;
    product = next;
  }
  if (exactSteps == steps) return product;
  return std::pow(base, steps);
}

// Both operands rounded to 32-bit integers; the remainder takes the sign of the left one.
std::optional<double> Remainder(double left, double right) {
  const std::optional<std::int32_t> a = convert::RoundToInt32(left);
  const std::optional<std::int32_t> b = convert::RoundToInt32(right);
  if (!a || !b || *b == 0) return std::nullopt;
  // In 64 bits, so that the lowest 32-bit value divided by -1 cannot overflow.
  return static_cast<double>(std::int64_t{*a} % std::int64_t{*b});
}

// The pending operator applied to the accumulator and the entry; nothing when it fails.
std::optional<double> Apply(std::int16_t op, double left, double right) {
  double result = 0;
  switch (op) {
    case kEquals: result = right; break;
    case kAdd: result = left + right; break;
    case kSubtract: result = left - right; break;
    case kMultiply: result = left * right; break;
    case kDivide:
      if (right == 0) return std::nullopt;
      result = left / right;
      break;
    case kRemainder: return Remainder(left, right);
    case kPower: result = RepeatedPower(left, right); break;
    default: return std::nullopt;
  }
  if (!std::isfinite(result)) return std::nullopt;
  return result;
}

// What a key logs: the running result first when an operator or clear key follows an operator
// key, so the log line shows it as the left operand.
std::string LogKey(const CalculatorState& state, int code) {
  std::string log;
  if (code > kPointKey && !state.CalcEntryTyped && state.CalcAccumulatorActive) {
    log = convert::NumberToText(state.CalcAccumulator);
  }
  log += data::CalcKeyText[static_cast<std::size_t>(code)];
  return log;
}

void ClearAll(CalculatorState& state) {
  state.CalcAccumulator = 0;
  state.CalcAccumulatorActive = false;
  state.CalcDecimalMode = false;
  state.CalcEntry = 0;
  state.CalcEntryTyped = true;
  state.CalcPendingOp = kEquals;
}

void ClearEntry(CalculatorState& state) {
  state.CalcEntry = 0;
  state.CalcEntryTyped = true;
  state.CalcDecimalMode = false;
}

KeyResult Fail(CalculatorState& state, std::string log, bool logging) {
  ClearAll(state);
  if (logging) {
    log += kCalcErrorText;
    log += kLineEnd;
  }
  return {std::string(kCalcErrorText), std::move(log)};
}

KeyResult ShowEntry(const CalculatorState& state, std::string log) {
  return {convert::NumberToText(state.CalcEntry), std::move(log)};
}

KeyResult Digit(CalculatorState& state, int digit, std::string log, bool logging) {
  state.CalcEntryTyped = true;
  if (!state.CalcDecimalMode) {
    const double shifted = state.CalcEntry * 10;
    state.CalcEntry = shifted + digit;
    if (!std::isfinite(state.CalcEntry)) return Fail(state, std::move(log), logging);
  } else if (state.CalcFractionDigits < std::numeric_limits<std::int16_t>::max()) {
    // One division per place; once the place value is 0 further divisions keep it 0.
    double place = digit;
    for (int i = 0; i <= state.CalcFractionDigits && place != 0; ++i) place = place / 10;
    state.CalcEntry = state.CalcEntry + place;
    ++state.CalcFractionDigits;
  }
  return ShowEntry(state, std::move(log));
}

KeyResult Point(CalculatorState& state, std::string log) {
  state.CalcEntryTyped = true;
  if (!state.CalcDecimalMode) {
    state.CalcDecimalMode = true;
    state.CalcFractionDigits = 0;
  }
  return ShowEntry(state, std::move(log));
}

KeyResult OperatorKey(CalculatorState& state, std::int16_t op, std::string log, bool logging) {
  if (!state.CalcEntryTyped) {
    // Directly after another operator: the later key replaces the pending one.
    if (state.CalcAccumulatorActive) state.CalcPendingOp = op;
    return {std::string(), std::move(log)};
  }
  KeyResult result{std::string(), std::move(log)};
  if (state.CalcAccumulatorActive) {
    const std::optional<double> value =
        Apply(state.CalcPendingOp, state.CalcAccumulator, state.CalcEntry);
    if (!value) return Fail(state, std::move(result.log), logging);
    state.CalcAccumulator = *value;
    result.display = convert::NumberToText(state.CalcAccumulator);
    if (op == kEquals && logging) {
      result.log += result.display;
      result.log += kLineEnd;
    }
  } else {
    // The first operator moves the entry into the accumulator; the display already shows it.
    state.CalcAccumulator = state.CalcEntry;
    state.CalcAccumulatorActive = true;
  }
  state.CalcEntry = 0;
  state.CalcEntryTyped = false;
  state.CalcDecimalMode = false;
  state.CalcPendingOp = op;
  return result;
}

}  // namespace

KeyResult PressKey(CalculatorState& state, int keyCode, bool logging) {
  if (!IsKey(keyCode)) return {};
  std::string log = logging ? LogKey(state, keyCode) : std::string();
  if (keyCode < kPointKey) return Digit(state, keyCode, std::move(log), logging);
  if (keyCode == kPointKey) return Point(state, std::move(log));
  if (keyCode <= kLastOperatorKey) {
    const auto op = static_cast<std::int16_t>(keyCode - kFirstOperatorKey);
    return OperatorKey(state, op, std::move(log), logging);
  }
  if (keyCode == kClearAllKey) {
    ClearAll(state);
  } else {
    ClearEntry(state);
  }
  return ShowEntry(state, std::move(log));
}

void ResetEntryAndAccumulator(CalculatorState& state) {
  state.CalcDecimalMode = false;
  state.CalcEntry = 0;
  state.CalcAccumulator = 0;
}

}  // namespace varneth::workspace
