// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Undo and redo of every change to the builds: the controls of the three columns and the name
// box Text6, with each column's level mode and weapon slots. The history mirrors those controls
// as kept states (toolkit/state_copy.h); a step keeps, for each control it changed, the state
// the control had before it, and undoing the step trades that state with the control's present
// one, so that the same record then serves redo. States are given back without any event: no
// handler runs, nothing is recalculated, and the figures come back as they were shown, a
// stopped column's too. The file lists, the workspace panel, the caption, the window's size and
// the files stay as they are.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "data/column_layout.h"
#include "toolkit/state_copy.h"

namespace varneth::sheet {

class Form1;

class UndoHistory {
 public:
  // The steps kept; beyond them the oldest is forgotten.
  static constexpr std::size_t kSteps = 1000;

  explicit UndoHistory(Form1& form);
  ~UndoHistory();
  UndoHistory(const UndoHistory&) = delete;
  UndoHistory& operator=(const UndoHistory&) = delete;

  // The builds as they stand become the start, with nothing to undo or redo. Until then
  // nothing is recorded: a what-if twin never starts.
  void Start();

  // What changed in the builds since the last step becomes one step named `name`; nothing
  // when nothing changed. A step of the same run of typing (`run`: the field typed into) as
  // the last step joins it, and a run that ends where it began is no step. A new step
  // clears what redo had.
  void Record(std::string name, const void* run = nullptr);
  // What changed since the last step joins it, with no step of its own: what a Save changed
  // (a negative stat set to 1). A Save that changed nothing keeps redo.
  void JoinLast();
  // The next step of typing starts a run of its own, even in the same field.
  void EndRun() { run_ = nullptr; }
  // Whether the last step is a run of typing in `run` that has not ended.
  bool InRun(const void* run) const { return run != nullptr && run == run_; }

  // Takes back the last step (with what changed since it) or brings back the last step
  // undone; false, changing nothing, when there is none.
  bool Undo();
  bool Redo();
  // The name of the step Undo or Redo would take; nullptr when there is none.
  const std::string* UndoName() const { return undo_.empty() ? nullptr : &undo_.back().name; }
  const std::string* RedoName() const { return redo_.empty() ? nullptr : &redo_.back().name; }
  std::size_t UndoCount() const { return undo_.size(); }

 private:
  struct Variables {
    std::array<std::int16_t, data::kColumns> levelFixed{};
    std::array<std::string, data::kColumns * data::kWeaponSlots + 1> weaponSlots{};
    friend bool operator==(const Variables&, const Variables&) = default;
  };
  struct Entry {
    std::uint16_t place;  // in controls_
    toolkit::KeptState state;
  };
  struct Step {
    std::string name;
    std::vector<Entry> entries;  // by place
    std::unique_ptr<Variables> variables;
    bool Empty() const { return entries.empty() && variables == nullptr; }
  };

  Variables VariablesNow() const;
  // What differs from the mirror, as a step that would take it back; the mirror then holds
  // the builds as they are.
  Step Differences();
  static void Join(Step& last, Step later);
  bool TakesNothingBack(const Step& step) const;
  // Gives the step's states back and keeps the present ones in it instead.
  void Trade(Step& step);
  // Takes the last step of `from` back (or forward) and keeps it last in `to`.
  bool Move(std::deque<Step>& from, std::deque<Step>& to);

  Form1& form_;
  std::vector<toolkit::Control*> controls_;
  std::vector<toolkit::KeptState> mirror_;
  Variables variables_;
  std::deque<Step> undo_;
  std::deque<Step> redo_;
  const void* run_ = nullptr;
};

}  // namespace varneth::sheet
