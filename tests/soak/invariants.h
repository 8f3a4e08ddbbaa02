// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The promises the soak checks after every user action, whatever the action was:
//  - an action on column c changes no control (and no form-wide state) of another column;
//    the top bar's and the workspace panel's actions change no column at all; only Save
//    (its repairs) and Load reach every column;
//  - after a point computation of column c has run on its current fields, "Lv固定" shows
//    granted - spent in Text2(c), and "Lv可変" shows the lowest level that pays and what it
//    leaves over;
//  - every output field the program rewrites holds a number text, a pattern text or a
//    non-finite text (what the user types into one stays until a pass rewrites it);
//  - typing into a box without an event, emptying a level or stat field, and picking in a
//    list without an event change nothing but that control;
//  - a Load of a file a Save wrote gives back every control the file stores, as it was at
//    that Save, whatever happened in between; the inputs it does not store keep their values;
//    a Load that fails changes nothing.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sheet/form1.h"

namespace varneth::soak {

// What one driver line did, as the checks need it.
struct Step {
  std::string verb;                              // click, type, pick, pickfile, ...
  const toolkit::Control* target = nullptr;      // the control the line names
  int column = -1;                               // the target's column, kNoColumn when none
  std::string typed;                             // the text of a type line
  std::vector<const toolkit::Control*> changed;  // whose state differs after the line
  std::array<std::int16_t, 3> levelFixedBefore{};
  std::array<std::string, 40> weaponSlotsBefore{};
  std::string captionBefore;
  bool showedMessage = false;

  bool Is(const char* verbName, const char* controlName, int index = -1) const;
  bool GivesBack() const;  // an undo or a redo
};

using Failures = std::vector<std::string>;

class Invariants {
 public:
  void Check(const sheet::Form1& form, const Step& step, Failures& failures);

 private:
  // The Text1 fields and Text2 of the column have been through a point computation
  // since they last changed (or since the level mode last changed).
  std::array<bool, 3> pointsCurrent_{true, true, true};
  // What each character file a Save wrote must give back, by file name.
  std::map<std::string, std::map<std::string, std::string>> saved_;

  void UpdatePointsCurrent(const sheet::Form1& form, const Step& step);
  static void CheckOutputFields(const Step& step, Failures& failures);
  void CheckRoundTrip(const sheet::Form1& form, const Step& step, Failures& failures);
};

void CheckIsolation(const sheet::Form1& form, const Step& step, Failures& failures);
void CheckInert(const Step& step, Failures& failures);
void CheckPoints(const sheet::Form1& form, int column, Failures& failures);
bool IsNumberText(const std::string& text);
bool IsPatternText(const std::string& text);

// The points the six stats of the column cost, each read as its leading number.
double PointsSpentInColumn(const sheet::Form1& form, int column);

}  // namespace varneth::soak
