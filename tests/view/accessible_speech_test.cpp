// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader says as the player works: the texts the window offers assistive tools
// when the player has acted.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QTest>

#include "tests/view/window_fixture.h"
#include "view/features/what_if_tips.h"

namespace varneth::view::testing {

namespace VARNETH_UNITY_ID {

using ::testing::Contains;
using ::testing::HasSubstr;

constexpr int kKnight = 7;

using AccessibleSpeechTest = WindowTest;

TEST_F(AccessibleSpeechTest, AJobPickedWithTheKeyboardIsSpokenAndMarkedInThePopup) {
  auto* jobs = Widget<QComboBox>("Combo1", 0);
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(jobs);
  // The popup as a screen reader finds it, before the pick: closed, it follows the list.
  auto* popup = qobject_cast<QAbstractItemView*>(list->child(0)->object());
  ASSERT_NE(popup, nullptr);
  jobs->setFocus();
  while (form->Combo1[0]->ListIndex() < kKnight) Key("Combo1", 0, Qt::Key_Down);

  ASSERT_EQ(form->Combo1[0]->ListIndex(), kKnight);
  EXPECT_EQ(list->text(QAccessible::Value), QStringLiteral("Knight"));
  EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("列1 職業 Knight"));
  EXPECT_THAT(popup->selectionModel()->selectedIndexes(),
              Contains(popup->model()->index(kKnight, 0)));
}

// F1 and Shift+F1 on a focused "+": the what-if before the click, the change after it, each the
// button's description and the end of its name while it shows; the next key gives the button
// its own again.
TEST_F(AccessibleSpeechTest, TheWhatIfAndTheLastChangeAreSaidWithTheFocusedControl) {
  new WhatIfTips(*view, *form);
  view->show();
  view->activateWindow();
  QWidget* plus = WidgetOf("Command1", 2);
  plus->setFocus();
  QAccessibleInterface* button = QAccessible::queryAccessibleInterface(plus);
  const QString own = button->text(QAccessible::Description);
  const QString name = button->text(QAccessible::Name);

  QTest::keyClick(plus, Qt::Key_F1);
  EXPECT_THAT(button->text(QAccessible::Description).toStdString(),
              HasSubstr("余り 48 → 46 (−2)\nSTR 1 → 2 (+1)"));
  EXPECT_EQ(button->text(QAccessible::Name),
            name + QLatin1Char('\n') + button->text(QAccessible::Description));
  QTest::keyClick(plus, Qt::Key_Space);
  EXPECT_EQ(button->text(QAccessible::Description), own);
  EXPECT_EQ(button->text(QAccessible::Name), name);
  QTest::keyClick(plus, Qt::Key_F1, Qt::ShiftModifier);
  EXPECT_THAT(button->text(QAccessible::Description).toStdString(),
              HasSubstr("余り 48 → 46 (−2)\nSTR 1 → 2 (+1)"));
  QTest::keyClick(plus, Qt::Key_Space);
  QTest::keyClick(plus, Qt::Key_F1, Qt::ShiftModifier);
  EXPECT_THAT(button->text(QAccessible::Description).toStdString(),
              HasSubstr("余り 46 → 44 (−2)\nSTR 2 → 3 (+1)"));
}

}  // namespace VARNETH_UNITY_ID

}  // namespace varneth::view::testing
