// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/curve.h"

#include "sheet/form1.h"
#include "sheet/probe.h"

namespace varneth::sheet {

namespace {

// Types a run of whole numbers into one text box of the probe's twin and hands the caller what
// another control shows after each. The question is checked first, on the form the probe already
// holds, so a refusal returns before Follow or Try runs. Only then does the probe follow the form
// and the typing loop start.
std::string Label(const std::string& name, int index) {
  return name + "(" + std::to_string(index) + ")";
}

std::optional<std::string> Refusal(const Form1& form, const CurveQuestion& q) {
  const toolkit::Control* input = form.Controls().Find(q.input, q.inputIndex);
  if (input == nullptr) return "no control " + Label(q.input, q.inputIndex);
  if (input->GetKind() != toolkit::Kind::TextBox) {
    return "not a text box: " + Label(q.input, q.inputIndex);
  }
  const toolkit::Control* output = form.Controls().Find(q.output, q.outputIndex);
  if (output == nullptr) return "no control " + Label(q.output, q.outputIndex);
  if (output->GetKind() == toolkit::Kind::Frame || output->GetKind() == toolkit::Kind::Line) {
    return "nothing to show: " + Label(q.output, q.outputIndex);
  }
  // Tested before the distance: 5 to 3 would wrap to a huge unsigned difference and be refused as
  // too many points.
  if (q.from > q.to) return "the range runs backwards";
  // In unsigned arithmetic the distance cannot overflow, whatever the two ends.
  if (static_cast<std::uint64_t>(q.to) - static_cast<std::uint64_t>(q.from) >= kMostCurvePoints) {
    // The distance is one less than the number of points: 1 to 10000 gives 9999 and passes, 0 to
    // 10000 gives 10000 and is refused.
    return "more than " + std::to_string(kMostCurvePoints) + " points";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> TraceCurve(Probe& probe, const CurveQuestion& question,
                                      const std::function<void(const CurvePoint&)>& point) {
  if (std::optional<std::string> refused = Refusal(probe.Outcome(), question)) return refused;
  probe.Follow();
  const toolkit::Control& output =
      *probe.Outcome().Controls().Find(question.output, question.outputIndex);
  std::vector<UserAction> typing{TypeInto(question.input, question.inputIndex, {})};
  for (std::int64_t v = question.from;; ++v) {
    typing[0].text = std::to_string(v);
    probe.Try(typing);
    point(CurvePoint{v, probe.Messages(), output});
    // Leaving before ++v keeps a range that ends at the largest int64 from overflowing.
    if (v == question.to) break;
  }
  return std::nullopt;
}

}  // namespace varneth::sheet
