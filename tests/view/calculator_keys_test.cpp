// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator's keys in the real window: with a key or the display focused, typed keys
// press the calculator's buttons; the display itself takes no typing but can still be copied.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "tests/view/window_fixture.h"

namespace varneth::view::testing {

namespace VARNETH_UNITY_ID {

TEST_F(WindowTest, TheCalculatorTakesKeys) {
  Click("CalcCheck1", 0);
  auto* display = Widget<QLineEdit>("CalcText1", 0);
  display->setFocus();
  QTest::keyClicks(display, QStringLiteral("9+1="));
  EXPECT_EQ(display->text(), QStringLiteral("10")) << "the keys reach the calculator, not the box";
  EXPECT_TRUE(display->isReadOnly());

  QWidget* seven = WidgetOf("CalcC1", 7);
  seven->setFocus();
  QTest::keyClick(seven, Qt::Key_Asterisk, Qt::ShiftModifier);
  QTest::keyClick(seven, Qt::Key_3, Qt::KeypadModifier);
  QTest::keyClick(seven, Qt::Key_Enter, Qt::KeypadModifier);  // "=", not a press of "7"
  EXPECT_EQ(display->text(), QStringLiteral("30"));
  EXPECT_EQ(form->Text13->Text(), "9 + 1 = 10\r\n10 * 3 = 30\r\n");

  display->setFocus();
  display->selectAll();
  QTest::keyClick(display, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("30")) << "the display copies";

  QTest::keyClicks(display, QStringLiteral("5"));
  QTest::keyClick(display, Qt::Key_Delete);
  EXPECT_EQ(display->text(), QStringLiteral("0")) << "Delete is C";
  QTest::keyClick(display, Qt::Key_Escape);
  EXPECT_EQ(form->Text13->Text(), "9 + 1 = 10\r\n10 * 3 = 30\r\n5 Clear  ClearAll\r\n")
      << "Escape is CA";
}

}  // namespace VARNETH_UNITY_ID

}  // namespace varneth::view::testing
