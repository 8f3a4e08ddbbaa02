// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard as desktop users press it: Tab follows the screen and changes nothing, an
// option group is one stop whose arrow keys select, Enter presses a button, letters walk a
// closed list, the wheel turns only a focused list, and the focus comes back after a message.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "tests/view/control_states.h"
#include "tests/view/window_fixture.h"

namespace varneth::view::testing {

namespace VARNETH_UNITY_ID {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

std::string NameOf(const toolkit::Control* control) {
  return control == nullptr ? "none"
                            : control->Name() + "(" + std::to_string(control->Index()) + ")";
}

// The controls Tab visits from the first stop, "Save", until it comes round again.
std::vector<std::string> TabPass(WindowTest& t) {
  t.WidgetOf("Command3", 0)->setFocus();
  std::vector<std::string> visited;
  const std::string first = NameOf(t.form->window.Focus());
  do {
    visited.push_back(NameOf(t.form->window.Focus()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  } while (NameOf(t.form->window.Focus()) != first && visited.size() < 1000);
  return visited;
}

std::vector<std::string> Slice(const std::vector<std::string>& all, const std::string& from,
                               std::size_t count) {
  const auto at = std::find(all.begin(), all.end(), from);
  if (at == all.end()) return {};
  return {at, at + static_cast<std::ptrdiff_t>(std::min<std::size_t>(count, all.end() - at))};
}

bool Contains(const std::vector<std::string>& all, const std::string& name) {
  return std::find(all.begin(), all.end(), name) != all.end();
}

TEST_F(WindowTest, TabPassFollowsTheScreenAndChangesNothing) {
  const auto before = ModelState(*form);
  const std::vector<std::string> visited = TabPass(*this);
  EXPECT_THAT(Differences(before, ModelState(*form)), IsEmpty()) << "a Tab pass changed the build";

  // Column 0 from its top: a row is read left to right, a stat as its field, "+", "-", then
  // its extra-bonus buttons.
  const std::vector<std::string> column0Top = {
      "Combo1(0)",   "Combo2(0)",   "Text1(0)",    "Command1(0)", "Command1(1)", "Option1(0)",
      "Command4(0)", "Text1(1)",    "Command1(2)", "Command1(3)", "Command2(0)", "Command2(1)",
      "Text1(4)",    "Command1(8)", "Command1(9)", "Command2(6)", "Command2(7)", "Text1(2)"};
  EXPECT_THAT(Slice(visited, "Combo1(0)", column0Top.size()), ElementsAreArray(column0Top));
  // The lists of the hands row by row, the mastery list between them, then the speed potion.
  const std::vector<std::string> hands = {"Combo4(0)", "Combo7(0)", "Combo6(0)",
                                          "Combo5(0)", "Combo8(0)", "Option2(0)"};
  EXPECT_THAT(Slice(visited, "Combo4(0)", hands.size()), ElementsAreArray(hands));
  // The top bar first, the columns left to right, the panel last.
  const std::vector<std::string> order = {"Command3(0)", "Text6(0)",  "File1(0)",  "Combo1(0)",
                                          "Combo9(0)",   "Combo1(1)", "Combo9(2)", "Drive1(0)"};
  std::vector<std::size_t> places;
  for (const std::string& name : order) {
    const auto at = std::find(visited.begin(), visited.end(), name);
    ASSERT_NE(at, visited.end()) << name << " is no Tab stop";
    places.push_back(static_cast<std::size_t>(at - visited.begin()));
  }
  EXPECT_TRUE(std::is_sorted(places.begin(), places.end()));
  for (const char* passed : {"Option1(1)", "Option2(3)", "Text3(0)", "Text9(2)", "Text2(1)"}) {
    EXPECT_FALSE(Contains(visited, passed)) << passed << " is a Tab stop";
  }
}

TEST_F(WindowTest, OutputFieldsStaySelectableWithTheMouse) {
  Click("Text15", 0);
  EXPECT_EQ(NameOf(form->window.Focus()), "Text15(0)");
}

TEST_F(WindowTest, ArrowKeysSelectWithinAnOptionGroupAndTabStopsAtTheSelectedButton) {
  struct Case {
    Qt::Key key;
    int selected;  // Option2 of column 1 after the key, from "0%"
  };
  const std::vector<Case> cases = {
      {Qt::Key_Right, 5}, {Qt::Key_Down, 5}, {Qt::Key_Left, 7}, {Qt::Key_Up, 7}};
  for (const Case& c : cases) {
    SetUp();
    WidgetOf("Option2", 4)->setFocus();
    Key("Option2", 4, c.key);
    EXPECT_EQ(NameOf(form->window.Focus()), "Option2(" + std::to_string(c.selected) + ")");
    EXPECT_TRUE(form->Option2[static_cast<std::size_t>(c.selected)]->Value()) << c.key;
    // The group's one stop moves with the selection.
    WidgetOf("Combo8", 1)->setFocus();
    Key("Combo8", 1, Qt::Key_Tab);
    EXPECT_EQ(NameOf(form->window.Focus()), "Option2(" + std::to_string(c.selected) + ")");
  }
}

TEST_F(WindowTest, EnterPressesAFocusedButton) {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    SetUp();
    WidgetOf("Command1", 16)->setFocus();
    Key("Command1", 16, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_EQ(form->Text1[8]->Text(), "2") << key;
  }
}

TEST_F(WindowTest, RepeatedLettersWalkAClosedList) {
  // Typed at once, again and again, "a" walks the jobs that begin with A and wraps round.
  std::vector<std::string> expected;
  for (const std::string& job : form->Combo1[1]->Items()) {
    if (job.starts_with('A')) expected.push_back(job);
  }
  ASSERT_GE(expected.size(), 2u);
  expected.push_back(expected.front());
  WidgetOf("Combo1", 1)->setFocus();
  std::vector<std::string> walked;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    Type("Combo1", 1, QStringLiteral("a"));
    walked.push_back(form->Combo1[1]->Text());
  }
  EXPECT_THAT(walked, ElementsAreArray(expected));
  EXPECT_EQ(Widget<QComboBox>("Combo1", 1)->currentText().toStdString(), expected.back());
}

// Notches down, one event each, as a mouse wheel sends them.
void Wheel(QWidget* widget, int notches) {
  const QPointF at = QPointF(widget->rect().center());
  for (int i = 0; i < notches; ++i) {
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
  }
}

TEST_F(WindowTest, TheWheelTurnsOnlyAFocusedList) {
  const auto before = ModelState(*form);
  Wheel(WidgetOf("Combo1", 2), 2);
  EXPECT_THAT(Differences(before, ModelState(*form)), IsEmpty());
  WidgetOf("Combo1", 2)->setFocus();
  Wheel(WidgetOf("Combo1", 2), 2);
  EXPECT_EQ(form->Combo1[2]->ListIndex(), 2);
}

TEST_F(WindowTest, ArrowKeysInTheFileListChooseTheFileLoadTakes) {
  auto* files = Widget<QListView>("File1", 0);
  files->setFocus();
  Key("File1", 0, Qt::Key_Down);
  EXPECT_EQ(form->File1->FileName(), kCharacterFile);
  EXPECT_THAT(WidgetsNotShowingModel(*view, *form), IsEmpty());
}

// A letter typed in a file list picks the next name that begins with it, as a click on it
// would: the memo's path follows it.
TEST_F(WindowTest, ALetterInTheFileListPicksTheNextNameWithIt) {
  if (!form->File2) GTEST_SKIP() << "no memo in this edition";
  for (const char* name : {"beta.txt", "bravo.txt", "charlie.txt"}) {
    QFile(QString::fromStdString(folder.Path() + "/" + name)).open(QIODevice::WriteOnly);
  }
  form->File2->Refresh();
  WidgetOf("File2", 0)->setFocus();
  struct Step {
    Qt::Key key;
    const char* picked;
  };
  const std::vector<Step> steps = {
      {Qt::Key_B, "beta.txt"}, {Qt::Key_C, "charlie.txt"}, {Qt::Key_A, "a.ary"}};
  for (const Step& step : steps) {
    QTest::qWait(QApplication::keyboardInputInterval() + 1);  // a new search, not "ca", "ab"
    Key("File2", 0, step.key);
    EXPECT_EQ(form->File2->FileName(), step.picked);
    EXPECT_EQ(form->MemoPath, folder.Path() + "/" + step.picked);
  }
  EXPECT_THAT(WidgetsNotShowingModel(*view, *form), IsEmpty());
}

// An empty file list shows the focus it has (a first run's File1, the fifth Tab stop), and
// draws as before once the focus has gone.
TEST_F(WindowTest, AnEmptyFileListShowsItHasTheFocus) {
  auto* files = Widget<QListView>("File1", 0);
  view->show();
  view->activateWindow();
  auto picture = [files] {
    QCoreApplication::processEvents();
    return files->grab().toImage();
  };
  form->File1->SetPattern("*.none");
  ASSERT_TRUE(form->File1->Items().empty());
  WidgetOf("Text6", 0)->setFocus();
  const QImage unfocused = picture();
  files->setFocus();
  const QImage focused = picture();
  EXPECT_NE(focused, unfocused);
  // Away again, it is as it was.
  WidgetOf("Text6", 0)->setFocus();
  EXPECT_EQ(picture(), unfocused);
}

TEST_F(WindowTest, ALongListOpensAsAScrollingListOfTwentyEntries) {
  Pick("Combo1", 0, 7);  // Knight: 50 job levels
  auto* levels = Widget<QComboBox>("Combo2", 0);
  levels->setFocus();
  QTest::keyClick(levels, Qt::Key_F4);
  ASSERT_TRUE(QTest::qWaitFor([levels] { return levels->view()->isVisible(); }));
  const int rowHeight = levels->view()->sizeHintForRow(0);
  EXPECT_LE(levels->view()->height(), 21 * rowHeight);
  EXPECT_GE(levels->view()->height(), 15 * rowHeight);
  QTest::keyClick(levels->view(), Qt::Key_Escape);
}

TEST_F(WindowTest, TheFocusComesBackAfterAMessage) {
  // Load without a chosen file answers with the warning box.
  WidgetOf("Command3", 1)->setFocus();
  QTimer::singleShot(0, [] {
    QWidget* box = QApplication::activeModalWidget();
    if (box != nullptr) QTest::keyClick(box, Qt::Key_Return);
  });
  Key("Command3", 1, Qt::Key_Space);
  QWidget* load = WidgetOf("Command3", 1);
  EXPECT_TRUE(QTest::qWaitFor([load] { return QApplication::focusWidget() == load; }));
  EXPECT_EQ(NameOf(form->window.Focus()), "Command3(1)");
}

TEST_F(WindowTest, NumberFieldsTakeNoInputMethodAndNameFieldsDo) {
  struct Case {
    const char* name;
    int index;
    bool inputMethod;
  };
  const std::vector<Case> cases = {
      {"Text1", 11, false}, {"Text21", 2, false}, {"Text3", 0, false},  // a number
      {"Text6", 0, true},   {"Text12", 0, true},                        // a file name
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WidgetOf(c.name, c.index)->testAttribute(Qt::WA_InputMethodEnabled), c.inputMethod)
        << c.name << "(" << c.index << ")";
  }
}

}  // namespace VARNETH_UNITY_ID

}  // namespace varneth::view::testing
