// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the recalculation keeps of a column between passes: the inputs and figures of the last
// pass, and what it showed. A pass over the same inputs takes the kept figures, and a figure
// the same as the one shown is left unprinted, but neither may ever show what a pass that
// computes and prints everything would not.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QTemporaryDir>

#include "data/job_bonus.h"
#include "sheet/copy_column.h"
#include "sheet/form1.h"
#include "sheet/form_state.h"
#include "sheet/recalc_column.h"
#include "toolkit/shown_text.h"
#include "toolkit/state_copy.h"

namespace varneth::sheet {
namespace VARNETH_UNITY_ID {

constexpr int kKnight = 7;
constexpr int kBless = 4;  // "ブレス10": the STR label shows the job bonus plus 10

struct Case {
  const char* name;
  std::function<toolkit::Control&(Form1&)> output;
  std::function<std::string(const toolkit::Control&)> text;
  // Writes the output as something other than the pass would, then does what starts the
  // next pass, if it does not start one itself.
  std::function<void(Form1&)> writeThenRecalculate;
};

std::string TextOf(const toolkit::Control& c) {
  return static_cast<const toolkit::TextBox&>(c).Text();
}
std::string CaptionOf(const toolkit::Control& c) {
  return static_cast<const toolkit::Label&>(c).Caption();
}

// A pass leaves an output alone while its figure is the one it last showed there, but only as
// long as nothing else has written the control: whatever did, the pass that follows shows
// the figure's text again.
TEST(RecalcMemory, APassShowsItsFigureAgainWhateverWroteTheOutputSince) {
  const auto hp = [](Form1& f) -> toolkit::Control& { return *f.Text3[0]; };
  const auto strLabel = [](Form1& f) -> toolkit::Control& { return *f.Label2[0]; };
  // Job level positions 0 and 1 of a Knight grant the same STR bonus, so a pick between them
  // leaves the label's figure as it was.
  ASSERT_EQ(data::JobBonus(kKnight, 0, 0), data::JobBonus(kKnight, 1, 0));
  const std::vector<Case> cases = {
      {"typed into", hp, TextOf,
       [](Form1& f) {
         f.Text3[0]->SetText("abc");
         RecalcColumn(f, 0);
       }},
      {"edited in place", hp, TextOf,
       [](Form1& f) {
         f.Text3[0]->Replace(0, 1, "9");
         RecalcColumn(f, 0);
       }},
      {"a copied text", hp, TextOf,
       [](Form1& f) {
         toolkit::TextBox other("Text3", 0);
         other.SetText("12");
         toolkit::CopyState(other, *f.Text3[0]);
         f.Check[2][0]->UserClick();  // "木琴" moves Flee, not HP
       }},
      {"a copied caption", strLabel, CaptionOf,
       [](Form1& f) {
         toolkit::Label other("Label2", 0);
         other.SetCaption("77");
         toolkit::CopyState(other, *f.Label2[0]);
         RecalcColumn(f, 0);
       }},
      {"the job level selection", strLabel, CaptionOf,
       [](Form1& f) { f.Combo2[0]->SetListIndex(1); }},  // writes the bare bonus, then a pass
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    Form1 form(Edition::Full, dir.path().toStdString());
    form.Load();
    form.Combo1[0]->SetListIndex(kKnight);
    form.Check[kBless][0]->SetValue(1);
    const std::string shown = c.text(c.output(form));
    c.writeThenRecalculate(form);
    EXPECT_EQ(c.text(c.output(form)), shown);
  }
}

std::vector<std::string> ColumnTexts(const Form1& form, int column) {
  std::vector<std::string> texts;
  for (const toolkit::Control* c : ColumnControls(form, column)) {
    texts.push_back(toolkit::ShownText(*c));
  }
  return texts;
}

// Each input changed while the recalculation is held, so that the pass that follows is the
// first to see it: that pass computes what a window that kept nothing computes.
TEST(RecalcMemory, APassAfterAnyInputChangedComputesAnew) {
  constexpr int kColumn = 1;
  constexpr int kSlot = 13 * kColumn + 2;       // the slot of the weapon at list position 3
  constexpr int kFixedLevel = 2 * kColumn + 1;  // Option1: "Lv固定", so a typed level stays
  struct Change {
    const char* name;
    std::function<void(Form1&)> apply;
  };
  const std::vector<Change> changes = {
      {"base level", [](Form1& f) { f.Text1[7 * kColumn]->SetText("70"); }},
      {"STR", [](Form1& f) { f.Text1[7 * kColumn + 1]->SetText("51"); }},
      {"LUK", [](Form1& f) { f.Text1[7 * kColumn + 6]->SetText("40"); }},
      {"an extra bonus", [](Form1& f) { f.Label6[6 * kColumn + 4]->SetCaption("3"); }},
      {"a check box", [](Form1& f) { f.Check[5][kColumn]->SetValue(1); }},
      {"a check box greyed", [](Form1& f) { f.Check[4][kColumn]->SetValue(2); }},
      {"the job level", [](Form1& f) { f.Combo2[kColumn]->SetListIndex(20); }},
      {"the cavalry", [](Form1& f) { f.Combo3[kColumn]->SetListIndex(1); }},
      {"the weapon", [](Form1& f) { f.Combo4[kColumn]->SetListIndex(4); }},
      {"the weapon's slot", [](Form1& f) { f.WeaponSlotMap[kSlot] = "91"; }},
      {"a potion", [](Form1& f) { f.Option2[4 * kColumn + 2]->Select(); }},
      {"the mastery", [](Form1& f) { f.Combo6[kColumn]->SetListIndex(3); }},
      {"the element", [](Form1& f) { f.Combo9[kColumn]->SetListIndex(6); }},
      {"the sure-hit HIT", [](Form1& f) { f.Text10[kColumn]->SetText("30"); }},
      {"the weapon ATK", [](Form1& f) { f.Text11[kColumn]->SetText("120"); }},
      {"the flat bonus", [](Form1& f) { f.Text19[kColumn]->SetText("7"); }},
      {"the DEF", [](Form1& f) { f.Text20[kColumn]->SetText("20"); }},
      {"the VIT defence", [](Form1& f) { f.Text21[kColumn]->SetText("9"); }},
      {"the damage mode", [](Form1& f) { f.Check[32][kColumn]->SetValue(1); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    QTemporaryDir dir;
    Form1 form(Edition::Full, dir.path().toStdString());
    form.Load();
    form.Combo1[kColumn]->SetListIndex(kKnight);
    form.Option1[kFixedLevel]->UserClick();
    form.Combo4[kColumn]->SetListIndex(3);
    form.Text11[kColumn]->SetText("100");
    RecalcColumn(form, kColumn);  // kept: the inputs before the change
    form.RecalcEnabled = false;
    change.apply(form);
    form.RecalcEnabled = true;
    const std::vector<std::string> before = ColumnTexts(form, kColumn);
    RecalcColumn(form, kColumn);

    Form1 fresh(Edition::Full, dir.path().toStdString());  // it has kept nothing of these
    CopyFormState(form, fresh);
    RecalcColumn(fresh, kColumn);
    EXPECT_EQ(ColumnTexts(form, kColumn), ColumnTexts(fresh, kColumn));
    EXPECT_NE(ColumnTexts(form, kColumn), before);  // the change moved a figure
  }
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::sheet
