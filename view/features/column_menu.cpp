// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/features/column_menu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

#include "data/column_layout.h"
#include "sheet/copy_column.h"
#include "sheet/form1.h"
#include "sheet/share_code.h"
#include "sheet/step_names.h"
#include "toolkit/q_string.h"
#include "view/controls/form_view.h"
#include "view/controls/geometry.h"
#include "view/controls/translated.h"
#include "view/features/comparison_tints.h"
#include "view/features/key_help.h"
#include "view/features/language_setting.h"
#include "view/features/undo_keys.h"

namespace varneth::view {

namespace {

// Builds the columns' context menu and the shortcuts for the same commands. The constructor makes
// the actions once and adds them to the view, so their keys work with no menu open; MenuFor then
// puts those same actions into the menu for the column asked for. An event filter on the
// application catches context menu requests and Shift+F10 inside the view and passes them to Open.
// A command learns its column from Column(): the menu's while it is open, else the one with the
// focus.
QAction* FirstCommand(const QMenu& menu) {
  for (QAction* action : menu.actions()) {
    if (action->isEnabled() && !action->isSeparator()) return action;
  }
  return nullptr;
}

constexpr int kColumnsTop = 480;  // twips: the top bar lies above the columns

}  // namespace

ColumnMenu::ColumnMenu(FormView& view, sheet::Form1& form, ComparisonTints& tints,
                       QSettings& settings)
    : QObject(&view), view_(view), form_(form), tints_(tints) {
  for (int c = 0; c < data::kColumns; ++c) {
    copyTo_[static_cast<std::size_t>(c)] = new QAction(&view);
    copyTo_[static_cast<std::size_t>(c)]->setText(Translated("列 %1 へコピー").arg(c + 1));
    // The digit keys have consecutive codes, so column 0 gets Ctrl+Shift+1, column 1 Ctrl+Shift+2,
    // and so on.
    copyTo_[static_cast<std::size_t>(c)]->setShortcut(
        QKeySequence(Qt::CTRL | Qt::SHIFT | static_cast<Qt::Key>(Qt::Key_1 + c)));
    QObject::connect(copyTo_[static_cast<std::size_t>(c)], &QAction::triggered, this,
                     [this, c] { CopyToColumn(c); });
    view.addAction(copyTo_[static_cast<std::size_t>(c)]);
  }
  copyCode_ = Command(Translated("共有コードをコピー"),
                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &ColumnMenu::CopyCode);
  pasteCode_ = Command(Translated("共有コードを貼り付け"),
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), &ColumnMenu::PasteCode);
  makeBase_ = Command(Translated("この列を比較の基準にする"),
                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B), &ColumnMenu::MakeBase);
  compare_ = Command(Translated("比較表示"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K),
                     &ColumnMenu::ToggleComparison);
  compare_->setCheckable(true);
  languages_ = MakeLanguageMenu(view, settings);
  keyHelp_ = new QAction(Translated(kKeyHelpTitle), &view);
  QObject::connect(keyHelp_, &QAction::triggered, this, [this] { ShowKeyHelp(view_); });
  compare_->setChecked(tints.Shown());
  // On the application, because these events go to the child widget under the pointer or with the
  // focus; a filter on the view alone would not see them there first.
  qApp->installEventFilter(this);
}

QAction* ColumnMenu::Command(const QString& text, const QKeySequence& keys,
                             void (ColumnMenu::*run)()) {
  return Bind(text, keys, [this, run] { (this->*run)(); });
}

QAction* ColumnMenu::Bind(const QString& text, const QKeySequence& keys,
                          std::function<void()> run) {
  auto* action = new QAction(text, &view_);
  action->setShortcut(keys);
  QObject::connect(action, &QAction::triggered, this, std::move(run));
  // An action's shortcut works through the widgets it is added to, so this makes the keys work
  // without the menu.
  view_.addAction(action);
  return action;
}

void ColumnMenu::AddTool(const QString& text, const QKeySequence& keys,
                         const std::function<void(int)>& run) {
  // The column is asked for when the tool runs, not when it is added. It may be -1, with no column
  // in focus, and is passed on as it is.
  tools_.push_back(Bind(text, keys, [this, run] { run(Column()); }));
}

