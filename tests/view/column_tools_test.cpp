// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The column tools in the real view, offscreen: the what-if tooltips of a "+" button and of a
// drop-down entry (asked directly, through the tooltip event and again after each click), the
// column menu's commands with their shortcuts, and the comparison tints with their contrast.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "sheet/calculator_keys.h"
#include "sheet/share_code.h"
#include "tests/support/file_bytes.h"
#include "tests/view/window_fixture.h"
#include "toolkit/q_string.h"
#include "toolkit/state_copy.h"
#include "view/controls/geometry.h"
#include "view/features/chart_window.h"
#include "view/features/column_menu.h"
#include "view/features/comparison_marks.h"
#include "view/features/comparison_tints.h"
#include "view/features/key_help.h"
#include "view/features/undo_keys.h"
#include "view/features/what_if_tips.h"

namespace varneth::view::testing {
namespace VARNETH_UNITY_ID {

class ColumnToolsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(settingsFolder.isValid());
    tips = new WhatIfTips(*view, *form);
    tints = new ComparisonTints(*view, *form, settings);
    menu = new ColumnMenu(*view, *form, *tints, settings);
    AddChartCommands(*view, *form, settings, *menu);
  }

  // The Knight: job level 10, STR 50, in column 0.
  void MakeKnight(int c) const {
    form->Combo1[c]->SetListIndex(7);
    form->Combo2[c]->SetListIndex(9);
    form->Text1[7 * c + 1]->SetText("50");
  }

  QColor BaseOf(const std::string& name, int index) const {
    return WidgetOf(name, index)->palette().color(QPalette::Base);
  }

  // The comparison sign drawn over a field, none when it shows none.
  static QChar SignOn(const QWidget& field) {
    for (QWidget* child : field.findChildren<QWidget*>()) {
      if (const auto* sign = dynamic_cast<const FigureSign*>(child);
          sign != nullptr && sign->isVisibleTo(&field)) {
        return sign->Sign();
      }
    }
    return {};
  }
  // What assistive tools read as the field's description.
  static QString DescriptionOf(QWidget& field) {
    QAccessibleInterface* described = QAccessible::queryAccessibleInterface(&field);
    return described != nullptr ? described->text(QAccessible::Description) : QString();
  }
  static const QWidget* OutlineOf(const QWidget& view) {
    for (QWidget* child : view.findChildren<QWidget*>()) {
      if (dynamic_cast<const BaseOutline*>(child) != nullptr) return child;
    }
    return nullptr;
  }

