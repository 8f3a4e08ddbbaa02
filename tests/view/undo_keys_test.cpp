// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Undo and redo in the real view, offscreen: Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y from a button,
// a list and a field; a field's own typing undone first while its run lasts, the whole run
// one step once the focus has left it; the memo keeping its own undo; and the column menu,
// which names its column and offers the step by name.

#include "view/features/undo_keys.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "tests/view/window_fixture.h"
#include "view/features/column_menu.h"
#include "view/features/comparison_tints.h"

namespace varneth::view::testing {
namespace VARNETH_UNITY_ID {

class UndoKeysTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    keys = new UndoKeys(*view, *form);
  }
  void Undo(const std::string& name, int index) const {
    Key(name, index, Qt::Key_Z, Qt::ControlModifier);
  }

  UndoKeys* keys = nullptr;
};

TEST_F(UndoKeysTest, TheKeysTakeBackAndBringBackFromEveryKindOfControl) {
  struct Case {
    const char* name;
    int index;  // the control the keys are pressed in
  };
  for (const Case& c : {Case{"Command1", 2}, Case{"Combo1", 0}, Case{"Check4", 0}, Case{"Text1", 3},
                        Case{"Title", 0}}) {
    Click("Command1", 2);  // STR "+" of column 1
    ASSERT_EQ(form->Text1[1]->Text(), "2");
    Undo(c.name, c.index);
    EXPECT_EQ(form->Text1[1]->Text(), "1") << c.name;
    EXPECT_EQ(Widget<QLineEdit>("Text1", 1)->text(), QStringLiteral("1")) << c.name;
    Key(c.name, c.index, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form->Text1[1]->Text(), "2") << c.name;
    Undo(c.name, c.index);
    Key(c.name, c.index, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(form->Text1[1]->Text(), "2") << c.name;
    Undo(c.name, c.index);
  }
}

TEST_F(UndoKeysTest, AFieldUndoesItsOwnTypingFirstAndARunIsOneStep) {
  Click("Command1", 2);
  QLineEdit* agi = Widget<QLineEdit>("Text1", 2);
  agi->setFocus();
  agi->selectAll();
  Type("Text1", 2, QStringLiteral("45"));
  ASSERT_EQ(form->Text1[2]->Text(), "45");
  Key("Text1", 2, Qt::Key_Home);
  Type("Text1", 2, QStringLiteral("9"));
  ASSERT_EQ(form->Text1[2]->Text(), "945");
  Undo("Text1", 2);
  EXPECT_EQ(form->Text1[2]->Text(), "45") << "the field's own last edit";
  Undo("Text1", 2);
  EXPECT_EQ(form->Text1[2]->Text(), "1") << "the field's own typing";
  EXPECT_EQ(form->Text1[1]->Text(), "2") << "the click before it stays";
  Undo("Text1", 2);
  EXPECT_EQ(form->Text1[1]->Text(), "1") << "then the steps of the builds";

  // Typed and left: the run is one step, taken back from anywhere.
  agi->setFocus();
  agi->selectAll();
  Type("Text1", 2, QStringLiteral("678"));
  WidgetOf("Command1", 2)->setFocus();
  ASSERT_EQ(form->Text1[2]->Text(), "678");
  Undo("Command1", 2);
  EXPECT_EQ(form->Text1[2]->Text(), "1");
  EXPECT_EQ(form->history.UndoCount(), 0u);
}

TEST_F(UndoKeysTest, ASaveIsNoStepAndItsRepairGoesWithTheStepBefore) {
  QLineEdit* agi = Widget<QLineEdit>("Text1", 2);
  for (const QString& text : {QStringLiteral("7"), QStringLiteral("-5")}) {
    agi->setFocus();
    agi->selectAll();
    Type("Text1", 2, text);
    WidgetOf("Command1", 2)->setFocus();
  }
  Click("Command3", 0);  // Save sets the negative AGI to 1
  ASSERT_EQ(form->Text1[2]->Text(), "1");
  Undo("Command3", 0);
  EXPECT_EQ(form->Text1[2]->Text(), "7") << "the typing of -5 and the Save's repair together";
  EXPECT_EQ(form->history.UndoCount(), 1u);
}

TEST_F(UndoKeysTest, TheMemoKeepsItsOwnUndo) {
  Click("Command1", 2);
  QWidget* memo = WidgetOf("Text13", 0);
  memo->setFocus();
  Type("Text13", 0, QStringLiteral("ab"));
  const std::string typed = form->Text13->Text();
  Undo("Text13", 0);
  EXPECT_NE(form->Text13->Text(), typed) << "the memo's own undo";
  EXPECT_EQ(form->Text1[1]->Text(), "2") << "the builds untouched";
}

TEST_F(UndoKeysTest, TheColumnMenuNamesItsColumnAndTheStepsToUndo) {
  QTemporaryDir settingsFolder;
  QSettings settings(settingsFolder.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
  auto* tints = new ComparisonTints(*view, *form, settings);
  auto* menu = new ColumnMenu(*view, *form, *tints, settings);
  Click("Command1", 2);
  auto texts = [](const QMenu& m) {
    QStringList out;
    for (const QAction* a : m.actions()) {
      if (!a->isSeparator()) out << a->text();
    }
    return out;
  };
  QMenu& first = menu->MenuFor(0);
  ASSERT_FALSE(first.actions().isEmpty());
  EXPECT_EQ(first.actions().front()->text(), QStringLiteral("列 1"));
  EXPECT_FALSE(first.actions().front()->isEnabled());

  // Copied onto column 3 at once, and taken back by name.
  const std::string before = form->Text1[15]->Text();
  WidgetOf("Command1", 2)->setFocus();
  QTest::keyClick(WidgetOf("Command1", 2), Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(form->Text1[15]->Text(), "2");
  QMenu& second = menu->MenuFor(1);
  EXPECT_TRUE(texts(second).contains(QStringLiteral("元に戻す: 列 3 へコピー")))
      << texts(second).join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(texts(second).contains(QStringLiteral("やり直す")));
  EXPECT_TRUE(texts(second).contains(QStringLiteral("前回の終了時に戻す")));
  for (QAction* a : second.actions()) {
    if (a->text().startsWith(QStringLiteral("元に戻す"))) a->trigger();
  }
  EXPECT_EQ(form->Text1[15]->Text(), before);
  QMenu& third = menu->MenuFor(1);
  EXPECT_TRUE(texts(third).contains(QStringLiteral("やり直す: 列 3 へコピー")));
  EXPECT_TRUE(texts(third).contains(QStringLiteral("元に戻す: 列1 STR を 1 上げる")));
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::view::testing
