// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A field whose text stops its column says so: a red frame, a tooltip and the end of the name a
// screen reader hears while the column cannot be computed, gone as soon as it can; a full-width
// number is marked like any other text that is no number.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>

#include "tests/view/window_fixture.h"

namespace varneth::view::testing {

namespace VARNETH_UNITY_ID {

const QString kAskForNumber = QStringLiteral("数値を入力してください");

bool HasStopRed(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (pixel.red() > 180 && pixel.green() < 80 && pixel.blue() < 80) return true;
    }
  }
  return false;
}

TEST_F(WindowTest, AFieldThatStopsItsColumnIsMarkedUntilItHoldsANumber) {
  struct Case {
    const char* typed;  // over VIT of column 3
    bool marked;
  };
  const std::vector<Case> cases = {
      {"abc", true}, {"１２", true}, {"12", false}, {"", true}, {"7", false}};
  auto* vit = Widget<QLineEdit>("Text1", 17);
  for (const Case& c : cases) {
    Click("Text1", 17);
    Key("Text1", 17, Qt::Key_A, Qt::ControlModifier);
    Key("Text1", 17, Qt::Key_Delete);
    Type("Text1", 17, QString::fromUtf8(c.typed));
    EXPECT_EQ(vit->toolTip().contains(kAskForNumber), c.marked) << c.typed;
    EXPECT_EQ(HasStopRed(vit->grab().toImage()), c.marked) << c.typed;
    EXPECT_EQ(QAccessible::queryAccessibleInterface(vit)->text(QAccessible::Name),
              c.marked ? QStringLiteral("列3 VIT ") + kAskForNumber : QStringLiteral("列3 VIT"))
        << c.typed;
    EXPECT_FALSE(Widget<QLineEdit>("Text1", 16)->toolTip().contains(kAskForNumber)) << c.typed;
  }
}

}  // namespace VARNETH_UNITY_ID

}  // namespace varneth::view::testing
