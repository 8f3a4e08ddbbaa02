// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A figure over a field: for every whole value v from `from` to `to`, what the output shows
// after v is typed into the field, each from the window as it is (never from the point
// before), with the message boxes the typing shows. The typing is the user's own action on
// the probe's twin, so a level mode, a stopped column and a message box act as they would,
// and the window itself is left as it was.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace varneth::toolkit {
class Control;
}

namespace varneth::sheet {

class Probe;

inline constexpr std::uint64_t kMostCurvePoints = 10000;

struct CurveQuestion {
  std::string input;  // a text box
  int inputIndex = 0;
  std::string output;  // any control that shows something
  int outputIndex = 0;
  std::int64_t from = 0;
  std::int64_t to = 0;
};

struct CurvePoint {
  std::int64_t value;
  const std::vector<std::string>& messages;  // the message boxes typing it showed, in order
  const toolkit::Control& output;            // in the twin, as typing left it
};

// Follows the form with the probe, then calls `point` for each value in order; the reason
// when the question cannot be asked (then no point is given).
std::optional<std::string> TraceCurve(Probe& probe, const CurveQuestion& question,
                                      const std::function<void(const CurvePoint&)>& point);

}  // namespace varneth::sheet
