// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window in English: with the English translation installed, no caption, list entry or
// name a screen reader says is left in Japanese, for every job's lists, the buttons' captions
// fit, and the form keeps its own Japanese captions.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTranslator>

#include "tests/support/state_text.h"
#include "tests/view/japanese_text.h"
#include "tests/view/window_fixture.h"
#include "toolkit/shown_text.h"

namespace varneth::view::testing {

namespace VARNETH_UNITY_ID {

using ::testing::IsEmpty;
using varneth::testing::NameOf;

class EnglishWindowTest : public WindowTest, public ::testing::WithParamInterface<sheet::Edition> {
 public:
  EnglishWindowTest() : WindowTest(GetParam()) {}
  void SetUp() override {
    ASSERT_TRUE(english_.load(QStringLiteral("varneth_en"), QStringLiteral(VARNETH_TRANSLATIONS)));
    QCoreApplication::installTranslator(&english_);
    WindowTest::SetUp();
  }
  void TearDown() override { QCoreApplication::removeTranslator(&english_); }

  // What is shown of every control and said of it, where Japanese is left.
  void CollectJapanese(std::vector<std::string>& wrong) const {
    for (const toolkit::Control* control : form->Controls().All()) {
      QStringList texts;
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(view->ObjectOf(*control));
      texts << iface->text(QAccessible::Name) << iface->text(QAccessible::Description);
      if (auto* button = qobject_cast<QAbstractButton*>(view->WidgetOf(*control))) {
        texts << button->text();
      }
      if (auto* list = qobject_cast<QComboBox*>(view->WidgetOf(*control))) {
        for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
      }
      for (const QString& text : texts) {
        if (LeftInJapanese(text)) wrong.push_back(NameOf(*control) + ": " + text.toStdString());
      }
    }
  }

 private:
  QTranslator english_;
};

TEST_P(EnglishWindowTest, LeavesNothingInJapaneseForAnyJob) {
  std::vector<std::string> wrong;
  const std::size_t jobs = form->Combo1[0]->Items().size();
  for (std::size_t job = 0; job < jobs; ++job) {
    form->Combo1[0]->SetListIndex(static_cast<int>(job));
    CollectJapanese(wrong);
  }
  std::sort(wrong.begin(), wrong.end());
  wrong.erase(std::unique(wrong.begin(), wrong.end()), wrong.end());
  EXPECT_THAT(wrong, IsEmpty());
}

TEST_P(EnglishWindowTest, ShowsTheCommunitysWordsWhileTheFormKeepsItsOwn) {
  EXPECT_EQ(Widget<QAbstractButton>("Option1", 0)->toolTip(), QStringLiteral("Variable Lv"));
  // The tooltip of the caption drawn narrower is not said again after the name.
  EXPECT_EQ(
      QAccessible::queryAccessibleInterface(WidgetOf("Option1", 0))->text(QAccessible::Description),
      QString());
  EXPECT_EQ(LabelOf("Label1", 0).Text(), QStringLiteral("Lv"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(WidgetOf("Command1", 2))->text(QAccessible::Name),
            QStringLiteral("Column 1 Raise STR by 1"));
  EXPECT_EQ(toolkit::CaptionOf(*form->Option1[0]), "Lv可変");
}

// "Reset" stands where "初期化" wraps one character a line: no word of a button's caption is
// wider than the button.
TEST_P(EnglishWindowTest, FitsEveryWordOfACommandButtonsCaptionInTheButton) {
  for (const toolkit::Control* control : form->Controls().All()) {
    if (control->GetKind() != toolkit::Kind::CommandButton) continue;
    auto* button = qobject_cast<QPushButton*>(view->WidgetOf(*control));
    QStyleOptionButton option;
    option.initFrom(button);
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
    const QFontMetrics metrics(button->font());
    for (const QString& word : button->text().split(QLatin1Char(' '))) {
      EXPECT_LE(metrics.horizontalAdvance(word), button->width() - 2 * frame)
          << NameOf(*control) << ": " << word.toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothEditions, EnglishWindowTest,
                         ::testing::Values(sheet::Edition::Full, sheet::Edition::Compact));

}  // namespace VARNETH_UNITY_ID

}  // namespace varneth::view::testing
