// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/undo_history.h"

#include <algorithm>
#include <utility>

#include "sheet/copy_column.h"
#include "sheet/form1.h"

namespace varneth::sheet {

UndoHistory::UndoHistory(Form1& form) : form_(form) {}

UndoHistory::~UndoHistory() = default;

// A control's position in controls_ is its place in mirror_ and in the entries of the steps, so
// the lists are rebuilt together and the old steps dropped: their places could name other
// controls.
void UndoHistory::Start() {
  controls_.clear();
  for (int c = 0; c < data::kColumns; ++c) {
    for (toolkit::Control* control : ColumnControls(form_, c)) controls_.push_back(control);
  }
  if (form_.Text6 != nullptr) controls_.push_back(form_.Text6);
  mirror_.clear();
  for (const toolkit::Control* control : controls_) mirror_.push_back(toolkit::Keep(*control, {}));
  variables_ = VariablesNow();
  undo_.clear();
  redo_.clear();
  run_ = nullptr;
}

UndoHistory::Variables UndoHistory::VariablesNow() const {
  return {form_.LevelFixed, form_.WeaponSlotMap};
}

// Entries come out in rising place, an order Join relies on. Calling this moves the mirror
// forward, so a caller that drops the result loses the change for undo.
UndoHistory::Step UndoHistory::Differences() {
  Step step;
  for (std::size_t k = 0; k < controls_.size(); ++k) {
    if (toolkit::Holds(mirror_[k], *controls_[k])) continue;
    // Taken before the exchange below moves the old state out of the mirror, since Keep is handed
    // that state.
    toolkit::KeptState now = toolkit::Keep(*controls_[k], mirror_[k]);
    step.entries.push_back(
        {static_cast<std::uint16_t>(k), std::exchange(mirror_[k], std::move(now))});
  }
  Variables now = VariablesNow();
  if (!(now == variables_)) {
    step.variables = std::make_unique<Variables>(std::exchange(variables_, std::move(now)));
  }
  return step;
}

// The earlier of two states of a control is the one to give back.
void UndoHistory::Join(Step& last, Step later) {
  std::vector<Entry> joined;
  joined.reserve(last.entries.size() + later.entries.size());
  auto a = last.entries.begin();
  auto b = later.entries.begin();
  // Merges two lists sorted by place, and on equal places keeps the entry of the earlier step.
  // Places 2 and 5 joined with 2 and 3 give 2 and 5 from the earlier step and 3 from the later.
  while (a != last.entries.end() || b != later.entries.end()) {
    if (b == later.entries.end() || (a != last.entries.end() && a->place <= b->place)) {
      if (b != later.entries.end() && a->place == b->place) ++b;
      joined.push_back(std::move(*a++));
    } else {
      joined.push_back(std::move(*b++));
    }
  }
  last.entries = std::move(joined);
  if (last.variables == nullptr) last.variables = std::move(later.variables);
}

bool UndoHistory::TakesNothingBack(const Step& step) const {
  return std::all_of(
             step.entries.begin(), step.entries.end(),
             [this](const Entry& e) { return toolkit::Holds(e.state, *controls_[e.place]); }) &&
         (step.variables == nullptr || *step.variables == variables_);
}

void UndoHistory::Record(std::string name, const void* run) {
  if (controls_.empty()) return;
  Step step = Differences();
  if (step.Empty()) return;
  redo_.clear();
  if (run != nullptr && run == run_ && !undo_.empty()) {
    Join(undo_.back(), std::move(step));
    // A field typed from "1" to "12" and back to "1" leaves a step holding "1" while the control
    // shows "1". Such a step would undo nothing, so it goes, and the next typing starts afresh.
    if (TakesNothingBack(undo_.back())) {
      undo_.pop_back();
      run_ = nullptr;
    }
    return;
  }
  step.name = std::move(name);
  undo_.push_back(std::move(step));
  if (undo_.size() > kSteps) undo_.pop_front();
  // A step recorded without a run stores null here, which ends the run of typing before it.
  run_ = run;
}

void UndoHistory::JoinLast() {
  if (controls_.empty()) return;
  Step step = Differences();
  if (step.Empty()) return;
  // A change all the same: what redo had no longer follows from the builds.
  redo_.clear();
  // With no step to join, the change becomes part of the start and cannot be undone.
  if (!undo_.empty()) Join(undo_.back(), std::move(step));
}

// The mirror must equal the controls on entry, which Move ensures by calling JoinLast. The swap
// then leaves the state just replaced in the step, ready for the opposite move.
void UndoHistory::Trade(Step& step) {
  for (Entry& e : step.entries) {
    toolkit::GiveBack(e.state, *controls_[e.place]);
    std::swap(e.state, mirror_[e.place]);
  }
  if (step.variables != nullptr) {
    std::swap(*step.variables, variables_);
    form_.LevelFixed = variables_.levelFixed;
    form_.WeaponSlotMap = variables_.weaponSlots;
  }
}

bool UndoHistory::Move(std::deque<Step>& from, std::deque<Step>& to) {
  // Must come before the test for an empty list: an unrecorded change clears redo, so a Redo after
  // it returns false.
  JoinLast();
  if (from.empty()) return false;
  Step step = std::move(from.back());
  from.pop_back();
  Trade(step);
  // Needs no limit: Record clears redo before it adds a step, so both lists together never exceed
  // kSteps.
  to.push_back(std::move(step));
  run_ = nullptr;
  return true;
}

bool UndoHistory::Undo() { return Move(undo_, redo_); }

bool UndoHistory::Redo() { return Move(redo_, undo_); }

}  // namespace varneth::sheet
