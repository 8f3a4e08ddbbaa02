// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/soak/invariants.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <set>

#include "calc/points.h"
#include "convert/convert.h"
#include "tests/soak/control_state.h"

namespace varneth::soak {

namespace {

// A column's Text1 fields lie together, the level first and the six stats after it: column 1 has 7
// to 13, with its level at 7.
constexpr int kStatFields = 7;
// Slots are laid out column after column, so column 2 has slots 26 to 38.
constexpr int kWeaponSlots = 13;
// Below this every whole level and the one before it are exact doubles.
constexpr double kExactLevels = 9007199254740992.0;  // 2^53

const std::set<std::string> kNumberOutputs = {"Text3",  "Text4",  "Text5",  "Text7", "Text8",
                                              "Text14", "Text15", "Text16", "Text17"};
const std::set<std::string> kPatternOutputs = {"Text18"};
// The damage figure: a pattern below 1000, the number text of its floor above.
const std::set<std::string> kPatternOrNumberOutputs = {"Text9"};

// Text boxes without an event, and lists without an event.
const std::set<std::string> kInertBoxes = {
    "Text2",  "Text3",  "Text4",  "Text5",  "Text6",  "Text7",  "Text8",  "Text9",
    "Text12", "Text13", "Text14", "Text15", "Text16", "Text17", "Text18", "CalcText1"};
const std::set<std::string> kInertLists = {"Combo7", "Combo8"};

// Empty for a control that is no output field.
std::string KindOfOutput(const toolkit::Control& c) {
  // The returned words also steer CheckOutputFields, which compares them with "number" and
  // "pattern", so a change here must be made there too.
  if (kNumberOutputs.contains(c.Name())) return "number";
  if (kPatternOutputs.contains(c.Name())) return "pattern";
  if (kPatternOrNumberOutputs.contains(c.Name())) return "pattern or number";
  return {};
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

// Starts at 1 to leave out the level. The sum is a double and can become infinite when a stat
// holds a huge number, which CheckPoints allows for.
double PointsSpentInColumn(const sheet::Form1& form, int c) {
  double spent = 0;
  for (int k = 1; k < kStatFields; ++k) {
    spent =
        spent + calc::PointsSpent(convert::LeadingNumber(form.Text1[kStatFields * c + k]->Text()));
  }
  return spent;
}

bool Step::GivesBack() const { return verb == "undo" || verb == "redo"; }

// A negative index matches any index of that name, and a step without a target matches nothing.
bool Step::Is(const char* verbName, const char* controlName, int index) const {
  return verb == verbName && target != nullptr && target->Name() == controlName &&
         (index < 0 || target->Index() == index);
}

// The text must survive being read and written again. Of two spellings of one value, such as "1.5"
// and "1.50", at most one can therefore pass.
bool IsNumberText(const std::string& text) {
  if (convert::IsNonFiniteText(text)) return true;
  const std::optional<double> value = convert::StrictNumber(text);
  return value && convert::NumberToText(*value) == text;
}

// Unlike a number text, this may keep padding zeros: "-0.50" passes, with one digit before the
// point and two after it. "5." and ".5" fail, as each side of a point needs a digit.
bool IsPatternText(const std::string& text) {
  if (convert::IsNonFiniteText(text)) return true;
  // "-", digits, optionally a point and digits: what a pattern of zeros shows.
  std::size_t i = text.starts_with('-') ? 1 : 0;
  const std::size_t digitsStart = i;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  // Rejects the empty text and a lone "-".
  if (i == digitsStart) return false;
  if (i < text.size() && text[i] == '.') {
    const std::size_t decimalsStart = ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    if (i == decimalsStart) return false;
  }
  // Anything left over fails: "1.2.3" stops at its second point.
  return i == text.size() && convert::StrictNumber(text).has_value();
}

void CheckIsolation(const sheet::Form1& form, const Step& step, Failures& failures) {
  // Save repairs negative fields of every column, and Load assigns every column; undo and redo
  // give back whatever their step changed (checked by the undo checks).
  if (step.Is("click", "Command3") || step.GivesBack()) return;
  for (const toolkit::Control* c : step.changed) {
    const int column = ColumnOf(*c);
    if (column != kNoColumn && column != step.column) {
      failures.push_back(NameOf(*c) + " of column " + std::to_string(column) + " changed to " +
                         Quoted(StateOf(*c)));
    }
  }
  for (int c = 0; c < 3; ++c) {
    if (c == step.column) continue;
    const auto at = static_cast<std::size_t>(c);
    if (form.LevelFixed[at] != step.levelFixedBefore[at]) {
      failures.push_back("LevelFixed(" + std::to_string(c) + ") changed");
    }
    for (int n = 0; n < kWeaponSlots; ++n) {
      const auto slot = static_cast<std::size_t>(kWeaponSlots * c + n);
      if (form.WeaponSlotMap[slot] != step.weaponSlotsBefore[slot]) {
        failures.push_back("WeaponSlotMap(" + std::to_string(slot) + ") changed");
      }
    }
  }
}

void CheckInert(const Step& step, Failures& failures) {
  if (step.target == nullptr) return;
  const std::string& name = step.target->Name();
  // The second case covers the level and stat fields of all columns, since only the name is
  // compared, not the index.
  const bool inert = (step.verb == "type" && kInertBoxes.contains(name)) ||
                     (step.verb == "type" && name == "Text1" && step.typed.empty()) ||
                     (step.verb == "pick" && kInertLists.contains(name));
  if (!inert) return;
  for (const toolkit::Control* c : step.changed) {
    // The target may change, as it takes the typed text or the picked position itself.
    if (c != step.target) {
      failures.push_back(NameOf(*c) + " changed, though this action on " + NameOf(*step.target) +
                         " runs no handler");
    }
  }
}

// Valid only while the column's flag is set. The mode decides which figure is given: with a fixed
// level the remaining points follow from it, otherwise the level itself follows from the stats.
void CheckPoints(const sheet::Form1& form, int c, Failures& failures) {
  const std::string column = "column " + std::to_string(c);
  const double spent = PointsSpentInColumn(form, c);
  const std::string& level = form.Text1[kStatFields * c]->Text();
  const std::string& remaining = form.Text2[c]->Text();
  if (form.LevelFixed[static_cast<std::size_t>(c)] == 1) {
    // The difference is not held at zero, so a level that grants less than the stats cost is
    // expected to show a negative remainder.
    const std::string expected =
        convert::NumberToText(calc::PointsGranted(convert::LeadingNumber(level)) - spent);
    if (remaining != expected) {
      failures.push_back(column + " Lv固定: Text2 shows " + Quoted(remaining) +
                         ", granted - spent is " + Quoted(expected));
    }
    return;
  }
  const double lowest = calc::LowestLevel(spent);
  if (level != convert::NumberToText(lowest)) {
    failures.push_back(column + " Lv可変: the level shows " + Quoted(level) + ", the stats need " +
                       Quoted(convert::NumberToText(lowest)));
  }
  const std::string left = convert::NumberToText(calc::PointsGranted(lowest) - spent);
  if (remaining != left) {
    failures.push_back(column + " Lv可変: Text2 shows " + Quoted(remaining) + ", expected " +
                       Quoted(left));
  }
  // The comparisons above trust LowestLevel; this one tests its answer against PointsGranted. An
  // infinite cost is left out because no finite level could pay it.
  if (std::isfinite(spent) && lowest < kExactLevels) {
    const bool pays = calc::PointsGranted(lowest) >= spent;
    // Level 1 has no lower level to try. Testing just the next lower one is enough as long as
    // PointsGranted does not fall as the level rises.
    const bool lowestThatPays = lowest == 1 || calc::PointsGranted(lowest - 1) < spent;
    if (!pays || !lowestThatPays) {
      failures.push_back(column + " Lv可変: level " + Quoted(level) +
                         " is not the lowest that pays " + convert::NumberToText(spent) +
                         " points");
    }
  }
}

void Invariants::Check(const sheet::Form1& form, const Step& step, Failures& failures) {
  CheckIsolation(form, step, failures);
  CheckInert(step, failures);
  // Must come before the points check, so that the flags already take this step into account.
  UpdatePointsCurrent(form, step);
  for (int c = 0; c < 3; ++c) {
    if (pointsCurrent_[static_cast<std::size_t>(c)]) CheckPoints(form, c, failures);
  }
  CheckOutputFields(step, failures);
  CheckRoundTrip(form, step, failures);
}

void Invariants::UpdatePointsCurrent(const sheet::Form1& form, const Step& step) {
  for (int c = 0; c < 3; ++c) {
    bool& current = pointsCurrent_[static_cast<std::size_t>(c)];
    const auto belongs = [&](const toolkit::Control* control, const char* name) {
      return control->Name() == name && ColumnOf(*control) == c;
    };
    bool fieldChanged = false;
    for (const toolkit::Control* control : step.changed) {
      fieldChanged = fieldChanged || belongs(control, "Text1");
    }
    const bool modeChanged = form.LevelFixed[static_cast<std::size_t>(c)] !=
                             step.levelFixedBefore[static_cast<std::size_t>(c)];
    const bool onThisColumn = step.target != nullptr && ColumnOf(*step.target) == c;
    // NOLINTNEXTLINE(bugprone-branch-clone): two reasons for the same answer, each with its why
    if (step.GivesBack()) {
      current = false;  // the fields come back as they stood, computed or not
    } else if (step.Is("click", "Command1") && onThisColumn) {
      current = true;  // the button runs the computation last, whatever the field shows
    } else if (fieldChanged) {
      // Every change of a field runs the computation but the change to an empty text.
      current = !(step.Is("type", "Text1") && onThisColumn && step.typed.empty());
    } else if (modeChanged || (step.Is("type", "Text2") && onThisColumn)) {
      current = false;
    }
  }
}

void Invariants::CheckOutputFields(const Step& step, Failures& failures) {
  // A text the user typed into an output comes back with the step that typed it.
  if (step.GivesBack()) return;
  for (const toolkit::Control* c : step.changed) {
    const std::string kind = KindOfOutput(*c);
    // Outputs are not locked: what the user types stays until a pass rewrites it.
    if (kind.empty() || (step.verb == "type" && step.target == c)) continue;
    const std::string text = StateOf(*c);
    const bool number = kind != "pattern" && IsNumberText(text);
    const bool pattern = kind != "number" && IsPatternText(text);
    if (!number && !pattern) {
      failures.push_back(NameOf(*c) + " shows " + Quoted(text) + ", not a " + kind + " text");
    }
  }
}

}  // namespace varneth::soak