  QTemporaryDir settingsFolder;
  QSettings settings{settingsFolder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
  WhatIfTips* tips = nullptr;
  ComparisonTints* tints = nullptr;
  ColumnMenu* menu = nullptr;
};

TEST_F(ColumnToolsTest, APlusButtonTellsWhatItsClickWouldChange) {
  MakeKnight(0);
  const QString expected = QStringLiteral(
      "列 1\nLV 28 → 29 (+1)\n余り 0 → 2 (+2)\nSTR 50 → 51 (+1)\nHP 820 → 871 (+51)\nSP 84 → 87 "
      "(+3)\n"
      "Flee 29 → 30 (+1)\nHIT 29 → 30 (+1)\nATK 77 → 78 (+1)\nダメージ 81 → 82 (+1)");
  EXPECT_EQ(tips->ClickTip(*form->Command1[2]), expected);
  // Hovering shows the same, and the click itself is still to come.
  QWidget* plus = WidgetOf("Command1", 2);
  QHelpEvent hover(QEvent::ToolTip, plus->rect().center(),
                   plus->mapToGlobal(plus->rect().center()));
  QApplication::sendEvent(plus, &hover);
  EXPECT_EQ(QToolTip::text(), expected);
  EXPECT_EQ(form->Text1[1]->Text(), "50");
  EXPECT_EQ(tips->ClickTip(*form->Option1[0]), QStringLiteral("列 1\n変化なし"));
}

TEST_F(ColumnToolsTest, WhileThePointerStaysEachClickShowsTheNextClicksTip) {
  MakeKnight(0);
  view->show();
  QWidget* plus = WidgetOf("Command1", 2);
  QCursor::setPos(plus->mapToGlobal(plus->rect().center()));
  const auto shown = [&] {
    return QToolTip::isVisible() && QToolTip::text() == tips->ClickTip(*form->Command1[2]);
  };
  for (const char* str : {"51", "52", "53"}) {
    QTest::mouseClick(plus, Qt::LeftButton, {}, plus->rect().center());
    EXPECT_EQ(form->Text1[1]->Text(), str);
    EXPECT_TRUE(QTest::qWaitFor(shown, 100)) << str;  // the tip of the click to 52, 53, 54
  }
  // A click whose pointer has left the button brings nothing back.
  QToolTip::hideText();
  ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
  QCursor::setPos(view->mapToGlobal(QPoint(2, 2)));
  QTest::mouseClick(plus, Qt::LeftButton, {}, plus->rect().center());
  QTest::qWait(20);
  EXPECT_FALSE(QToolTip::isVisible());
}

// A key that changes the builds under a tooltip that stays (here an undo of the click) makes
// it answer for the builds as they now are, not as they were.
TEST_F(ColumnToolsTest, AKeyThatChangesTheBuildsRenewsTheTooltipUnderThePointer) {
  new UndoKeys(*view, *form);
  MakeKnight(0);
  view->show();
  QWidget* plus = WidgetOf("Command1", 2);
  QCursor::setPos(plus->mapToGlobal(plus->rect().center()));
  QTest::mouseClick(plus, Qt::LeftButton, {}, plus->rect().center());
  ASSERT_EQ(form->Text1[1]->Text(), "51");
  const QString afterTheClick = tips->ClickTip(*form->Command1[2]);
  ASSERT_TRUE(QTest::qWaitFor([&] { return QToolTip::text() == afterTheClick; }, 100));
  QTest::keyClick(plus, Qt::Key_Z, Qt::ControlModifier);
  ASSERT_EQ(form->Text1[1]->Text(), "50");
  const QString afterTheUndo = tips->ClickTip(*form->Command1[2]);
  ASSERT_NE(afterTheUndo, afterTheClick);
  EXPECT_TRUE(QTest::qWaitFor([&] { return QToolTip::text() == afterTheUndo; }, 100))
      << QToolTip::text().toStdString();
}

TEST_F(ColumnToolsTest, ADropDownEntryTellsWhatItsPickWouldChange) {
  EXPECT_EQ(tips->PickTip(*form->Combo1[2], 1),
            QStringLiteral("列 3\n職業 Novice → Swordman\nVIT ボーナス 0 → 4 (+4)\nSP 1 → 2 (+1)\n"
                           "攻撃速度 150.25 → 160.2 (+9.95)"));
  EXPECT_EQ(tips->PickTip(*form->Combo7[0], 0), QStringLiteral("列 1\n変化なし"));
  // The entry under the pointer of the open list.
  auto* box = Widget<QComboBox>("Combo1", 2);
  box->showPopup();
  QWidget* entries = box->view()->viewport();
  const QPoint at = box->view()->visualRect(box->model()->index(1, 0)).center();
  QHelpEvent hover(QEvent::ToolTip, at, entries->mapToGlobal(at));
  QApplication::sendEvent(entries, &hover);
  EXPECT_EQ(QToolTip::text(), tips->PickTip(*form->Combo1[2], 1));
  box->hidePopup();
}

TEST_F(ColumnToolsTest, TheColumnMenuHoldsItsCommandsWithTheirShortcuts) {
  QMenu& opened = menu->MenuFor(1);
  QStringList commands;
  for (const QAction* action : opened.actions()) {
    commands << (action->isSeparator()
                     ? QString()
                     : action->text() + QLatin1Char('|') + action->shortcut().toString());
  }
  EXPECT_EQ(commands, (QStringList{QStringLiteral("列 2|"),
                                   QString(),
                                   QStringLiteral("列 1 へコピー|Ctrl+Shift+1"),
                                   QStringLiteral("列 3 へコピー|Ctrl+Shift+3"),
                                   QString(),
                                   QStringLiteral("共有コードをコピー|Ctrl+Shift+C"),
                                   QStringLiteral("共有コードを貼り付け|Ctrl+Shift+V"),
                                   QString(),
                                   QStringLiteral("この列を比較の基準にする|Ctrl+Shift+B"),
                                   QStringLiteral("比較表示|Ctrl+Shift+K"),
                                   QString(),
                                   QStringLiteral("元に戻す|Ctrl+Z"),
                                   QStringLiteral("やり直す|Ctrl+Shift+Z"),
                                   QStringLiteral("前回の終了時に戻す|"),
                                   QString(),
                                   QStringLiteral("グラフ|Ctrl+Shift+G"),
                                   QStringLiteral("次のポイントの効果|Ctrl+Shift+N"),
                                   QString(),
                                   QStringLiteral("言語 (次回の起動から)|"),
                                   QStringLiteral("キー操作|")}));
  // A right click anywhere in column 2, on a field or on the bare window, is in column 2.
  EXPECT_EQ(menu->ColumnAt(*WidgetOf("Text1", 8), QPoint(2, 2)), 1);
  EXPECT_EQ(menu->ColumnAt(*view, QPoint(ToPixels(4500), ToPixels(6000))), 1);
  EXPECT_EQ(menu->ColumnAt(*view, QPoint(ToPixels(4500), ToPixels(200))), -1);

  // The commands act on the column of the focused control.
  MakeKnight(1);
  view->show();
  view->activateWindow();
  WidgetOf("Text1", 8)->setFocus();
  opened.actions()[3]->trigger();  // to column 3
  EXPECT_EQ(form->Combo1[2]->ListIndex(), 7);
  EXPECT_EQ(form->Text3[4]->Text(), form->Text3[2]->Text());
  opened.actions()[5]->trigger();  // the code of column 2
  const QString code = QApplication::clipboard()->text();
  EXPECT_TRUE(code.startsWith(QStringLiteral("VN1"))) << code.toStdString();
  WidgetOf("Text1", 0)->setFocus();
  opened.actions()[6]->trigger();  // pasted into column 1
  EXPECT_EQ(sheet::ReadBuild(*form, 0), sheet::ReadBuild(*form, 1));
  opened.actions()[8]->trigger();  // column 1 the base
  EXPECT_EQ(tints->Base(), 0);
  EXPECT_FALSE(tints->Shown());
  opened.actions()[9]->trigger();
  EXPECT_TRUE(tints->Shown());
}

TEST_F(ColumnToolsTest, TheKeyboardReachesTheTooltipAndTheMenu) {
  MakeKnight(0);
  QWidget* plus = WidgetOf("Command1", 2);
  plus->setFocus();
  QTest::keyClick(plus, Qt::Key_F1);
  EXPECT_EQ(QToolTip::text(), tips->ClickTip(*form->Command1[2]));
  // Shift+F10, and the menu request the window system makes of the menu key, on a focused
  // field of column 3 open column 3's menu.
  QWidget* field = WidgetOf("Text1", 15);
  field->setFocus();
  const std::vector<std::function<void()>> requests = {
      [field] { QTest::keyClick(field, Qt::Key_F10, Qt::ShiftModifier); },
      [field] {
        const QPoint at = field->rect().center();
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, at, field->mapToGlobal(at));
        QApplication::sendEvent(field, &menuKey);
      }};
  for (const auto& request : requests) {
    QString title;
    QTimer::singleShot(0, [&title] {
      if (auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        title = open->title();
        open->close();
      }
    });
    request();
    EXPECT_EQ(title, QStringLiteral("列 3"));
  }
}