QMenu& ColumnMenu::MenuFor(int column) {
  if (menu_ == nullptr) menu_ = new QMenu(&view_);
  QMenu* menu = menu_;
  // One menu is reused. Clearing deletes the title and separators, which the menu owns; the
  // commands belong to the view and survive to be added again.
  menu->clear();
  menu->setTitle(Translated("列 %1").arg(column + 1));
  menu->addAction(menu->title())->setEnabled(false);  // which column the commands act on
  menu->addSeparator();
  for (int c = 0; c < data::kColumns; ++c) {
    // The column itself is no target for its own copy.
    if (c != column) menu->addAction(copyTo_[static_cast<std::size_t>(c)]);
  }
  menu->addSeparator();
  menu->addAction(copyCode_);
  menu->addAction(pasteCode_);
  menu->addSeparator();
  menu->addAction(makeBase_);
  makeBase_->setEnabled(tints_.Base() != column);
  menu->addAction(compare_);
  // The display can change without this menu, so the tick is read afresh. setChecked does not emit
  // triggered, so ToggleComparison does not run.
  compare_->setChecked(tints_.Shown());
  menu->addSeparator();
  AddUndoCommands(*menu, form_, [this] { tints_.Refresh(); });
  menu->addSeparator();
  for (QAction* tool : tools_) menu->addAction(tool);
  if (!tools_.empty()) menu->addSeparator();
  menu->addMenu(languages_);
  menu->addAction(keyHelp_);
  return *menu;
}

// The widget must be the view or lie inside it, as mapTo requires. The result is -1 above the
// columns or to either side of them.
int ColumnMenu::ColumnAt(const QWidget& widget, const QPoint& at) const {
  const QPoint inView = widget.mapTo(&view_, at);
  const double x = inView.x() * kTwipsPerPixel;
  const double y = inView.y() * kTwipsPerPixel;
  // Negative x is ruled out here because the cast below cuts towards zero: half a column to the
  // left would otherwise count as column 0. One and a half column widths give column 1.
  if (y < kColumnsTop || x < 0 || x >= data::kColumns * data::kColumnShift) return -1;
  return static_cast<int>(x / data::kColumnShift);
}

int ColumnMenu::Column() const {
  // While the menu is open its column wins, since the focus may be in another column than the one
  // clicked.
  if (menuColumn_ >= 0) return menuColumn_;
  const QWidget* focused = QApplication::focusWidget();
  if (focused == nullptr || !view_.isAncestorOf(focused)) return -1;
  // The focused control's centre decides its column.
  return ColumnAt(*focused, focused->rect().center());
}

void ColumnMenu::CopyToColumn(int target) {
  const int from = Column();
  // No column, or a copy onto itself, changes nothing and so records no step in the history.
  if (from < 0 || from == target) return;
  sheet::CopyColumn(form_, from, target);
  form_.history.Record(sheet::CopyStepName(target));
  // The copy changed the values the tints compare, so they are brought up to date last.
  tints_.Refresh();
}

void ColumnMenu::CopyCode() {
  const int c = Column();
  if (c < 0) return;
  // Without a code the clipboard keeps what it had.
  if (const std::optional<std::string> code = sheet::CopyCode(form_, c)) {
    QApplication::clipboard()->setText(QString::fromStdString(*code));
  }
}

void ColumnMenu::PasteCode() {
  const int c = Column();
  if (c < 0) return;
  sheet::PasteCode(form_, c, QApplication::clipboard()->text().toStdString());
  form_.history.Record(sheet::kPasteStepName);
  tints_.Refresh();
}

void ColumnMenu::MakeBase() {
  const int c = Column();
  if (c >= 0) tints_.SetBase(c);
}

void ColumnMenu::ToggleComparison() {
  tints_.SetShown(!tints_.Shown());
  // Triggering a checkable action has already flipped its tick; setting it from the tints makes
  // them the one that counts.
  compare_->setChecked(tints_.Shown());
}

bool ColumnMenu::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  // isAncestorOf stops at window borders, so the menu itself and other windows opened over the
  // view are left alone.
  const bool ours = widget != nullptr && (widget == &view_ || view_.isAncestorOf(widget));
  if (ours && event->type() == QEvent::ContextMenu) {
    auto* request = static_cast<QContextMenuEvent*>(event);
    // A request from the keyboard is not about the pointer's place, so Open works from the widget
    // instead.
    if (request->reason() == QContextMenuEvent::Keyboard) return Open(*widget, std::nullopt);
    return Open(*widget, request->pos());
  }
  // Qt turns the menu key into a context menu request, not Shift+F10.
  if (ours && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Shift must be the one modifier held; other combinations with F10 go on to the widget.
    if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
      return Open(*widget, std::nullopt);
    }
  }
  return QObject::eventFilter(watched, event);
}

bool ColumnMenu::Open(QWidget& widget, std::optional<QPoint> pointer) {
  const int column = ColumnAt(widget, pointer.value_or(widget.rect().center()));
  // Outside the columns the event is not consumed and goes on to the widget as usual.
  if (column < 0) return false;
  QMenu& menu = MenuFor(column);
  menuColumn_ = column;
  // The first command (below the column's name) has the focus as the menu opens, so that a
  // screen reader says it.
  QTimer::singleShot(0, &menu, [&menu] { menu.setActiveAction(FirstCommand(menu)); });
  menu.exec(widget.mapToGlobal(pointer.value_or(widget.rect().bottomLeft())));
  // The chosen action runs before exec returns, so the column is held until here. Afterwards the
  // shortcuts go by the focus again.
  menuColumn_ = -1;
  return true;
}

}  // namespace varneth::view
