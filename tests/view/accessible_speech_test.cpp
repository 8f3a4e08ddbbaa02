// What a screen reader says as the player works: the texts the window offers assistive tools
// when the player has acted.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>

#include "tests/view/window_fixture.h"

namespace varneth::view::testing {

namespace {

using ::testing::Contains;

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

}  // namespace

}  // namespace varneth::view::testing
