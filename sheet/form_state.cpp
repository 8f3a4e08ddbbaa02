// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/form_state.h"

#include <bit>
#include <cstdint>

#include "sheet/form1.h"
#include "toolkit/state_copy.h"

namespace varneth::sheet {

namespace {

// The control of `to` that stands where `control` stands in `from`.
toolkit::Control* Counterpart(const toolkit::Control* control, Form1& to) {
  // Matched by name and index, since a pointer into one form's registry means nothing in the
  // other's; no control gives null.
  return control == nullptr ? nullptr : to.Controls().Find(control->Name(), control->Index());
}

// Bit for bit, so that a NaN entry equals itself.
bool Same(double a, double b) {
  // Comparing bits also makes 0.0 and -0.0 differ, though == calls them equal.
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Only the two doubles need the bitwise test; with == a NaN in either would make a calculator
// differ from its own copy.
bool SameCalculator(const workspace::CalculatorState& a, const workspace::CalculatorState& b) {
  return Same(a.CalcEntry, b.CalcEntry) && Same(a.CalcAccumulator, b.CalcAccumulator) &&
         a.CalcPendingOp == b.CalcPendingOp && a.CalcFractionDigits == b.CalcFractionDigits &&
         a.CalcDecimalMode == b.CalcDecimalMode && a.CalcEntryTyped == b.CalcEntryTyped &&
         a.CalcAccumulatorActive == b.CalcAccumulatorActive;
}

}  // namespace

// The loop runs over the source's count and indexes the target unchecked, so both forms must be of
// the same edition. Controls that already agree are not written.
void CopyFormState(const Form1& from, Form1& to, const std::function<bool(std::size_t)>& leave) {
  const std::vector<toolkit::Control*>& source = from.Controls().All();
  const std::vector<toolkit::Control*>& target = to.Controls().All();
  for (std::size_t i = 0; i < source.size(); ++i) {
    if (leave && leave(i)) continue;
    if (!toolkit::SameState(*source[i], *target[i])) toolkit::CopyState(*source[i], *target[i]);
  }
  // Runs whatever `leave` answered: the focus can move to a control whose own state was left
  // alone.
  CopyFormVariables(from, to);
}

// The last passes, shown outputs and undo history are not taken over; `to` keeps its own. A
// variable added here belongs in SameVariables too, or a difference in it would go unnoticed.
void CopyFormVariables(const Form1& from, Form1& to) {
  to.workingFolder = from.workingFolder;
  // The focus is translated first, so that the target window never points at a control of the
  // source form.
  toolkit::CopyWindowState(from.window, to.window, Counterpart(from.window.Focus(), to));
  to.RecalcEnabled = from.RecalcEnabled;
  to.LayoutPos = from.LayoutPos;
  to.TitleText = from.TitleText;
  to.CharFileExtension = from.CharFileExtension;
  to.ColumnCount = from.ColumnCount;
  to.StatFieldCount = from.StatFieldCount;
  to.BonusButtonsPerColumn = from.BonusButtonsPerColumn;
  to.LevelFixed = from.LevelFixed;
  to.WeaponSlotMap = from.WeaponSlotMap;
  to.MemoPath = from.MemoPath;
  to.memoForm = from.memoForm;
  to.memoFile = from.memoFile;
  to.calculator = from.calculator;
  to.loadedCharFile = from.loadedCharFile;
}

// The places come out in ascending order and count as CopyFormState's `leave` does, so they can be
// used to pick controls there.
std::vector<std::size_t> DifferingControls(const Form1& a, const Form1& b) {
  const std::vector<toolkit::Control*>& x = a.Controls().All();
  const std::vector<toolkit::Control*>& y = b.Controls().All();
  std::vector<std::size_t> differing;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (!toolkit::SameState(*x[i], *y[i])) differing.push_back(i);
  }
  return differing;
}

bool SameVariables(const Form1& a, const Form1& b) {
  const toolkit::Control* focusA = a.window.Focus();
  const toolkit::Control* focusB = b.window.Focus();
  // Two forms hold different control objects, so the focus is compared by name and index. Both
  // without focus agree, one without differs, and the first test failing keeps a null from being
  // dereferenced.
  const bool sameFocus = (focusA == nullptr) == (focusB == nullptr) &&
                         (focusA == nullptr ||
                          (focusA->Name() == focusB->Name() && focusA->Index() == focusB->Index()));
  return sameFocus && a.workingFolder == b.workingFolder &&
         a.window.Caption() == b.window.Caption() &&
         a.window.OuterHeight() == b.window.OuterHeight() &&
         a.window.OuterWidth() == b.window.OuterWidth() && a.RecalcEnabled == b.RecalcEnabled &&
         a.LayoutPos == b.LayoutPos && a.TitleText == b.TitleText &&
         a.CharFileExtension == b.CharFileExtension && a.ColumnCount == b.ColumnCount &&
         a.StatFieldCount == b.StatFieldCount &&
         a.BonusButtonsPerColumn == b.BonusButtonsPerColumn && a.LevelFixed == b.LevelFixed &&
         a.WeaponSlotMap == b.WeaponSlotMap && a.MemoPath == b.MemoPath &&
         a.memoForm == b.memoForm && a.memoFile == b.memoFile &&
         SameCalculator(a.calculator, b.calculator) && a.loadedCharFile == b.loadedCharFile;
}

}  // namespace varneth::sheet
