// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as the user meets it: what the widgets show after clicks and picks, where the
// widgets stand, how the window's size follows the layout cycling, where a click counts, and
// the warning box.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "tests/support/state_text.h"
#include "tests/view/window_fixture.h"

namespace varneth::view::testing {

namespace VARNETH_UNITY_ID {

using ::testing::IsEmpty;
using varneth::testing::NameOf;

QString Q(const char* text) { return QString::fromUtf8(text); }

TEST_F(WindowTest, StatPlusShowsTheStatLevelAndPointsOfItsColumn) {
  struct Case {
    const char* typedStr;  // typed over STR of column 1 first, "" for none
    const char* str;
    const char* level;
    const char* points;
  };
  const std::vector<Case> cases = {
      {"", "2", "1", "46"},    // 2 points from the 48 of level 1
      {"21", "22", "3", "0"},  // 54 points: the level follows the stats
  };
  for (const Case& c : cases) {
    SetUp();
    if (*c.typedStr != '\0') {
      Click("Text1", 8);
      Key("Text1", 8, Qt::Key_A, Qt::ControlModifier);
      Type("Text1", 8, Q(c.typedStr));
    }
    Click("Command1", 16);
    EXPECT_EQ(Widget<QLineEdit>("Text1", 8)->text(), Q(c.str)) << c.typedStr;
    EXPECT_EQ(Widget<QLineEdit>("Text1", 7)->text(), Q(c.level)) << c.typedStr;
    EXPECT_EQ(Widget<QLineEdit>("Text2", 1)->text(), Q(c.points)) << c.typedStr;
    EXPECT_EQ(Widget<QLineEdit>("Text2", 0)->text(), Q("48")) << "column 0 is untouched";
  }
}

TEST_F(WindowTest, PickingAJobRebuildsTheJobLevelList) {
  struct Case {
    int job;
    int levels;
  };
  // Knight, then back to Novice: the list grows to 50 entries and shrinks to 10.
  for (const Case c : {Case{7, 50}, Case{0, 10}}) {
    Pick("Combo1", 0, c.job);
    auto* levels = Widget<QComboBox>("Combo2", 0);
    EXPECT_EQ(Widget<QComboBox>("Combo1", 0)->currentIndex(), c.job);
    ASSERT_EQ(levels->count(), c.levels) << c.job;
    for (int i = 0; i < levels->count(); ++i) {
      EXPECT_EQ(levels->itemText(i), QString::number(i + 1)) << c.job;
    }
    EXPECT_EQ(levels->currentText(), Q("1")) << c.job;
  }
}

TEST_F(WindowTest, Check32RelabelsTheTargetBlockOfItsColumn) {
  struct Case {
    int column;
    std::array<const char*, 3> column0;  // Label22, Label23, Label9 of column 0 after it
  };
  const std::vector<Case> clicks = {
      {0, {"MDEF", "減算", "平均"}},
      {1, {"MDEF", "減算", "平均"}},  // another column's box leaves column 0 as it is
      {0, {" DEF", " VIT", "秒間"}},
  };
  for (const Case& c : clicks) {
    Click("Check32", c.column);
    int k = 0;
    for (const char* name : {"Label22", "Label23", "Label9"}) {
      EXPECT_EQ(LabelOf(name, 0).Text(), Q(c.column0[k++])) << name << " " << c.column;
    }
  }
  EXPECT_EQ(LabelOf("Label22", 2).Text(), Q(" DEF"));
}

TEST_F(WindowTest, WidgetsStandWhereTheTablesPutThem) {
  struct Case {
    const char* name;
    int index;
    QRect pixels;  // twips / 15, inside the frame for a control in a frame
  };
  const std::vector<Case> cases = {
      {"Title", 1, {296, 8, 33, 17}},        // 4440, 120; 495 x 255
      {"Combo1", 0, {8, 32, 121, 21}},       // 120, 480; 1815 x 315
      {"Command1", 16, {232, 104, 17, 17}},  // 480 + 3000, 1560
      {"Label2", 6, {251, 112, 17, 17}},     // 3765: 15 twips left of the column shift
      {"Label2", 8, {251, 192, 17, 17}},
      {"Label2", 9, {348, 112, 17, 17}},   // 2220 + 3000: not an exception
      {"Label6", 6, {284, 112, 17, 17}},   // 4260: 15 twips right of the shift
      {"Label6", 14, {484, 192, 17, 17}},  // 7260
      {"Label16", 1, {344, 259, 17, 17}},  // top 3885
      {"Frame2", 1, {208, 499, 185, 17}},  // 120 + 3000, 7485; 2775 x 255
      {"Option2", 7, {144, 0, 41, 17}},    // 2160, 0 inside Frame2(1)
      {"Option1", 1, {8, 24, 65, 17}},     // 120, 360 inside Frame1(0)
      {"Text10", 2, {448, 520, 33, 18}},   // 720 + 6000, 7800
      {"Check32", 2, {408, 536, 16, 17}},  // 120 + 6000, 8040; 240 x 255
      {"Line1", 0, {200, 48, 1, 521}},     // (3000, 720) to (3000, 8520)
      {"Line2", 1, {280, 312, 9, 1}},      // (4200, 4680) to (4320, 4680)
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GeometryOf(c.name, c.index), c.pixels) << c.name << "(" << c.index << ")";
  }
  EXPECT_EQ(WidgetOf("Option2", 7)->parentWidget(), WidgetOf("Frame2", 1));
  EXPECT_EQ(WidgetOf("Option1", 1)->parentWidget(), WidgetOf("Frame1", 0));
}

TEST_F(WindowTest, AClickAnywhereInACheckBoxOrOptionButtonCounts) {
  struct Case {
    const char* name;
    int index;
    std::function<bool(const sheet::Form1&)> done;
  };
  const std::vector<Case> cases = {
      {"Check5", 0, [](const sheet::Form1& f) { return f.Check[5][0]->Value() == 1; }},
      {"Check21", 1, [](const sheet::Form1& f) { return f.Check[21][1]->Value() == 1; }},
      {"Option1", 1, [](const sheet::Form1& f) { return f.Option1[1]->Value(); }},
      {"Option2", 3, [](const sheet::Form1& f) { return f.Option2[3]->Value(); }},
  };
  for (const Case& c : cases) {
    const QRect area = WidgetOf(c.name, c.index)->rect();
    // The right edge, far from the indicator and past the end of the caption.
    ClickAt(c.name, c.index, {area.right(), area.center().y()});
    EXPECT_TRUE(c.done(*form)) << c.name << "(" << c.index << ")";
  }
}

TEST_F(WindowTest, FocusMovesBetweenTheWidgetsAndTheForm) {
  Click("Text1", 3);
  EXPECT_EQ(form->window.Focus(), form->Text1[3]) << "a click gives the control the focus";
  Key("Text1", 3, Qt::Key_Tab);
  EXPECT_NE(form->window.Focus(), form->Text1[3]) << "Tab moves it on";
  // The level's "+" hands the focus to "Lv固定" of its column, which selects it.
  Click("Command1", 0);
  EXPECT_TRUE(WidgetOf("Option1", 1)->hasFocus());
  EXPECT_TRUE(form->Option1[1]->Value());
}

// Runs the action, and answers the message box it opens with a click on its OK button; returns
// what the box showed.
struct BoxSeen {
  bool shown = false;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString title, text;
  QList<QAbstractButton*>::size_type buttons = 0;
  bool okButton = false;
  bool modal = false;
};

BoxSeen AnswerBox(const std::function<void()>& action) {
  BoxSeen seen;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    poll.stop();
    seen = {true,          box->icon(),           box->windowTitle(),
            box->text(),   box->buttons().size(), box->button(QMessageBox::Ok) != nullptr,
            box->isModal()};
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
  });
  poll.start();
  action();
  return seen;
}

