// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Files dropped on the window: one character file, dropped on the window or on a field, opens
// as one named on the command line does; any other drop is refused and changes nothing.

#include "view/features/file_drop.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>

#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include "tests/view/window_fixture.h"

namespace varneth::view::testing {

namespace VARNETH_UNITY_ID {

class FileDrop : public WindowTest {
 public:
  void SetUp() override {
    WindowTest::SetUp();
    AcceptCharacterFileDrops(*view, *form);
    // A Knight with STR 80 in column 0 and 70 in column 1, saved in another folder.
    ASSERT_TRUE(other.isValid());
    sheet::Form1 saver(sheet::Edition::Full, other.path().toStdString());
    saver.Load();
    saver.Combo1[0]->SetListIndex(7);
    saver.Text1[1]->SetText("80");
    saver.Text1[8]->SetText("70");
    saver.Text6->SetText("knight");
    saver.Command3[0]->UserClick();
  }

  QUrl Knight() const { return QUrl::fromLocalFile(other.filePath(QStringLiteral("knight.ary"))); }
  // Files as a file manager drags them: their addresses, and the same as plain text, which a
  // field would take.
  void Files(QMimeData& data, const QList<QUrl>& urls) const {
    data.setUrls(urls);
    QStringList lines;
    for (const QUrl& url : urls) lines << url.toString();
    data.setText(lines.join(QLatin1Char('\n')));
  }

  // Drags the data over the widget and drops it, as the window system delivers a drag;
  // returns whether the drop was taken. Whatever it sets off has run when this returns.
  static bool DropOn(QWidget* target, const std::function<void(QMimeData&)>& fill) {
    QMimeData data;
    fill(data);
    const QPoint at = target->rect().center();
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    enter.ignore();
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at), offered, &data, Qt::LeftButton, Qt::NoModifier);
    drop.ignore();
    QApplication::sendEvent(target, &drop);
    QCoreApplication::sendPostedEvents();
    // The source keeps its file: the drop is taken as a copy, never as a move.
    return drop.isAccepted() && drop.dropAction() == Qt::CopyAction;
  }

  QTemporaryDir other;
};

TEST_F(FileDrop, ACharacterFileOpensWhereverItIsDropped) {
  for (const char* on : {"window", "field"}) {
    SetUp();
    auto* str1 = Widget<QLineEdit>("Text1", 8);
    QWidget* target = std::string(on) == "window" ? static_cast<QWidget*>(view.get()) : str1;
    ASSERT_TRUE(DropOn(target, [this](QMimeData& d) { Files(d, {Knight()}); })) << on;
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Varneth ver.3 open : knight.ary")) << on;
    EXPECT_EQ(Widget<QLineEdit>("Text1", 1)->text(), QStringLiteral("80")) << on;
    // The field shows the file's value, not the file's name typed in.
    EXPECT_EQ(str1->text(), QStringLiteral("70")) << on;
    EXPECT_EQ(form->workingFolder, other.path().toStdString()) << on;
  }
}

TEST_F(FileDrop, AnythingElseIsRefusedAndChangesNothing) {
  struct Case {
    const char* what;
    std::function<void(QMimeData&)> fill;
  };
  const std::vector<Case> cases = {
      {"a text", [](QMimeData& d) { d.setText(QStringLiteral("knight.ary")); }},
      {"two files",
       [this](QMimeData& d) {
         Files(d, {Knight(), Knight()});
       }},
      {"a web address",
       [this](QMimeData& d) { Files(d, {QUrl(QStringLiteral("https://localhost/knight.ary"))}); }},
  };
  // On the window, on a field (which would type a text in) and on the memo.
  for (const Case& c : cases) {
    for (const char* on : {"window", "field", "memo"}) {
      SetUp();
      const std::string where = std::string(c.what) + " on the " + on;
      QWidget* target = std::string(on) == "window"  ? static_cast<QWidget*>(view.get())
                        : std::string(on) == "field" ? WidgetOf("Text1", 8)
                                                     : WidgetOf("Text13", 0);
      EXPECT_FALSE(DropOn(target, c.fill)) << where;
      EXPECT_EQ(view->windowTitle(), QStringLiteral("Varneth")) << where;
      EXPECT_EQ(Widget<QLineEdit>("Text1", 1)->text(), QStringLiteral("1")) << where;
      EXPECT_EQ(form->Text1[8]->Text(), "1") << where;
      EXPECT_EQ(form->Text13->Text(), "") << where;
      EXPECT_EQ(form->workingFolder, folder.Path()) << where;
    }
  }
}

// A file manager writes a name that is not UTF-8 percent-encoded byte for byte: the drop
// reaches that very file, and the file list shows its name as the window shows names.
TEST_F(FileDrop, ANameThatIsNotUtf8OpensAndIsShownDecoded) {
  const std::string bytes = "bad\xFF.ary";
  const std::string saved = other.filePath(QStringLiteral("knight.ary")).toStdString();
  ASSERT_EQ(std::rename(saved.c_str(), (other.path().toStdString() + "/" + bytes).c_str()), 0);
  const QByteArray address =
      "file://" +
      QByteArray::fromStdString(other.path().toStdString() + "/" + bytes).toPercentEncoding("/");
  ASSERT_TRUE(DropOn(view.get(), [&](QMimeData& d) { Files(d, {QUrl::fromEncoded(address)}); }));
  EXPECT_EQ(view->windowTitle(), QStringLiteral("Varneth ver.3 open : bad\\xFF.ary"));
  EXPECT_EQ(Widget<QLineEdit>("Text1", 1)->text(), QStringLiteral("80"));
  const QAbstractItemModel* file1 = Widget<QListView>("File1", 0)->model();
  ASSERT_EQ(file1->rowCount(), 1);
  EXPECT_EQ(file1->index(0, 0).data().toString(), QStringLiteral("bad\\xFF.ary"));
}

}  // namespace VARNETH_UNITY_ID

}  // namespace varneth::view::testing
