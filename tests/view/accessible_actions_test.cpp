// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An assistive tool's action on a control (toggle, press, set text, insert text, set a list's
// value, select an entry) leaves the form in the state that the user's click or typed edit leaves
// it in, in both editions, and afterwards every widget shows what its control holds.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include <QAccessible>
#include <QListView>

#include "tests/view/control_states.h"
#include "tests/view/window_fixture.h"

namespace varneth::view::testing {

namespace VARNETH_UNITY_ID {

using ::testing::IsEmpty;
using ::testing::Not;

// Each row of a table is played twice, through QAccessible and through the fixture's clicks and
// keys, each time in a new window, and the two ModelState snapshots are compared. A Case holds
// both sides as functions that get the window only when they run, so the helpers below build steps
// and perform nothing themselves. The table is crossed with both editions, and the fixture passes
// the edition on to WindowTest. Rows fill the fields by position, so one that sets changesState
// must spell out panel too.
struct Case {
  const char* name;
  std::function<void(WindowTest&)> assistive;
  std::function<void(WindowTest&)> user;  // the same with the mouse and the keyboard
  bool panel = false;                     // the full edition's workspace panel only
  // False where the form puts back what the user did; the equality shows the action arrived.
  bool changesState = true;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case;
// without it a failure prints the struct as raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Asked for anew at each step, because SetUp replaces the window during the test. Qt owns the
// interface; the caller must not delete it.
QAccessibleInterface* InterfaceOf(const WindowTest& t, const std::string& name, int index) {
  return QAccessible::queryAccessibleInterface(t.WidgetOf(name, index));
}

// The lambda copies the pointer, not the characters, so name must be a string literal or live as
// long as the step.
std::function<void(WindowTest&)> Act(const char* name, int index, const QString& action) {
  return [=](WindowTest& t) { InterfaceOf(t, name, index)->actionInterface()->doAction(action); };
}
std::function<void(WindowTest&)> Press(const char* name, int index) {
  return Act(name, index, QAccessibleActionInterface::pressAction());
}
std::function<void(WindowTest&)> Toggle(const char* name, int index) {
  return Act(name, index, QAccessibleActionInterface::toggleAction());
}
std::function<void(WindowTest&)> ClickOn(const char* name, int index) {
  return [=](WindowTest& t) { t.Click(name, index); };
}
// The row of a list as an assistive tool selects it: the cell's toggle action.
std::function<void(WindowTest&)> SelectRow(const char* name, int index, int row) {
  return [=](WindowTest& t) {
    QAccessibleInterface* list = InterfaceOf(t, name, index);
    // A file list has no action per row of its own here: the step goes through the table interface
    // to the cell in column 0. Rows count from 0.
    list->tableInterface()->cellAt(row, 0)->actionInterface()->doAction(
        QAccessibleActionInterface::toggleAction());
  };
}

// Built on the first call and then kept, so it needs no window and does not depend on the order of
// static initialization.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"ToggleBlessing", Toggle("Check4", 0), ClickOn("Check4", 0)},
      {"PressAndToggleDamageMode",
       [](WindowTest& t) {
         // Press and toggle must each count as one click, hence the two clicks on the same control
         // on the user's side.
         Press("Check32", 1)(t);
         Toggle("Check32", 1)(t);
         Press("Check32", 2)(t);
       },
       [](WindowTest& t) {
         t.Click("Check32", 1);
         t.Click("Check32", 1);
         t.Click("Check32", 2);
       }},
      {"ToggleFixedLevel", Toggle("Option1", 1), ClickOn("Option1", 1)},
      {"PressSpeedPotion", Press("Option2", 7), ClickOn("Option2", 7)},
      {"ToggleTheSelectedOption",  // stays selected: nothing runs
       [](WindowTest& t) {
         Toggle("Option1", 3)(t);
         Toggle("Option1", 3)(t);
       },
       [](WindowTest& t) {
         t.Click("Option1", 3);
         t.Click("Option1", 3);
       }},
      {"PressStatPlus", Press("Command1", 16), ClickOn("Command1", 16)},
      {"PressReset",  // keeps the level mode, puts the stat back
       [](WindowTest& t) {
         // The option comes first because its change outlasts the reset; with the stat alone the
         // end would equal the untouched form and the changesState check would fail.
         Toggle("Option1", 1)(t);
         Press("Command1", 2)(t);
         Press("Command4", 0)(t);
       },
       [](WindowTest& t) {
         t.Click("Option1", 1);
         t.Click("Command1", 2);
         t.Click("Command4", 0);
       }},
      {"PressTitle", Press("Title", 1), ClickOn("Title", 1)},
      {"SetTextOfStat",
       [](WindowTest& t) {
         // setText replaces the whole text, while the user only appends: the box starts at "1",
         // End puts the caret behind it, and typing "5" gives the same "15".
         InterfaceOf(t, "Text1", 8)->setText(QAccessible::Value, QStringLiteral("15"));
       },
       [](WindowTest& t) {
         t.Click("Text1", 8);
         t.Key("Text1", 8, Qt::Key_End);
         t.Type("Text1", 8, QStringLiteral("5"));
       }},
      {"InsertIntoComputedLevel",
       [](WindowTest& t) {
         InterfaceOf(t, "Text1", 7)->editableTextInterface()->insertText(0, QStringLiteral("9"));
       },
       [](WindowTest& t) {
         t.Click("Text1", 7);
         t.Key("Text1", 7, Qt::Key_Home);
         t.Type("Text1", 7, QStringLiteral("9"));
       },
       false, false},
      {"ReplaceInFileName",
       [](WindowTest& t) {
         // Offsets 0 to 4 stand for the whole name, as Ctrl+A does on the user's side; a longer
         // starting name would leave a tail here and none there.
         InterfaceOf(t, "Text6", 0)
             ->editableTextInterface()
             ->replaceText(0, 4, QStringLiteral("あ"));
       },
       [](WindowTest& t) {
         t.Click("Text6", 0);
         t.Key("Text6", 0, Qt::Key_A, Qt::ControlModifier);
         t.Type("Text6", 0, QStringLiteral("あ"));
       }},
      {"SetJobAsValue",
       [](WindowTest& t) { InterfaceOf(t, "Combo1", 1)->valueInterface()->setCurrentValue(7); },
       [](WindowTest& t) { t.Pick("Combo1", 1, 7); }},
      {"SetValueOfListWithoutHandler",
       [](WindowTest& t) { InterfaceOf(t, "Combo7", 2)->valueInterface()->setCurrentValue(3); },
       [](WindowTest& t) { t.Pick("Combo7", 2, 3); }},
      {"SelectCharacterFile", SelectRow("File1", 0, 0),
       [](WindowTest& t) { t.ClickEntry("File1", 0, 0); }},
      {"SelectMemoFileThenNyo",
       [](WindowTest& t) {
         SelectRow("File2", 0, 0)(t);
         Press("Command5", 3)(t);
       },
       [](WindowTest& t) {
         t.ClickEntry("File2", 0, 0);
         t.Click("Command5", 3);
       },
       true},
      {"SelectFolderEntry", SelectRow("Dir1", 0, 0),
       [](WindowTest& t) { t.ClickEntry("Dir1", 0, 0); }, true},
      {"SetMemoText",
       [](WindowTest& t) {
         // Position 0 and the caret after a click are the same place only because the box starts
         // empty.
         InterfaceOf(t, "Text13", 0)->editableTextInterface()->insertText(0, QStringLiteral("a"));
       },
       [](WindowTest& t) {
         t.Click("Text13", 0);
         t.Type("Text13", 0, QStringLiteral("a"));
       },
       true},
      {"ToggleCalculatorLog",
       [](WindowTest& t) {
         // The box is ticked first so that both key presses happen with it on.
         Toggle("CalcCheck1", 0)(t);
         Press("CalcC1", 5)(t);
         Press("CalcC2", 0)(t);
       },
       [](WindowTest& t) {
         t.Click("CalcCheck1", 0);
         t.Click("CalcC1", 5);
         t.Click("CalcC2", 0);
       },
       true},
  };
  return cases;
}

class AccessibleActionTest
    : public WindowTest,
      public ::testing::WithParamInterface<std::tuple<Case, sheet::Edition>> {
 public:
  // GoogleTest sets the parameter before it constructs the fixture, so GetParam() is valid here,
  // and SetUp can build the window of the right edition.
  AccessibleActionTest() : WindowTest(std::get<1>(GetParam())) {}
};

TEST_P(AccessibleActionTest, LeavesTheFormAsTheUsersActionDoes) {
  const Case& c = std::get<0>(GetParam());
  if (c.panel && edition_ == sheet::Edition::Compact) GTEST_SKIP() << "no workspace panel";
  // Taken before anything is done, as the base for the check that the user's side had an effect.
  const auto untouched = ModelState(*form);
  c.user(*this);
  const auto byUser = ModelState(*form);
  SetUp();  // a fresh window over the same folder
  c.assistive(*this);
  const auto byTool = ModelState(*form);

  // Two sides that both did nothing would also be equal, so a row must show a change unless it
  // says that the form takes it back.
  if (c.changesState) {
    EXPECT_THAT(Differences(byUser, untouched), Not(IsEmpty())) << "the user's action did nothing";
  }
  EXPECT_THAT(Differences(byTool, byUser), IsEmpty());
  // SetUp has replaced view and form, so this looks at the window the tool acted on, not the
  // user's.
  EXPECT_THAT(WidgetsNotShowingModel(*view, *form), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfControl, AccessibleActionTest,
                         ::testing::Combine(::testing::ValuesIn(Cases()),
                                            ::testing::Values(sheet::Edition::Full,
                                                              sheet::Edition::Compact)),
                         [](const auto& param) {
                           // GoogleTest accepts only letters, digits and underscores here and
                           // wants no name twice; the edition's suffix keeps the two runs of a row
                           // apart, so each Case name must be unique.
                           return std::string(std::get<0>(param.param).name) + "_" +
                                  sheet::NameOf(std::get<1>(param.param));
                         });

}  // namespace VARNETH_UNITY_ID

}  // namespace varneth::view::testing