TEST_F(WindowTest, RefusedSaveAndLoadShowTheWarningBox) {
  struct Case {
    const char* what;
    std::function<void(WindowTest&)> prepare;
    int button;  // Command3: 0 Save, 1 Load
  };
  const std::vector<Case> cases = {
      {"save without a name",
       [](WindowTest& t) {
         t.Click("Text6", 0);
         t.Key("Text6", 0, Qt::Key_A, Qt::ControlModifier);
         t.Key("Text6", 0, Qt::Key_Backspace);
       },
       0},
      {"load without a file", [](WindowTest&) {}, 1},
  };
  for (const Case& c : cases) {
    SetUp();
    c.prepare(*this);
    const BoxSeen seen = AnswerBox([&] { Click("Command3", c.button); });
    ASSERT_TRUE(seen.shown) << c.what;
    EXPECT_EQ(seen.icon, QMessageBox::Warning) << c.what;
    EXPECT_EQ(seen.title, QString()) << c.what;
    EXPECT_EQ(seen.text, Q("そんなことする人嫌いです")) << c.what;
    EXPECT_EQ(seen.buttons, 1) << c.what;
    EXPECT_TRUE(seen.okButton) << c.what;
    EXPECT_TRUE(seen.modal) << c.what;
    EXPECT_EQ(view->windowTitle(), Q("Varneth")) << c.what;
  }
}

