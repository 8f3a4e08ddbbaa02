// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds in the window, read through QAccessible as an assistive tool
// reads it: every control of both editions (and each list's popup) named as the form names
// it, no name twice, the window a frame, option buttons radio buttons inside their group, the
// extents of check boxes and option buttons the whole rectangle a click reaches, and the Title
// labels within reach of the keyboard.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include "sheet/accessible_names.h"
#include "tests/support/state_text.h"
#include "tests/view/control_states.h"
#include "tests/view/window_fixture.h"
#include "toolkit/q_string.h"

namespace varneth::view::testing {

namespace VARNETH_UNITY_ID {

using ::testing::IsEmpty;
using toolkit::Kind;
using varneth::testing::NameOf;

class AccessibleTreeTest : public WindowTest, public ::testing::WithParamInterface<sheet::Edition> {
 public:
  AccessibleTreeTest() : WindowTest(GetParam()) {}

  QAccessibleInterface* InterfaceOf(const toolkit::Control& control) const {
    return QAccessible::queryAccessibleInterface(view->ObjectOf(control));
  }
  // The form's name of a control; a drop-down list adds the entry it shows.
  QString SpokenName(const toolkit::Control& control) const {
    const QString name = toolkit::Q(sheet::AccessibleName(form->Controls(), control));
    auto* list = qobject_cast<QComboBox*>(view->WidgetOf(control));
    return list == nullptr || list->currentText().isEmpty()
               ? name
               : name + QLatin1Char(' ') + list->currentText();
  }
};

TEST_P(AccessibleTreeTest, EveryControlIsNamedAsTheFormNamesItAndNoNameTwice) {
  std::vector<std::string> wrong;
  std::map<QString, std::string> holder;
  for (const toolkit::Control* control : form->Controls().All()) {
    QAccessibleInterface* iface = InterfaceOf(*control);
    if (iface == nullptr) {
      wrong.push_back(NameOf(*control) + ": no interface");
      continue;
    }
    const QString name = iface->text(QAccessible::Name);
    if (name.isEmpty() || name != SpokenName(*control)) {
      wrong.push_back(NameOf(*control) + ": \"" + name.toStdString() + "\"");
    }
    const auto [it, added] = holder.emplace(name, NameOf(*control));
    if (!added) wrong.push_back(it->second + " and " + NameOf(*control) + " share a name");
    // A drop-down list's popup is found through its list, as a screen reader walks the tree,
    // and then on its own.
    if (auto* list = qobject_cast<QComboBox*>(view->WidgetOf(*control))) {
      QAccessibleInterface* child = iface->child(0);
      const QString popup = child != nullptr ? child->text(QAccessible::Name) : QString();
      EXPECT_EQ(QAccessible::queryAccessibleInterface(list->view())->text(QAccessible::Name), popup)
          << NameOf(*control);
      const QString label = toolkit::Q(sheet::AccessibleName(form->Controls(), *control));
      if (popup != label + QStringLiteral(" 一覧")) wrong.push_back(NameOf(*control) + " popup");
      if (!holder.emplace(popup, NameOf(*control) + " popup").second) {
        wrong.push_back(NameOf(*control) + " popup shares a name");
      }
    }
  }
  EXPECT_THAT(wrong, IsEmpty());
}

// The tree as a screen reader walks it, down from the window: every control is met once, and
// the window and its frames, which hold the labels they draw, agree with their children on
// where each child stands; a point on a label no widget covers finds the label.
TEST_P(AccessibleTreeTest, WalkingDownFromTheWindowMeetsEveryControlOnce) {
  std::map<QString, int> met;
  std::vector<std::string> wrong;
  const std::function<void(QAccessibleInterface&)> walk = [&](QAccessibleInterface& holder) {
    const bool ours = holder.object() == view.get() || holder.role() == QAccessible::Grouping;
    for (int i = 0; i < holder.childCount(); ++i) {
      QAccessibleInterface* child = holder.child(i);
      if (child == nullptr) continue;
      ++met[child->text(QAccessible::Name)];
      if (ours &&
          (holder.indexOfChild(child) != i || child->parent()->object() != holder.object())) {
        wrong.push_back(child->text(QAccessible::Name).toStdString() + ": not where it stands");
      }
      if (ours && child->role() == QAccessible::StaticText) {
        const QPoint centre = child->rect().center();
        auto* surface = qobject_cast<QWidget*>(holder.object());
        const QAccessibleInterface* found = holder.childAt(centre.x(), centre.y());
        if (surface->childAt(surface->mapFromGlobal(centre)) == nullptr && found != child) {
          wrong.push_back(child->text(QAccessible::Name).toStdString() +
                          ": not found at its place");
        }
      }
      walk(*child);
    }
  };
  walk(*QAccessible::queryAccessibleInterface(view.get()));
  for (const toolkit::Control* control : form->Controls().All()) {
    const QString name = SpokenName(*control);
    if (met[name] != 1)
      wrong.push_back(NameOf(*control) + " met " + std::to_string(met[name]) + "x");
  }
  EXPECT_THAT(wrong, IsEmpty());
}

TEST_P(AccessibleTreeTest, ControlsHaveTheRolesOfWhatTheyAre) {
  const std::map<Kind, QAccessible::Role> roles = {
      {Kind::TextBox, QAccessible::EditableText}, {Kind::ComboBox, QAccessible::ComboBox},
      {Kind::CheckBox, QAccessible::CheckBox},    {Kind::OptionButton, QAccessible::RadioButton},
      {Kind::CommandButton, QAccessible::Button}, {Kind::Frame, QAccessible::Grouping},
      {Kind::Line, QAccessible::Separator},       {Kind::FileList, QAccessible::List},
      {Kind::DirList, QAccessible::List},         {Kind::DriveList, QAccessible::ComboBox},
  };
  std::vector<std::string> wrong;
  for (const toolkit::Control* control : form->Controls().All()) {
    QAccessible::Role expected = QAccessible::StaticText;
    if (control->GetKind() == Kind::Label) {
      if (control->onClick) expected = QAccessible::Button;  // the Title labels
    } else {
      expected = roles.at(control->GetKind());
    }
    const QAccessible::Role role = InterfaceOf(*control)->role();
    if (role != expected) wrong.push_back(NameOf(*control) + ": role " + std::to_string(role));
  }
  EXPECT_THAT(wrong, IsEmpty());
  EXPECT_EQ(QAccessible::queryAccessibleInterface(view.get())->role(), QAccessible::Window);
}

TEST_P(AccessibleTreeTest, OptionButtonsStandInTheGroupOfTheirFrame) {
  for (const toolkit::Control* control : form->Controls().All()) {
    if (control->GetKind() != Kind::OptionButton) continue;
    QAccessibleInterface* group = InterfaceOf(*control)->parent();
    ASSERT_NE(group, nullptr) << NameOf(*control);
    EXPECT_EQ(group->role(), QAccessible::Grouping) << NameOf(*control);
    EXPECT_EQ(group->object(), view->WidgetOf(*control->parent)) << NameOf(*control);
  }
  const QAccessibleInterface* potion = InterfaceOf(*form->Option2[6]);
  EXPECT_EQ(potion->parent()->text(QAccessible::Name), QStringLiteral("列2 増速P"));
  EXPECT_TRUE(potion->state().checkable);
  EXPECT_FALSE(potion->state().checked);
  EXPECT_TRUE(InterfaceOf(*form->Option2[4])->state().checked);
}

// Where a click counts is where an assistive tool finds the control: its whole rectangle, also
// right of a short caption, and a point lookup there answers the control. The point is the
// rightmost of the middle row where a click reaches the control and not a neighbour over it.
TEST_P(AccessibleTreeTest, BoxesReachAsFarAsAClickDoes) {
  std::vector<std::string> wrong;
  for (const toolkit::Control* control : form->Controls().All()) {
    if (control->GetKind() != Kind::CheckBox && control->GetKind() != Kind::OptionButton) continue;
    QWidget* widget = view->WidgetOf(*control);
    const QRect clickable(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    QPoint at(widget->width() - 1, widget->height() / 2);
    while (at.x() > 0 && widget->parentWidget()->childAt(widget->mapToParent(at)) != widget) {
      at.rx() -= 1;
    }
    QAccessibleInterface* iface = InterfaceOf(*control);
    const QPoint global = widget->mapToGlobal(at);
    const QAccessibleInterface* found = iface->parent()->childAt(global.x(), global.y());
    if (iface->rect() != clickable || found == nullptr || found->object() != widget) {
      wrong.push_back(NameOf(*control));
    }
  }
  EXPECT_THAT(wrong, IsEmpty());
}

TEST_P(AccessibleTreeTest, TheTitleLabelsArePressableAndTheValueLabelsSayTheirValue) {
  QAccessibleInterface* title = InterfaceOf(*form->Title[0]);
  ASSERT_NE(title->actionInterface(), nullptr);
  EXPECT_TRUE(
      title->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  form->Check[4][0]->UserClick();  // "ブレス10": STR +10
  const QAccessibleInterface* bonus = InterfaceOf(*form->Label2[0]);
  EXPECT_EQ(bonus->text(QAccessible::Name), QStringLiteral("列1 STR ジョブボーナス 10"));
  EXPECT_EQ(bonus->text(QAccessible::Description), QStringLiteral("10"));
}

// A screen reader's user moves with Tab: the Title labels are stops, and Space and Enter
// press them as a click does.
TEST_P(AccessibleTreeTest, TheKeyboardReachesAndPressesTheTitleLabels) {
  for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
    SetUp();
    sheet::Form1 clicked(edition_, folder.Path());
    clicked.Load();
    clicked.Title[1]->UserClick();
    QWidget* title = WidgetOf("Title", 1);
    EXPECT_TRUE(title->focusPolicy() & Qt::TabFocus);
    WidgetOf("Text6", 0)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), title) << "Tab from the file name";
    Key("Title", 1, key);
    EXPECT_THAT(Differences(ModelState(*form), ModelState(clicked)), IsEmpty()) << key;
  }
}

INSTANTIATE_TEST_SUITE_P(BothEditions, AccessibleTreeTest,
                         ::testing::Values(sheet::Edition::Full, sheet::Edition::Compact),
                         sheet::EditionTestName);

}  // namespace VARNETH_UNITY_ID

}  // namespace varneth::view::testing
