// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every kind of user action in the window leaves the form in the state that the same calls
// of the script driver give a window without a view, and afterwards every widget shows what
// its control holds.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tests/view/control_states.h"
#include "tests/view/window_fixture.h"

namespace varneth::view::testing {

namespace VARNETH_UNITY_ID {

using ::testing::IsEmpty;
using ::testing::Not;

// One entry of the table in Cases(): the same action twice, once as mouse and key events through
// the fixture's window and once as direct calls on a Form1 that has no view.
// GivesTheStateOfTheSameScriptAndShowsIt runs both and compares the two forms, so a change to one
// half of an entry needs the matching change in the other.
struct Case {
  const char* name;
  std::function<void(WindowTest&)> user;
  std::function<void(sheet::Form1&)> script;
  // False where the form puts back what the user did; the equality with the script shows
  // that the action arrived.
  bool changesState = true;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing parameter is printed
// by its name and not as a dump of the struct's bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Matches only the end of each entry, because the path in front of it belongs to a temporary
// folder and differs from run to run. The slash keeps out a folder whose name merely ends in the
// same letters. With no match the result is the number of entries, one past the last row.
int RowOfSubfolder(const sheet::Form1& form) {
  const auto& entries = form.Dir1->Entries();
  const auto it = std::find_if(entries.begin(), entries.end(), [](const std::string& e) {
    return e.ends_with(std::string("/") + kSubfolder);
  });
  return static_cast<int>(it - entries.begin());
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. The lambdas capture nothing; what they work on arrives as their argument, which
// keeps the cases independent of each other.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"StatPlus", [](WindowTest& t) { t.Click("Command1", 16); },
       [](sheet::Form1& f) { f.Command1[16]->UserClick(); }},
      {"LevelPlusFixesTheLevel", [](WindowTest& t) { t.Click("Command1", 14); },
       [](sheet::Form1& f) { f.Command1[14]->UserClick(); }},
      {"BonusMinus", [](WindowTest& t) { t.Click("Command2", 13); },
       [](sheet::Form1& f) { f.Command2[13]->UserClick(); }},
      {"TypeIntoStat",
       [](WindowTest& t) {
         t.Click("Text1", 8);
         // The click alone leaves the caret wherever it landed. End makes the 5 go behind the 1,
         // which gives the script's "15" and not "51".
         t.Key("Text1", 8, Qt::Key_End);
         t.Type("Text1", 8, QStringLiteral("5"));
       },
       [](sheet::Form1& f) { f.Text1[8]->SetText("15"); }},
      {"RetypeStat",
       [](WindowTest& t) {
         t.Click("Text1", 1);
         t.Key("Text1", 1, Qt::Key_A, Qt::ControlModifier);
         t.Type("Text1", 1, QStringLiteral("21"));
       },
       [](sheet::Form1& f) {
         // The first key replaces the selected text and the second is added behind it, so the
         // field changes twice. The script goes through the same intermediate "2", since the form
         // reacts to each change and not just to the last text.
         f.Text1[1]->SetText("2");
         f.Text1[1]->SetText("21");
       }},
      {"TypeIntoComputedLevel",
       [](WindowTest& t) {
         t.Click("Text1", 7);
         // Home puts the 9 in front of the 1, so the field briefly holds the "91" the script sets.
         // The form then computes the level again and the 9 is gone, hence the false at the end of
         // this entry.
         t.Key("Text1", 7, Qt::Key_Home);
         t.Type("Text1", 7, QStringLiteral("9"));
       },
       [](sheet::Form1& f) { f.Text1[7]->SetText("91"); }, false},
      {"TypeIntoOutputField",
       [](WindowTest& t) {
         t.Click("Text8", 2);
         // Typing at the very front lets the script build the expected text as "7" plus whatever
         // the field holds, with no computed result written into the test.
         t.Key("Text8", 2, Qt::Key_Home);
         t.Type("Text8", 2, QStringLiteral("7"));
       },
       [](sheet::Form1& f) { f.Text8[2]->SetText("7" + f.Text8[2]->Text()); }},
      {"TypeJapaneseFileName",
       [](WindowTest& t) {
         t.Click("Text6", 0);
         t.Key("Text6", 0, Qt::Key_End);
         t.Type("Text6", 0, QStringLiteral("あ"));
       },
       [](sheet::Form1& f) { f.Text6->SetText("charあ"); }},
      {"PickJob", [](WindowTest& t) { t.Pick("Combo1", 0, 7); },
       [](sheet::Form1& f) { f.Combo1[0]->SetListIndex(7); }},
      {"PickTheSelectedJobAgain",  // puts the cavalry back to its first entry
       [](WindowTest& t) {
         t.Pick("Combo3", 1, 2);
         // The list already stands on entry 0, so its index does not change here, yet the form
         // must still be told of the pick. The pick in Combo3 before it gives the reset something
         // to put back.
         t.Pick("Combo1", 1, 0);
         t.Pick("Combo6", 1, 5);
       },
       [](sheet::Form1& f) {
         f.Combo3[1]->SetListIndex(2);
         f.Combo1[1]->SetListIndex(0);
         f.Combo6[1]->SetListIndex(5);
       }},
      {"PickJobLevel", [](WindowTest& t) { t.Pick("Combo2", 2, 5); },
       [](sheet::Form1& f) { f.Combo2[2]->SetListIndex(5); }},
      {"PickInListWithoutHandler", [](WindowTest& t) { t.Pick("Combo7", 0, 3); },
       [](sheet::Form1& f) { f.Combo7[0]->SetListIndex(3); }},
      {"TickCheckBox", [](WindowTest& t) { t.Click("Check5", 2); },
       [](sheet::Form1& f) { f.Check[5][2]->UserClick(); }},
      {"TickAndClearCheck32",
       [](WindowTest& t) {
         t.Click("Check32", 0);
         t.Click("Check32", 0);
         // Box 0 is ticked and cleared again, so it is the tick in box 1 that leaves a lasting
         // difference from the untouched form.
         t.Click("Check32", 1);
       },
       [](sheet::Form1& f) {
         f.Check[32][0]->UserClick();
         f.Check[32][0]->UserClick();
         f.Check[32][1]->UserClick();
       }},
      {"SelectSpeedPotion", [](WindowTest& t) { t.Click("Option2", 7); },
       [](sheet::Form1& f) { f.Option2[7]->UserClick(); }},
      {"SelectFixedLevel", [](WindowTest& t) { t.Click("Option1", 3); },
       [](sheet::Form1& f) { f.Option1[3]->UserClick(); }},
      {"ResetColumn",  // keeps the level mode, puts the stat back
       [](WindowTest& t) {
         // The level mode survives the reset in the last click. Without this click the form could
         // end up equal to the untouched one and the check for a change would fail.
         t.Click("Option1", 3);
         t.Click("Command1", 16);
         t.Click("Command4", 1);
       },
       [](sheet::Form1& f) {
         f.Option1[3]->UserClick();
         f.Command1[16]->UserClick();
         f.Command4[1]->UserClick();
       }},
      {"TitleClicks",
       [](WindowTest& t) {
         t.Click("Title", 0);
         t.Click("Title", 1);
       },
       [](sheet::Form1& f) {
         f.Title[0]->UserClick();
         f.Title[1]->UserClick();
       }},
      {"PickCharacterFile", [](WindowTest& t) { t.ClickEntry("File1", 0, 0); },
       [](sheet::Form1& f) { f.File1->UserPick(kCharacterFile); }},
      {"PickCharacterFileWithTheKeyboard", [](WindowTest& t) { t.Key("File1", 0, Qt::Key_Down); },
       [](sheet::Form1& f) { f.File1->UserPick(kCharacterFile); }},
      {"ClickTheSelectedMemoFileAgain",  // "新規" took the memo path away in between
       [](WindowTest& t) {
         t.ClickEntry("File2", 0, 0);
         t.Click("Command5", 0);
         // The row is still selected from the first click, so the list sees no change of
         // selection. The click itself has to load the file again.
         t.ClickEntry("File2", 0, 0);
       },
       [](sheet::Form1& f) {
         f.File2->UserPick(kCharacterFile);
         f.Command5[0]->UserClick();
         f.File2->UserPick(kCharacterFile);
       }},
      {"OpenSubfolder", [](WindowTest& t) { t.OpenEntry("Dir1", 0, RowOfSubfolder(*t.form)); },
       [](sheet::Form1& f) { f.Dir1->SetPath(f.Dir1->Entries()[RowOfSubfolder(f)]); }},
      {"ClickFolderEntry", [](WindowTest& t) { t.ClickEntry("Dir1", 0, 0); },
       [](sheet::Form1& f) { f.Dir1->UserClickEntry(); }},
      {"PickMemoFileThenNyo",
       [](WindowTest& t) {
         t.ClickEntry("File2", 0, 0);
         t.Click("Command5", 3);
       },
       [](sheet::Form1& f) {
         f.File2->UserPick(kCharacterFile);
         f.Command5[3]->UserClick();
       }},
      {"InsertAtTheCaretTheUserMoved",
       [](WindowTest& t) {
         t.Click("Text13", 0);
         t.Type("Text13", 0, QStringLiteral("ab"));
         t.Key("Text13", 0, Qt::Key_Left);
         t.Click("Command5", 4);
       },
       [](sheet::Form1& f) {
         f.Text13->SetText("a");
         f.Text13->SetText("ab");
         // Left moves the caret between "a" and "b", which is offset 1 with nothing selected. The
         // button inserts at the form's caret, so the states agree only if the view has handed
         // over the position the user moved to.
         f.Text13->SetSelection(1, 0);
         f.Command5[4]->UserClick();
       }},
      {"LineBreakInMemo",
       [](WindowTest& t) {
         t.Click("Text13", 0);
         t.Type("Text13", 0, QStringLiteral("a"));
         t.Key("Text13", 0, Qt::Key_Return);
         t.Type("Text13", 0, QStringLiteral("b"));
       },
       [](sheet::Form1& f) {
         f.Text13->SetText("a");
         // Return is one line break in the widget but CR LF in the form's text, so this step adds
         // two bytes for one key.
         f.Text13->SetText("a\r\n");
         f.Text13->SetText("a\r\nb");
       }},
      {"CalculatorLogsIntoMemo",
       [](WindowTest& t) {
         // Only the first element has to name std::pair; the list's element type is deduced from
         // it and the other braces convert to that type.
         for (auto [name, index] : {std::pair{"CalcCheck1", 0},
                                    {"CalcC1", 5},
                                    {"CalcC2", 1},
                                    {"CalcC1", 3},
                                    {"CalcC2", 0}}) {
           t.Click(name, index);
         }
       },
       [](sheet::Form1& f) {
         f.CalcCheck1->UserClick();
         f.CalcC1[5]->UserClick();
         f.CalcC2[1]->UserClick();
         f.CalcC1[3]->UserClick();
         f.CalcC2[0]->UserClick();
       }},
  };
  return cases;
}

// WindowTest is already a GoogleTest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class UserActionTest : public WindowTest, public ::testing::WithParamInterface<Case> {};

TEST_P(UserActionTest, GivesTheStateOfTheSameScriptAndShowsIt) {
  // Both comparison forms use the window's edition and folder and are loaded before any action
  // runs, so all three start from the same files and paths.
  sheet::Form1 untouched(edition_, folder.Path());
  untouched.Load();
  sheet::Form1 scripted(edition_, folder.Path());
  scripted.Load();

  GetParam().user(*this);
  GetParam().script(scripted);

  // Guards against an entry whose two halves both do nothing: they would agree with each other and
  // pass the comparison below.
  if (GetParam().changesState) {
    EXPECT_THAT(Differences(ModelState(*form), ModelState(untouched)), Not(IsEmpty()))
        << "the action in the window changed nothing";
  }
  EXPECT_THAT(Differences(ModelState(*form), ModelState(scripted)), IsEmpty());
  // Checks the view against its own form, so a widget left with an old text or tick fails even
  // when the form agrees with the script.
  EXPECT_THAT(WidgetsNotShowingModel(*view, *form), IsEmpty());
}

// The name becomes the last part of the test's name, as in
// EveryKindOfControl/UserActionTest.GivesTheStateOfTheSameScriptAndShowsIt/StatPlus. GoogleTest
// therefore needs each name to be unique and made of ASCII letters and digits.
INSTANTIATE_TEST_SUITE_P(EveryKindOfControl, UserActionTest, ::testing::ValuesIn(Cases()),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace VARNETH_UNITY_ID

}  // namespace varneth::view::testing
