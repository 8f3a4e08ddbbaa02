// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/soak/undo_checks.h"

#include "tests/soak/control_state.h"

namespace varneth::soak {

UndoChecks::UndoChecks(const sheet::Form1& form) : form_(form) {
  for (const toolkit::Control* c : form.Controls().All()) {
    if (ColumnOf(*c) != kNoColumn || c == form.Text6) builds_.emplace_back(c, NameOf(*c) + '=');
  }
  // Taken once builds_ is filled; this starting picture keeps timeline_[at_] valid from the first
  // line on.
  timeline_.push_back(Picture());
}

std::string UndoChecks::Picture() const {
  std::string picture;
  picture.reserve(timeline_.empty() ? 0 : timeline_.back().size());
  for (const auto& [c, start] : builds_) {
    ((picture += start) += StateOf(*c)) += c->Flagged() ? "!\n" : "\n";
  }
  for (const std::int16_t fixed : form_.LevelFixed) (picture += std::to_string(fixed)) += ' ';
  for (const std::string& slot : form_.WeaponSlotMap) (picture += slot) += ' ';
  return picture;
}

// Needs a call after every line, or a change would be counted against a later one. At either end
// of the timeline an undo or redo leaves at_ where it is, and the builds must then be unchanged.
void UndoChecks::After(std::string_view line, Failures& failures) {
  std::string now = Picture();
  if (line == "undo" || line == "redo") {
    if (line == "undo" && at_ > 0) --at_;
    if (line == "redo" && at_ + 1 < timeline_.size()) ++at_;
    if (now != timeline_[at_]) {
      failures.push_back(std::string(line) + ": the builds are not those of step " +
                         std::to_string(at_) + " of " + std::to_string(timeline_.size() - 1));
    }
  } else if (now != timeline_[at_]) {
    // With at_ at 2 and pictures 0 to 4, a new change drops 3 and 4, is stored as picture 3 and
    // moves at_ to 3.
    timeline_.resize(at_ + 1);
    if (line == "click Command3 0") {
      // at_ stays, so the next undo skips the state before the repairs and goes to the picture
      // before it.
      timeline_[at_] = std::move(now);  // a Save's repairs join the step before
    } else {
      timeline_.push_back(std::move(now));
      ++at_;
    }
  }
  // Picture 0 has no step behind it, so at_ is also the number of steps that can be undone.
  if (form_.history.UndoCount() != at_) {
    failures.push_back(std::string(line) + ": undo holds " +
                       std::to_string(form_.history.UndoCount()) + " steps, the soak counted " +
                       std::to_string(at_));
  }
}

}  // namespace varneth::soak
