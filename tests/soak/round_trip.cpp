// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A Load of a file a Save wrote gives back what the format stores, as it was at the Save:
// the lists by position, the fields and extra bonuses as the numbers Save read from them,
// the check boxes and the speed potion; the element goes back to where the job handling
// puts it; the inputs no version stores keep their values. The level of a column in
// "Lv可変" comes back as stored, or recomputed from the stats when the Load changed a field.
// A Load that fails changes nothing.

#include <algorithm>

#include "calc/points.h"
#include "convert/convert.h"
#include "tests/soak/control_state.h"
#include "tests/soak/invariants.h"

namespace varneth::soak {

namespace {

constexpr int kStatFields = 7;
constexpr int kStats = 6;
constexpr int kSpeedPotions = 4;
constexpr const char* kElementAfterJob = "4";  // "100"

std::string Key(const std::string& name, int index) {
  return name + "(" + std::to_string(index) + ")";
}

std::string AsStored(const std::string& text) {
  return convert::NumberToText(convert::LeadingNumber(text));
}

// The stored controls: as Save reads them (expected) or as they show (actual).
std::map<std::string, std::string> StoredControls(const sheet::Form1& f, bool expected) {
  const auto stored = [expected](const std::string& text) {
    return expected ? AsStored(text) : text;
  };
  std::map<std::string, std::string> out;
  using Lists = sheet::ControlArray<toolkit::ComboBox> sheet::Form1::*;
  constexpr std::array<Lists, 8> kLists{
      &sheet::Form1::Combo1, &sheet::Form1::Combo2, &sheet::Form1::Combo3, &sheet::Form1::Combo4,
      &sheet::Form1::Combo5, &sheet::Form1::Combo6, &sheet::Form1::Combo7, &sheet::Form1::Combo8};
  for (int c = 0; c < 3; ++c) {
    for (std::size_t n = 0; n < kLists.size(); ++n) {
      out[Key("Combo" + std::to_string(n + 1), c)] = std::to_string((f.*kLists[n])[c]->ListIndex());
    }
    out[Key("Combo9", c)] = expected ? kElementAfterJob : std::to_string(f.Combo9[c]->ListIndex());
    for (int k = 0; k < kStatFields; ++k) {
      out[Key("Text1", kStatFields * c + k)] = stored(f.Text1[kStatFields * c + k]->Text());
    }
    for (int s = 0; s < kStats; ++s) {
      out[Key("Label6", kStats * c + s)] = stored(f.Label6[kStats * c + s]->Caption());
    }
    for (std::size_t n = 1; n < f.Check.size(); ++n) {
      out[Key("Check" + std::to_string(n), c)] = std::to_string(f.Check[n][c]->Value());
    }
    for (int p = 0; p < kSpeedPotions; ++p) {
      out[Key("Option2", kSpeedPotions * c + p)] =
          f.Option2[kSpeedPotions * c + p]->Value() ? "1" : "0";
    }
    out[Key("Text11", c)] = stored(f.Text11[c]->Text());
    out[Key("Text19", c)] = stored(f.Text19[c]->Text());
  }
  return out;
}

void CompareAfterLoad(const sheet::Form1& f, std::map<std::string, std::string> expected,
                      Failures& failures) {
  const std::map<std::string, std::string> actual = StoredControls(f, false);
  for (int c = 0; c < 3; ++c) {
    // In "Lv可変" a Load that changes a field recomputes the level from the stats.
    const std::string level = Key("Text1", kStatFields * c);
    const std::string recomputed =
        convert::NumberToText(calc::LowestLevel(PointsSpentInColumn(f, c)));
    if (f.LevelFixed[static_cast<std::size_t>(c)] == 0 && actual.at(level) == recomputed) {
      expected[level] = recomputed;
    }
  }
  for (const auto& [key, value] : expected) {
    if (actual.at(key) != value) {
      failures.push_back("after the Load " + key + " shows \"" + actual.at(key) +
                         "\", saved as \"" + value + "\"");
    }
  }
}

// The inputs no version stores keep their values through a Load.
void CheckKeptInputs(const sheet::Form1& f, const Step& step, Failures& failures) {
  for (const toolkit::Control* c : step.changed) {
    const std::string& name = c->Name();
    if (name == "Text10" || name == "Text20" || name == "Text21" || name == "Text22" ||
        name == "Option1") {
      failures.push_back("the Load changed " + NameOf(*c) + ", which no file stores");
    }
  }
  for (std::size_t c = 0; c < 3; ++c) {
    if (step.levelFixedBefore[c] != f.LevelFixed[c]) {
      failures.push_back("the Load changed LevelFixed(" + std::to_string(c) + ")");
    }
  }
}

}  // namespace

void Invariants::CheckRoundTrip(const sheet::Form1& form, const Step& step, Failures& failures) {
  if (step.Is("click", "Command5", 2)) {
    // The memo may have been written over a character file.
    for (auto it = saved_.begin(); it != saved_.end();) {
      it = form.MemoPath.ends_with("/" + it->first) ? saved_.erase(it) : std::next(it);
    }
  }
  if (step.Is("click", "Command3", 0) && !step.showedMessage) {
    // Save repairs what no file should hold: negative fields and extra bonuses.
    for (int c = 0; c < 3; ++c) {
      for (int k = 0; k < kStatFields; ++k) {
        if (convert::LeadingNumber(form.Text1[kStatFields * c + k]->Text()) < 0) {
          failures.push_back(Key("Text1", kStatFields * c + k) + " is still negative after a Save");
        }
      }
      for (int s = 0; s < kStats; ++s) {
        if (convert::LeadingNumber(form.Label6[kStats * c + s]->Caption()) < 0) {
          failures.push_back(Key("Label6", kStats * c + s) + " is still negative after a Save");
        }
      }
    }
    std::map<std::string, std::string> expected = StoredControls(form, true);
    for (int c = 0; c < 3; ++c) {
      // Save writes the level before it repairs the stats; in "Lv可変" a repaired stat then
      // recomputes the level, so the window no longer shows what the file holds.
      const auto repaired = [c](const toolkit::Control* control) {
        return control->Name() == "Text1" && ColumnOf(*control) == c;
      };
      if (form.LevelFixed[static_cast<std::size_t>(c)] == 0 &&
          std::any_of(step.changed.begin(), step.changed.end(), repaired)) {
        expected.erase(Key("Text1", kStatFields * c));
      }
    }
    saved_[form.Text6->Text() + form.CharFileExtension] = std::move(expected);
    return;
  }
  if (!step.Is("click", "Command3", 1)) return;
  CheckKeptInputs(form, step, failures);
  if (step.showedMessage) {
    // A Load that cannot read its file changes nothing.
    for (const toolkit::Control* c : step.changed) {
      if (c != form.File1) failures.push_back("a Load that failed changed " + NameOf(*c));
    }
    if (form.window.Caption() != step.captionBefore) {
      failures.push_back("a Load that failed changed the caption");
    }
  }
  const std::string fileName = form.File1->FileName();
  const auto saved = saved_.find(fileName);
  if (saved == saved_.end()) return;
  if (step.showedMessage) {
    failures.push_back("the file " + fileName + " a Save wrote does not load");
    return;
  }
  CompareAfterLoad(form, saved->second, failures);
  if (form.Text6->Text() + form.CharFileExtension != fileName) {
    failures.push_back("after the Load Text6 shows \"" + form.Text6->Text() + "\"");
  }
  const std::string caption = form.TitleText + " open : " + fileName;
  if (form.window.Caption() != caption) {
    failures.push_back("after the Load the caption reads \"" + form.window.Caption() + "\"");
  }
}

}  // namespace varneth::soak
