// The column tools in the real view, offscreen: the what-if tooltips of a "+" button and of a
// drop-down entry (asked directly and through the tooltip event), the column menu's commands
// with their shortcuts, and the comparison tints with their contrast.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "sheet/share_code.h"
#include "tests/view/window_fixture.h"
#include "toolkit/qt/column_menu.h"
#include "toolkit/qt/comparison_tints.h"
#include "toolkit/qt/geometry.h"
#include "toolkit/qt/what_if_tips.h"
#include "toolkit/state_copy.h"

namespace varneth::view::testing {
namespace {

class ColumnToolsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(settingsFolder.isValid());
    tips = new WhatIfTips(*view, *form);
    tints = new ComparisonTints(*view, *form, settings);
    menu = new ColumnMenu(*view, *form, *tints);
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

  QTemporaryDir settingsFolder;
  QSettings settings{settingsFolder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
  WhatIfTips* tips = nullptr;
  ComparisonTints* tints = nullptr;
  ColumnMenu* menu = nullptr;
};

TEST_F(ColumnToolsTest, APlusButtonTellsWhatItsClickWouldChange) {
  MakeKnight(0);
  const QString expected = QStringLiteral(
      "列 1\nLV 28 → 29\n余り 0 → 2\nSTR 50 → 51\nHP 820 → 871 (+51)\nSP 84 → 87 (+3)\n"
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

TEST_F(ColumnToolsTest, ADropDownEntryTellsWhatItsPickWouldChange) {
  EXPECT_EQ(tips->PickTip(*form->Combo1[2], 1),
            QStringLiteral("列 3\nVIT ボーナス 0 → 4 (+4)\nSP 1 → 2 (+1)\n"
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
  const std::unique_ptr<QMenu> opened = menu->MenuFor(1);
  QStringList commands;
  for (const QAction* action : opened->actions()) {
    commands << (action->isSeparator()
                     ? QString()
                     : action->text() + QLatin1Char('|') + action->shortcut().toString());
  }
  EXPECT_EQ(
      commands,
      (QStringList{QStringLiteral("列 2|"), QString(), QStringLiteral("列 1 へコピー|Ctrl+Shift+1"),
                   QStringLiteral("列 3 へコピー|Ctrl+Shift+3"), QString(),
                   QStringLiteral("共有コードをコピー|Ctrl+Shift+C"),
                   QStringLiteral("共有コードを貼り付け|Ctrl+Shift+V"), QString(),
                   QStringLiteral("この列を比較の基準にする|Ctrl+Shift+B"),
                   QStringLiteral("比較表示|Ctrl+Shift+K"), QString(),
                   QStringLiteral("元に戻す|Ctrl+Z"), QStringLiteral("やり直す|Ctrl+Shift+Z"),
                   QStringLiteral("前回の終了時に戻す|")}));
  // A right click anywhere in column 2, on a field or on the bare window, is in column 2.
  EXPECT_EQ(menu->ColumnAt(*WidgetOf("Text1", 8), QPoint(2, 2)), 1);
  EXPECT_EQ(menu->ColumnAt(*view, QPoint(ToPixels(4500), ToPixels(6000))), 1);
  EXPECT_EQ(menu->ColumnAt(*view, QPoint(ToPixels(4500), ToPixels(200))), -1);

  // The commands act on the column of the focused control.
  MakeKnight(1);
  view->show();
  view->activateWindow();
  WidgetOf("Text1", 8)->setFocus();
  opened->actions()[3]->trigger();  // to column 3
  EXPECT_EQ(form->Combo1[2]->ListIndex(), 7);
  EXPECT_EQ(form->Text3[4]->Text(), form->Text3[2]->Text());
  opened->actions()[5]->trigger();  // the code of column 2
  const QString code = QApplication::clipboard()->text();
  EXPECT_TRUE(code.startsWith(QStringLiteral("VN1"))) << code.toStdString();
  WidgetOf("Text1", 0)->setFocus();
  opened->actions()[6]->trigger();  // pasted into column 1
  EXPECT_EQ(sheet::ReadBuild(*form, 0), sheet::ReadBuild(*form, 1));
  opened->actions()[8]->trigger();  // column 1 the base
  EXPECT_EQ(tints->Base(), 0);
  EXPECT_FALSE(tints->Shown());
  opened->actions()[9]->trigger();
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
  tints->SetBase(1);
  EXPECT_EQ(BaseOf("Text3", 2), palette.color(QPalette::Base));
  EXPECT_EQ(BaseOf("Text3", 0), worse);
  tints->SetShown(false);
  EXPECT_EQ(BaseOf("Text3", 0), palette.color(QPalette::Base));
  tints->SetShown(true);
  const ComparisonTints again(*view, *form, settings);
  EXPECT_TRUE(again.Shown());
  EXPECT_EQ(again.Base(), 1);
}

}  // namespace
}  // namespace varneth::view::testing
