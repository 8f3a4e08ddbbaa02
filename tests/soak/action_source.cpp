// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/soak/action_source.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "tests/soak/control_state.h"
#include "tests/support/listed.h"
#include "tools/varneth-script/driver.h"

namespace varneth::soak {

namespace {

// Texts a user might type into a number box beyond the ordinary ones: huge, tiny, beyond
// the double range, half numbers, blanks, other notations, no number at all.
// clang-format off
constexpr std::array<std::string_view, 31> kOddNumbers = {
    "1e300", "-1e-320", "1e999", "12abc", " 7", "", "-5", "2.5", "99999999999", "-1e999", "1e6",
    "1e9", "1e15", "1e16", "abc", "-0", "1d2", "&H10", "１２", "0.1", "4.9e-324", "+3", ".5", "1e",
    "\t8", "NaN", "Infinity", "1E+300", "-2.5", "32768", "1.7976931348623157e308"};
// Texts for the memo and the other free text boxes.
constexpr std::array<std::string_view, 6> kFreeTexts = {"", "abc", "a\r\nb", "\"q\"", "にょ", "12"};
// Character file names: few, so that loads find what saves wrote; and some a Save refuses.
constexpr std::array<std::string_view, 3> kFileNames = {"a", "b", "c"};
// Typed only by the TypeName kind. The two saving kinds take their name from kFileNames through
// FileName(), so none of these starts a queued save.
constexpr std::array<std::string_view, 4> kOddFileNames = {"", "x/y", "a b", ".."};

// Gives verb, control name and index, as in "click Option1 1". Every line that names its control
// through this helper has the same head, and callers append a position or text after it.
std::string Line(std::string_view verb, const toolkit::Control& c) {
  return std::string(verb) + " " + c.Name() + " " + std::to_string(c.Index());
}
// clang-format on

std::string TypeLine(const toolkit::Control& c, std::string_view text) {
  std::string line = Line("type", c);
  // An empty text adds no trailing space, so the line ends at the index, as in "type Text1 2". Any
  // other text is escaped before it joins the line.
  if (!text.empty()) (line += ' ') += script::Escape(text);
  return line;
}

bool Listed(const toolkit::FileList& list, const std::string& name) {
  return std::find(list.Items().begin(), list.Items().end(), name) != list.Items().end();
}

}  // namespace

ActionSource::ActionSource(const sheet::Form1& form,
                           const std::vector<const toolkit::Control*>& controls, std::uint64_t seed)
    : form_(form), random_(seed) {
  std::vector<std::string> checks;
  for (int n = 1; n <= 32; ++n) checks.push_back("Check" + std::to_string(n));
  // A weight belongs to the whole group, not to each control in it. When no group is empty the
  // weights add up to 106.4, so a Command1 click has a chance of 18 / 106.4, about 17%, shared
  // evenly by the controls of that name.
  AddGroup(Kind::Click, 18, controls, {"Command1"});
  AddGroup(Kind::Click, 5, controls, {"Command2"});
  AddGroup(Kind::Click, 4, controls, {"Option1"});
  AddGroup(Kind::Click, 10, controls, checks);
  AddGroup(Kind::Click, 3, controls, {"Option2"});
  AddGroup(Kind::Click, 2, controls, {"Command4"});
  AddGroup(Kind::Click, 1, controls, {"Title"});
  AddGroup(Kind::TypeNumber, 18, controls, {"Text1"});
  AddGroup(Kind::TypeNumber, 6, controls,
           {"Text10", "Text11", "Text19", "Text20", "Text21", "Text22"});
  AddGroup(Kind::TypeNumber, 2, controls,
           {"Text3", "Text4", "Text5", "Text7", "Text8", "Text9", "Text14", "Text15", "Text16",
            "Text17", "Text18"});
  AddGroup(Kind::TypeNumber, 1, controls, {"Text2"});
  AddGroup(Kind::PickPosition, 2, controls, {"Combo1"});
  AddGroup(Kind::PickPosition, 8, controls,
           {"Combo2", "Combo3", "Combo4", "Combo5", "Combo6", "Combo7", "Combo8", "Combo9"});
  AddGroup(Kind::SaveThenLoad, 1, controls, {"Command3"});
  AddGroup(Kind::Save, 0.5, controls, {"Command3"});
  AddGroup(Kind::Load, 0.5, controls, {"Command3"});
  AddGroup(Kind::TypeName, 0.3, controls, {"Text6"});
  AddGroup(Kind::PickFile, 0.3, controls, {"File1"});
  // The workspace panel; the compact edition has none of it.
  AddGroup(Kind::Click, 8, controls, {"CalcC1", "CalcC2", "CalcC3"});
  AddGroup(Kind::Click, 0.5, controls, {"CalcCheck1"});
  AddGroup(Kind::Click, 2, controls, {"Command5"});
  AddGroup(Kind::Click, 0.3, controls, {"Dir1"});
  AddGroup(Kind::TypeAnything, 1, controls, {"Text13", "Text12", "CalcText1"});
  // Undo and redo, which name no control.
  groups_.push_back({Kind::Undo, 8, {}});
  // Pushed directly because AddGroup would set the weight of a group without controls to 0, and
  // undo and redo would then never be drawn.
  groups_.push_back({Kind::Redo, 4, {}});
  std::vector<double> weights;
  for (const Group& g : groups_) weights.push_back(g.weight);
  // The drawn number is used as an index into groups_, so the weights must stand in the same order
  // as the groups. A group added after this point would never be chosen.
  groupChoice_ = std::discrete_distribution<std::size_t>(weights.begin(), weights.end());
}

void ActionSource::AddGroup(Kind kind, double weight,
                            const std::vector<const toolkit::Control*>& controls,
                            const std::vector<std::string>& names) {
  Group group{kind, weight, {}};
  for (const toolkit::Control* c : controls) {
    // Matches by name alone, so every index of a control array joins the group.
    if (std::find(names.begin(), names.end(), c->Name()) != names.end()) {
      group.controls.push_back(c);
    }
  }
  // A window may lack these controls. The empty group stays in place with weight 0, so it is never
  // drawn and Choose is not asked to pick from nothing.
  if (group.controls.empty()) group.weight = 0;
  groups_.push_back(std::move(group));
}

int ActionSource::Below(std::size_t count) {
  // Gives 0 to count - 1 with equal chance. The count must be at least 1: for 0 the unsigned
  // subtraction would wrap round to the largest size.
  return static_cast<int>(std::uniform_int_distribution<std::size_t>(0, count - 1)(random_));
}

template <class Among>
decltype(auto) ActionSource::Choose(const Among& among) {
  // The decltype(auto) return type passes on what the container's operator[] gives, so an element
  // of a vector comes back as a reference and is not copied.
  return among[static_cast<std::size_t>(Below(among.size()))];
}

std::string ActionSource::NumberText() {
  // One roll of 0 to 99 selects the sort of number: 60 in 100 are small, 10 go up to 1999, 6 have
  // a decimal point, and the last 20 come from kOddNumbers.
  const int roll = Below(100);
  // Below(134) gives 0 to 133, so the text runs from -3 to 130.
  if (roll < 60) return std::to_string(Below(134) - 3);
  if (roll < 70) return std::to_string(Below(2000));
  // Whole numbers of every size up to twelve digits.
  if (roll < 74) {
    return std::to_string(Below(static_cast<std::size_t>(std::pow(10.0, Below(12) + 1))));
  }
  // The two draws are joined as texts, so 7 and 5 give "7.5", not "7.05".
  if (roll < 80) return std::to_string(Below(100)) + "." + std::to_string(Below(100));
  return std::string(kOddNumbers[static_cast<std::size_t>(Below(kOddNumbers.size()))]);
}

std::string ActionSource::AnyText() {
  return std::string(kFreeTexts[static_cast<std::size_t>(Below(kFreeTexts.size()))]);
}

std::string ActionSource::FileName() {
  return std::string(kFileNames[static_cast<std::size_t>(Below(kFileNames.size()))]);
}

std::string ActionSource::Next() {
  // Queued lines go out before anything new is drawn, which keeps a save and its load together.
  while (!queued_.empty()) {
    std::string line = std::move(queued_.front());
    queued_.pop_front();
    // The Load of a file the Save could not write is left out.
    const std::string pick = "pickfile File1 ";
    // Checked when the line is asked for, not when it was queued, because the caller has to run
    // the Save in between before the file can be listed.
    if (line.starts_with(pick) && !Listed(*form_.File1, line.substr(pick.size()))) {
      // The click that loads is still queued behind this pick, so it has to go too. Next then
      // falls through to a fresh action.
      queued_.clear();
      break;
    }
    return line;
  }
  return Fresh();
}

std::string ActionSource::Fresh() {
  // Draws again until a group yields a line. The continue statements inside the switch restart
  // this loop.
  for (;;) {
    const Group& group = groups_[groupChoice_(random_)];
    // Undo and redo must return before Choose, since their groups hold no controls.
    if (group.kind == Kind::Undo) return "undo";
    if (group.kind == Kind::Redo) return "redo";
    const toolkit::Control& c = *Choose(group.controls);
    switch (group.kind) {
      case Kind::Click: return Line("click", c);
      case Kind::TypeNumber: return TypeLine(c, NumberText());
      case Kind::TypeAnything: return TypeLine(c, AnyText());
      case Kind::PickPosition: {
        const auto& list = static_cast<const toolkit::ComboBox&>(c);
        // An empty list has no valid position, so another group is drawn.
        if (list.Items().empty()) continue;
        return Line("pick", c) + " " + std::to_string(Below(list.Items().size()));
      }
      case Kind::SaveThenLoad:
      case Kind::Save: {
        const std::string name = FileName();
        // The line returned below runs first and these follow in order. For the name "b" the whole
        // run is: type "b" into Text6, click Command3 0, click one of the Command4 buttons, pick b
        // with the extension, click Command3 1. A plain Save stops after the second.
        queued_.push_back("click Command3 0");
        if (group.kind == Kind::SaveThenLoad) {
          // A reset in between, so that the Load has something to give back.
          queued_.push_back(Line("click", *form_.Command4[Below(3)]));
          queued_.push_back("pickfile File1 " + name + form_.CharFileExtension);
          queued_.push_back("click Command3 1");
        }
        return TypeLine(*form_.Text6, name);
      }
      case Kind::Load:
        if (!form_.File1->Items().empty()) {
          // The pick is returned at once and its click waits for the next call. With no file
          // listed, the click goes out alone.
          queued_.push_back("click Command3 1");
          return "pickfile File1 " + std::string(Choose(form_.File1->Items()));
        }
        return "click Command3 1";
      case Kind::TypeName:
        return TypeLine(c, kOddFileNames[static_cast<std::size_t>(Below(kOddFileNames.size()))]);
      case Kind::PickFile: {
        const auto& list = static_cast<const toolkit::FileList&>(c);
        if (list.Items().empty()) continue;
        return "pickfile " + c.Name() + " " + script::Escape(Choose(list.Items()));
      }
      case Kind::Undo:
      // Both kinds have returned above; they are listed so that the switch names every Kind.
      case Kind::Redo: break;
    }
  }
}

}  // namespace varneth::soak