// A screen reader finds the menu at every opening, not only the first: its items named as
// the actions, "比較表示" checkable and checked as the comparison is shown, the base column's
// "make the base" disabled, the first command focused, and a point over an item finds the item.
TEST_F(ColumnToolsTest, TheColumnMenuIsOnTheBusAtEveryOpeningWithItsStates) {
  view->show();
  view->activateWindow();
  for (int opening = 0; opening < 3; ++opening) {
    const int column = opening % 2;  // the base is column 1: its menu cannot make it the base
    QWidget* field = WidgetOf("Text1", 7 * column + 1);
    field->setFocus();
    std::vector<std::string> wrong;
    QTimer::singleShot(50, [&] {
      auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (open == nullptr) {
        wrong.push_back("no menu");
        return;
      }
      QAccessibleInterface* menuFace = QAccessible::queryAccessibleInterface(open);
      const QList<QAction*> actions = open->actions();
      if (menuFace->childCount() != actions.size()) wrong.push_back("not every item");
      for (int i = 0; i < menuFace->childCount() && i < actions.size(); ++i) {
        QAccessibleInterface* item = menuFace->child(i);
        const QAction* action = actions[i];
        if (action->isSeparator()) continue;
        const QAccessible::State state = item->state();
        const std::string name = item->text(QAccessible::Name).toStdString();
        if (item->text(QAccessible::Name) != action->text()) {
          wrong.push_back(name + " named not as its action");
        }
        if (state.checkable != action->isCheckable() || state.checked != action->isChecked() ||
            state.disabled == action->isEnabled()) {
          wrong.push_back(name + ": states");
        }
        const QPoint centre = item->rect().center();
        if (menuFace->childAt(centre.x(), centre.y()) != item) {
          wrong.push_back(name + ": not found at its place");
        }
      }
      // The column's name stands first, greyed; the first command below it has the focus.
      if (open->activeAction() != actions[2]) wrong.push_back("first command not active");
      open->close();
    });
    QTest::keyClick(field, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(wrong.empty()) << "opening " << opening << ": " << ::testing::PrintToString(wrong);
    tints->SetShown(!tints->Shown());
  }
}

TEST_F(ColumnToolsTest, ComparedFiguresAreTintedLegiblyAndTheSettingIsKept) {
  MakeKnight(1);
  form->Check[16][1]->SetValue(1);  // ﾋﾟｱﾚｽ: a smaller cast-time factor is better
  form->Check[17][2]->SetValue(1);  // ﾌｪﾝ: a larger one is worse
  const QPalette palette = WidgetOf("Text3", 2)->palette();
  tints->SetShown(true);
  const QColor better = TintOf(palette, sheet::Standing::Better);
  const QColor worse = TintOf(palette, sheet::Standing::Worse);
  EXPECT_NE(better, palette.color(QPalette::Base));
  EXPECT_NE(worse, palette.color(QPalette::Base));
  for (const QColor& tint : {better, worse}) {
    EXPECT_GE(ContrastRatio(palette.color(QPalette::Text), tint), 4.5);
  }
  EXPECT_EQ(BaseOf("Text3", 2), better);                         // HP of column 2
  EXPECT_EQ(BaseOf("Text18", 1), better);                        // 詠唱 of column 2
  EXPECT_EQ(BaseOf("Text18", 2), worse);                         // 詠唱 of column 3
  EXPECT_EQ(BaseOf("Text3", 4), palette.color(QPalette::Base));  // equal HP
  EXPECT_EQ(BaseOf("Text3", 0), palette.color(QPalette::Base));  // the base itself
  EXPECT_EQ(form->Text3[2]->Text(), "820");                      // no text changes
  // Beside the tints, a sign that needs no colour, the same in words, and the base outlined.
  struct Marked {
    const char* name;
    int index;
    QChar sign;  // none
    const char* words;
  };
  for (const Marked& m :
       {Marked{"Text3", 2, kHigherSign, "基準より 780 高い"},
        Marked{"Text18", 1, kLowerSign, "基準より 0.049 低い (低いほど良い)"},
        Marked{"Text3", 4, QChar(), ""}, Marked{"Text3", 0, QChar(), "比較の基準"}}) {
    QWidget* field = WidgetOf(m.name, m.index);
    EXPECT_EQ(SignOn(*field), m.sign) << m.name << m.index;
    EXPECT_EQ(DescriptionOf(*field), QString::fromUtf8(m.words)) << m.name << m.index;
  }
  EXPECT_EQ(form->Text3[2]->Text(), "820");
  const QWidget* outline = OutlineOf(*view);
  ASSERT_NE(outline, nullptr);
  EXPECT_TRUE(outline->isVisibleTo(view.get()));
  EXPECT_TRUE(outline->geometry().contains(WidgetOf("Text3", 0)->geometry()));
  EXPECT_FALSE(outline->geometry().intersects(WidgetOf("Text3", 2)->geometry()));
  tints->SetBase(1);
  EXPECT_EQ(BaseOf("Text3", 2), palette.color(QPalette::Base));
  EXPECT_EQ(BaseOf("Text3", 0), worse);
  EXPECT_TRUE(outline->geometry().contains(WidgetOf("Text3", 2)->geometry()));
  tints->SetShown(false);
  EXPECT_EQ(BaseOf("Text3", 0), palette.color(QPalette::Base));
  EXPECT_EQ(SignOn(*WidgetOf("Text3", 0)), QChar());
  EXPECT_EQ(DescriptionOf(*WidgetOf("Text3", 0)), QString());
  EXPECT_EQ(DescriptionOf(*WidgetOf("Text3", 2)), QString());
  EXPECT_FALSE(outline->isVisibleTo(view.get()));
  tints->SetShown(true);
  const ComparisonTints again(*view, *form, settings);
  EXPECT_TRUE(again.Shown());
  EXPECT_EQ(again.Base(), 1);
}

// The key help: shown from the column menu and by F1 where no what-if is, every key of it
// bound in the window, and the README and the manual page listing it word for word.
TEST_F(ColumnToolsTest, TheKeyHelpListsTheKeysTheWindowTakes) {
  auto shownHelp = [this]() -> QString {
    const auto* box = view->findChild<QMessageBox*>(QString(), Qt::FindDirectChildrenOnly);
    return box != nullptr && box->isVisible() ? box->text() : QString();
  };
  view->show();
  view->activateWindow();
  QMenu& opened = menu->MenuFor(0);
  opened.actions().back()->trigger();
  const QString help = shownHelp();
  ASSERT_FALSE(help.isEmpty());
  for (const KeyHelpRow& row : kKeyHelp) {
    EXPECT_TRUE(help.contains(
        QStringLiteral("<td>%1</td><td>%2</td>")
            .arg(toolkit::Q(row.keys).toHtmlEscaped(), toolkit::Q(row.does).toHtmlEscaped())))
        << row.keys;
  }
  view->findChild<QMessageBox*>()->close();
  ASSERT_TRUE(QTest::qWaitFor([&] { return shownHelp().isEmpty(); }));
  // F1 on a "+" shows its what-if; on a field, its keys.
  WidgetOf("Command1", 2)->setFocus();
  QTest::keyClick(WidgetOf("Command1", 2), Qt::Key_F1);
  EXPECT_TRUE(shownHelp().isEmpty());
  WidgetOf("Text1", 1)->setFocus();
  QTest::keyClick(WidgetOf("Text1", 1), Qt::Key_F1);
  EXPECT_EQ(shownHelp(), help);

  // Every shortcut of the table is one of the window's, every calculator key the calculator's.
  QList<QKeySequence> bound;
  for (const QAction* action : view->actions()) bound << action->shortcuts();
  for (const QShortcut* shortcut : view->findChildren<QShortcut*>()) bound << shortcut->key();
  for (const KeyHelpRow& row : kKeyHelp) {
    for (const QString& keys :
         toolkit::Q(row.shortcuts).split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
      EXPECT_TRUE(bound.contains(QKeySequence::fromString(keys))) << keys.toStdString();
    }
    for (const QString& key :
         toolkit::Q(row.calculatorKeys).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      EXPECT_TRUE(sheet::CalcKeyPress(*form, key.toStdString())) << key.toStdString();
    }
  }

  auto read = [](const char* path) {
    return varneth::testing::FileBytes(std::string(VARNETH_SOURCE_DIR) + "/" + path);
  };
  const std::string readme = read("README.md");
  const std::string manual = read("cmake/debian/man/Varneth3.1.in");
  ASSERT_FALSE(readme.empty());
  ASSERT_FALSE(manual.empty());
  auto roff = [](std::string_view text) {
    std::string out;
    for (const char ch : text) out += ch == '-' ? std::string("\\-") : std::string(1, ch);
    return out;
  };
  for (const KeyHelpRow& row : kKeyHelp) {
    const std::string keys(row.keys);
    const std::string does(row.does);
    EXPECT_NE(readme.find("| " + keys + " | " + does + " |"), std::string::npos) << keys;
    EXPECT_NE(manual.find(".TP\n.B " + roff(keys) + "\n" + roff(does) + "\n"), std::string::npos)
        << keys;
  }
}

// Machado, Oliveira and Fernandes (2009), severity 1, applied to linear RGB; then the
// relative luminance and contrast ratio of the accessibility guidelines.
using Simulation = std::array<std::array<double, 3>, 3>;
constexpr Simulation kNormal{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr Simulation kProtanopia{{{0.152286, 1.052583, -0.204868},
                                  {0.114503, 0.786281, 0.099216},
                                  {-0.003882, -0.048116, 1.051998}}};
constexpr Simulation kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                    {0.280085, 0.672501, 0.047413},
                                    {-0.011820, 0.042940, 0.968881}}};

