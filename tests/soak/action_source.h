// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Random user actions as driver lines, from a seed: clicks on every button, box, option and
// title label, typing ordinary, odd, huge and tiny numbers and non-numbers into every text
// box, picks of valid positions in every list, column resets, layout clicks, saves and loads
// of character files (often a Save, a reset and the Load of the same file), and in the full
// edition the memo and calculator keys; and undo and redo. Each line is valid for the window as it
// is when the line is asked for, so the lines replay through varneth-script as they ran.
//
// The drive list and the folders are left alone: the window stays in its working folder.
// So the memo's file list keeps what the folder held at start-up, nothing; the memo is
// opened and saved through its default path.

#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "sheet/form1.h"

namespace varneth::soak {

class ActionSource {
 public:
  // `controls`: every control of the form.
  ActionSource(const sheet::Form1& form, const std::vector<const toolkit::Control*>& controls,
               std::uint64_t seed);

  std::string Next();

 private:
  enum class Kind {
    Click,
    TypeNumber,
    TypeAnything,
    PickPosition,
    SaveThenLoad,
    Save,
    Load,
    TypeName,
    PickFile,
    Undo,
    Redo,
  };
  struct Group {
    Kind kind;
    double weight;
    std::vector<const toolkit::Control*> controls;
  };

  void AddGroup(Kind kind, double weight, const std::vector<const toolkit::Control*>& controls,
                const std::vector<std::string>& names);
  std::string Fresh();
  std::string NumberText();
  std::string AnyText();
  std::string FileName();
  template <class Among>
  decltype(auto) Choose(const Among& among);
  int Below(std::size_t count);

  const sheet::Form1& form_;
  std::mt19937_64 random_;
  std::vector<Group> groups_;
  std::discrete_distribution<std::size_t> groupChoice_;
  std::deque<std::string> queued_;  // the rest of a Save and its Load
};

}  // namespace varneth::soak
