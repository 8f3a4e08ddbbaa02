// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/features/undo_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

#include "sheet/copy_column.h"
#include "sheet/form1.h"
#include "sheet/last_session.h"
#include "sheet/step_names.h"
#include "view/controls/form_view.h"

namespace varneth::view {

namespace {

// Compared under this mask, a shortcut must match its modifiers exactly, while other flags, such
// as the one for keypad keys, do not matter.
constexpr auto kModifiers =
    Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier;

// "元に戻す: 列 3 へコピー", or the command alone, greyed, without a step.
void AddStepCommand(QMenu& menu, const QString& command, const std::string* step,
                    const QKeySequence& keys, const std::function<void()>& run) {
  QAction* action = menu.addAction(
      step == nullptr ? command : command + QStringLiteral(": ") + QString::fromStdString(*step));
  action->setShortcut(keys);
  action->setEnabled(step != nullptr);
  QObject::connect(action, &QAction::triggered, &menu, run);
}

}  // namespace

// The step names and the greying are read from the history while the menu is filled, so a menu
// that is kept must be filled again after a change. The form is held by reference and must outlive
// the menu; `after` is copied.
void AddUndoCommands(QMenu& menu, sheet::Form1& form, const std::function<void()>& after) {
  AddStepCommand(menu, QStringLiteral("元に戻す"), form.history.UndoName(),
                 QKeySequence(Qt::CTRL | Qt::Key_Z), [&form, after] {
                   form.history.Undo();
                   after();
                 });
  AddStepCommand(menu, QStringLiteral("やり直す"), form.history.RedoName(),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [&form, after] {
                   form.history.Redo();
                   after();
                 });
  QObject::connect(menu.addAction(QString::fromUtf8(sheet::kLastSessionStepName)),
                   &QAction::triggered, &menu, [&form, after] {
                     sheet::RestoreLastSession(form, sheet::LastSessionPath());
                     after();
                   });
}

// Inputs pass through eventFilter. Undo and redo keys go to Press; the others go to Began, which
// records the previous input's changes, remembers the control reached and starts the timer that
// records the new ones.
UndoKeys::UndoKeys(FormView& view, sheet::Form1& form) : QObject(&view), view_(view), form_(form) {
  commit_.setSingleShot(true);
  // A timeout of 0 fires when control is back in the event loop, so the filtered input has reached
  // its widget and changed the form by then.
  commit_.setInterval(0);
  connect(&commit_, &QTimer::timeout, this, [this] { Commit(); });
  // Leaving a field ends its run of typing.
  connect(qApp, &QApplication::focusChanged, this, [this] {
    // The last typing is recorded while its run is still open; only then is the run ended.
    Commit();
    form_.history.EndRun();
  });
  qApp->installEventFilter(this);
}

// Climbs from an inner widget, such as the viewport of a list's popup, to the nearest control.
// Frames are passed over, since they only hold other controls, and the climb ends at the view.
const toolkit::Control* UndoKeys::ControlFor(const QWidget& widget) const {
  for (const QWidget* w = &widget; w != nullptr && w != &view_; w = w->parentWidget()) {
    const toolkit::Control* control = view_.ControlOf(*w);
    if (control != nullptr && control->GetKind() != toolkit::Kind::Frame) return control;
  }
  return nullptr;
}

// QWidget::isAncestorOf stops at window borders; this walk over the parents does not, so a list's
// popup, a window of its own, still counts.
bool UndoKeys::Ours(const QWidget& widget) const {
  for (const QWidget* w = &widget; w != nullptr; w = w->parentWidget()) {
    if (w == &view_) return true;
  }
  return false;
}

bool UndoKeys::InBuilds(const toolkit::Control& control) const {
  return &control == form_.Text6 || sheet::ColumnOfControl(form_, control) >= 0;
}

void UndoKeys::Commit() {
  // pending_ stays set after a commit, so the focused control is asked only until a first input
  // has reached a control.
  const toolkit::Control* control = pending_ != nullptr ? pending_ : form_.window.Focus();
  if (control == nullptr) {
    form_.history.Record("変更");
    return;
  }
  // Only typing in a text box passes the control as its run. A click in the same box, or a key on
  // a button, passes nullptr.
  const bool run = typing_ && control->GetKind() == toolkit::Kind::TextBox;
  sheet::RecordStep(form_, *control, run ? control : nullptr);
}

// Commit must come first: it names the step after the old pending_, which is replaced just below.
void UndoKeys::Began(const toolkit::Control* control, bool typing) {
  Commit();
  // A key press that a widget ignores travels on to its parents and passes the filter again. Where
  // no control is found, the one noted before is kept.
  if (control != nullptr) {
    pending_ = control;
    typing_ = typing;
  }
  commit_.start();
}

// Returning true swallows the key in eventFilter; false lets it go on to the widget, whose own
// undo then takes it.
bool UndoKeys::Press(QWidget& widget, Key key) {
  const toolkit::Control* control = ControlFor(widget);
  if (qobject_cast<QPlainTextEdit*>(&widget) != nullptr) return false;
  auto* edit = qobject_cast<QLineEdit*>(&widget);
  if (edit != nullptr && (control == nullptr || !InBuilds(*control))) return false;
  // Changes not yet recorded become a step first, so that Ctrl+Z takes back the newest change and
  // not the one before it.
  Commit();
  // The field's own typing, while its run lasts, before the steps of the builds.
  if (edit != nullptr && form_.history.InRun(control) &&
      (key == Key::Undo ? edit->isUndoAvailable() : edit->isRedoAvailable())) {
    key == Key::Undo ? edit->undo() : edit->redo();
    // The field's own undo changes its text too, and that change is recorded at once.
    Commit();
    return true;
  }
  if (key == Key::Undo) {
    form_.history.Undo();
  } else {
    form_.history.Redo();
  }
  return true;
}

bool UndoKeys::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || !Ours(*widget)) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto* press = static_cast<QKeyEvent*>(event);
      const Qt::KeyboardModifiers mods = press->modifiers() & kModifiers;
      Key key = Key::None;
      if (press->key() == Qt::Key_Z && mods == Qt::ControlModifier) key = Key::Undo;
      if ((press->key() == Qt::Key_Z && mods == (Qt::ControlModifier | Qt::ShiftModifier)) ||
          (press->key() == Qt::Key_Y && mods == Qt::ControlModifier)) {
        key = Key::Redo;
      }
      if (key != Key::None) return Press(*widget, key);
      Began(ControlFor(*widget), true);
      break;
    }
    // A button acts on the release, when the timer started by the press may have fired long ago.
    // The release therefore starts it again.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel: Began(ControlFor(*widget), false); break;
    case QEvent::Drop: Began(form_.Command3[1], false); break;  // a dropped file is a Load
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace varneth::view
