// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/view/window_fixture.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QTest>

namespace varneth::view::testing {

namespace VARNETH_UNITY_ID {

// Upper limit for one wait in WaitFor. The wait ends as soon as its condition holds, so only a
// failing test spends the full five seconds.
constexpr int kPatienceMs = 5000;

// Qt's events keep being processed while it waits, so popups can open and close. It throws because
// a fatal assertion would only leave this helper, while an exception ends the whole test.
void WaitFor(const std::function<bool()>& condition, const char* what) {
  if (!QTest::qWaitFor(condition, kPatienceMs)) throw std::runtime_error(what);
}

// The point is in the viewport's coordinates. Its x stops at half the viewport's width: in a
// viewport 200 wide, an entry 600 wide is hit at 100 and not at its own middle near 300, which is
// out of sight.
QPoint EntryCentre(QListView* list, int row) {
  const QModelIndex item = list->model()->index(row, 0);
  if (!item.isValid()) throw std::runtime_error("no such list entry");
  // Has to come before visualRect, whose result depends on how far the list is scrolled.
  list->scrollTo(item);
  const QPoint centre = list->visualRect(item).center();
  return {std::min(centre.x(), list->viewport()->width() / 2), centre.y()};
}

}  // namespace VARNETH_UNITY_ID

// Gives the file and folder lists something to show: one subfolder and one empty file, which
// opening for writing is enough to create.
WorkingFolder::WorkingFolder() {
  if (!folder_.isValid()) throw std::runtime_error("no temporary folder");
  QDir(folder_.path()).mkdir(QString::fromLatin1(kSubfolder));
  QFile file(QDir(folder_.path()).filePath(QString::fromLatin1(kCharacterFile)));
  if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write a.ary");
}

void WindowTest::SetUp() {
  // Again inside a test: a fresh window, the old view before its form.
  view.reset();
  // Destroys the old form before the next line builds a new one; assignment alone would have both
  // alive for a moment.
  form.reset();
  form = std::make_unique<sheet::Form1>(edition_, folder.Path());
  form->Load();
  view = std::make_unique<FormView>(form->Controls(), form->window);
  view->show();
  view->activateWindow();
  // Keyboard focus needs an active window. If this fails in the normal set-up, GoogleTest skips
  // the test body.
  ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
}

// Null means either that the form has no such control or that the view has no label for it;
// GeometryOf and FontOf then turn to WidgetOf.
const LabelLook* WindowTest::FindLabel(const std::string& name, int index) const {
  const toolkit::Control* control = form->Controls().Find(name, index);
  return control != nullptr ? view->LabelOf(*control) : nullptr;
}

const LabelLook& WindowTest::LabelOf(const std::string& name, int index) const {
  const LabelLook* look = FindLabel(name, index);
  if (look == nullptr)
    throw std::runtime_error(name + "(" + std::to_string(index) + ") is no label");
  return *look;
}

// Works for labels and widgets alike. A name that is neither ends in the exception WidgetOf
// throws.
QRect WindowTest::GeometryOf(const std::string& name, int index) const {
  const LabelLook* look = FindLabel(name, index);
  return look != nullptr ? look->Geometry() : WidgetOf(name, index)->geometry();
}

QFont WindowTest::FontOf(const std::string& name, int index) const {
  const LabelLook* look = FindLabel(name, index);
  return look != nullptr ? look->Font() : WidgetOf(name, index)->font();
}

QWidget* WindowTest::WidgetOf(const std::string& name, int index) const {
  const toolkit::Control* control = form->Controls().Find(name, index);
  QWidget* widget = control != nullptr ? view->WidgetOf(*control) : nullptr;
  if (widget == nullptr) {
    throw std::runtime_error(name + "(" + std::to_string(index) + ") has no widget");
  }
  return widget;
}

void WindowTest::Click(const std::string& name, int index) const {
  QWidget* widget = WidgetOf(name, index);
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void WindowTest::ClickAt(const std::string& name, int index, QPoint at) const {
  QTest::mouseClick(WidgetOf(name, index), Qt::LeftButton, Qt::NoModifier, at);
}

// Goes through the real popup: F4 opens it, the entry is scrolled into view and clicked. Picking
// the entry that is already selected takes the same path.
void WindowTest::Pick(const std::string& name, int index, int position) const {
  auto* combo = Widget<QComboBox>(name, index);
  combo->setFocus();
  QTest::keyClick(combo, Qt::Key_F4);
  QAbstractItemView* list = combo->view();
  WaitFor([list] { return list->isVisible(); }, "the list did not open");
  const QModelIndex entry = list->model()->index(position, 0);
  list->scrollTo(entry);
  // An entry may be wider than a narrow list's popup: click in the middle of what shows.
  const QPoint at(list->viewport()->width() / 2, list->visualRect(entry).center().y());
  QTest::mouseMove(list->viewport(), at);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  // A popup still open would catch the mouse events of the next action.
  WaitFor([list] { return !list->isVisible(); }, "the list did not close");
}

// Item views take their mouse events in the viewport, so the click goes there and not to the list
// widget as in Click.
void WindowTest::ClickEntry(const std::string& name, int index, int row) const {
  auto* list = Widget<QListView>(name, index);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, EntryCentre(list, row));
}

void WindowTest::OpenEntry(const std::string& name, int index, int row) const {
  auto* list = Widget<QListView>(name, index);
  const QPoint at = EntryCentre(list, row);
  // What a mouse sends: a press and a release, then a double-click press and its release.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// Sends one key press and release per UTF-16 unit, so the form sees each intermediate text. The
// event carries the character without a key code, which lets it type "あ" as well as "5". An empty
// text sends nothing.
void WindowTest::Type(const std::string& name, int index, const QString& text) const {
  QWidget* widget = WidgetOf(name, index);
  for (const QChar ch : text) {
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
  }
}

// For keys that act by their code, such as Home, Return or Ctrl+Z. The event goes straight to the
// named widget, without a click first.
void WindowTest::Key(const std::string& name, int index, Qt::Key key,
                     Qt::KeyboardModifiers modifiers) const {
  QTest::keyClick(WidgetOf(name, index), key, modifiers);
}

}  // namespace varneth::view::testing