TEST_F(WindowTest, TheCaptionFollowsTheForm) {
  EXPECT_EQ(view->windowTitle(), Q("Varneth"));
  Click("Command3", 0);  // saves "char.ary"
  EXPECT_EQ(view->windowTitle(), Q("Varneth ver.3 save : char.ary"));
}

struct LayoutCase {
  sheet::Edition edition;
  QSize start;
  std::vector<QSize> afterEachClick;
};

void PrintTo(const LayoutCase& c, std::ostream* out) {
  *out << (c.edition == sheet::Edition::Full ? "full" : "compact");
}

class LayoutCycleTest : public WindowTest, public ::testing::WithParamInterface<LayoutCase> {
 public:
  LayoutCycleTest() : WindowTest(GetParam().edition) {}
};

// The client area takes the heights 8640, 4860, 4140 and the widths 12120, 9000 twips.
TEST_P(LayoutCycleTest, TitleClicksStepTheClientArea) {
  EXPECT_EQ(view->size(), GetParam().start);
  int clicks = 0;
  for (const QSize expected : GetParam().afterEachClick) {
    Click("Title", clicks++ % 2);
    EXPECT_EQ(view->size(), expected) << "after click " << clicks;
  }
}

// What a smaller layout leaves beyond the window's edges is not shown to assistive tools and
// takes no Tab stop; back in the larger layout it is there again.
TEST_P(LayoutCycleTest, WhatLiesOutsideTheWindowIsNeitherShownNorATabStop) {
  int clicks = 0;
  for (std::size_t step = 0; step < GetParam().afterEachClick.size(); ++step) {
    Click("Title", clicks++ % 2);
    const QRect window(view->mapToGlobal(QPoint()), view->size());
    std::vector<std::string> wrong;
    int outside = 0;
    for (const toolkit::Control* control : form->Controls().All()) {
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(view->ObjectOf(*control));
      const bool beyond = !window.intersects(iface->rect());
      outside += beyond;
      const QWidget* widget = view->WidgetOf(*control);
      const bool stop =
          widget != nullptr && widget->isVisible() && (widget->focusPolicy() & Qt::TabFocus) != 0;
      if (beyond && (!iface->state().invisible || stop)) wrong.push_back(NameOf(*control));
      if (!beyond && iface->state().invisible && control->parent == nullptr) {
        wrong.push_back(NameOf(*control) + " hidden inside");
      }
    }
    EXPECT_THAT(wrong, IsEmpty()) << "after click " << clicks;
    if (view->size() == QSize(600, 276)) {
      EXPECT_GT(outside, 0);
    }
  }
}

TEST_P(LayoutCycleTest, AHandResizedWindowTakesTheNextSizeWhole) {
  view->resize(700, 400);
  EXPECT_EQ(view->size(), QSize(700, 400)) << "the form's echo must not resize it back";
  EXPECT_EQ(form->window.OuterHeight(), 400 * 15 + 405);
  EXPECT_EQ(form->window.OuterWidth(), 700 * 15 + 120);
  Click("Title", 0);
  EXPECT_EQ(view->size(), GetParam().afterEachClick.front());
}

INSTANTIATE_TEST_SUITE_P(
    Editions, LayoutCycleTest,
    ::testing::Values(LayoutCase{sheet::Edition::Full,
                                 {808, 576},
                                 {{600, 576}, {600, 324}, {600, 276}, {808, 576}, {600, 576}}},
                      LayoutCase{sheet::Edition::Compact,
                                 {600, 576},
                                 {{600, 576}, {600, 324}, {600, 276}, {600, 576}, {600, 324}}}));

}  // namespace VARNETH_UNITY_ID

}  // namespace varneth::view::testing