double SimulatedLuminance(const QColor& colour, const Simulation& m) {
  auto linear = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  const std::array<double, 3> rgb{linear(colour.redF()), linear(colour.greenF()),
                                  linear(colour.blueF())};
  std::array<double, 3> seen{};
  for (std::size_t i = 0; i < 3; ++i) {
    seen[i] = std::clamp(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2], 0.0, 1.0);
  }
  return 0.2126 * seen[0] + 0.7152 * seen[1] + 0.0722 * seen[2];
}

double SimulatedContrast(const QColor& a, const QColor& b, const Simulation& m) {
  const double x = SimulatedLuminance(a, m);
  const double y = SimulatedLuminance(b, m);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

TEST_F(ColumnToolsTest, BetterAndWorseStayApartToProtanopesAndDeuteranopes) {
  const QPalette own = WidgetOf("Text3", 2)->palette();
  for (const QColor& field :
       {own.color(QPalette::Base), QColor(Qt::white), QColor(240, 240, 240)}) {
    QPalette palette = own;
    palette.setColor(QPalette::Base, field);
    palette.setColor(QPalette::Text, Qt::black);
    const QColor better = TintOf(palette, sheet::Standing::Better);
    const QColor worse = TintOf(palette, sheet::Standing::Worse);
    for (const QColor& tint : {better, worse}) {
      EXPECT_GE(ContrastRatio(Qt::black, tint), 4.5) << field.name().toStdString();
    }
    EXPECT_NEAR(SimulatedContrast(better, worse, kNormal), ContrastRatio(better, worse), 0.05);
    for (const Simulation* seen : {&kNormal, &kProtanopia, &kDeuteranopia}) {
      EXPECT_GE(SimulatedContrast(better, worse, *seen), 3.0)
          << field.name().toStdString() << " " << better.name().toStdString() << " "
          << worse.name().toStdString();
    }
  }
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::view::testing
