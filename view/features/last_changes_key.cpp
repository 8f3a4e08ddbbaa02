// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/features/last_changes_key.h"

#include <QApplication>
#include <QEvent>
#include <QShortcut>
#include <QStringList>

#include "view/accessibility/spoken_tip.h"
#include "view/controls/form_view.h"
#include "view/controls/translated.h"

namespace varneth::view {

// The view owns this object, and the filter sits on the application because presses are delivered
// to the focused or clicked child, not to the view.
LastChangesKey::LastChangesKey(FormView& view, const sheet::Form1& form)
    : QObject(&view), view_(view), form_(form) {
  auto* key = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1), &view);
  QObject::connect(key, &QShortcut::activated, this, [this] { Read(); });
  qApp->installEventFilter(this);
}

bool LastChangesKey::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) {
    // Window objects, which are no widgets, receive these events too. The cast gives null for them
    // and they are skipped.
    auto* widget = qobject_cast<QWidget*>(watched);
    // An application filter runs before the widget handles the press, so the form still stands as
    // the previous action left it.
    if (widget != nullptr && (widget == &view_ || view_.isAncestorOf(widget))) BeforeAction();
  }
  return QObject::eventFilter(watched, event);
}

void LastChangesKey::BeforeAction() {
  if (last_) {
    last_->BeforeAction();
  } else {
    last_.emplace(form_);
  }
}

// The key's own press comes after its shortcut: the last action's changes are taken first.
void LastChangesKey::Read() {
  // This also leaves last_ filled, so it can be read below even when no press was noted before.
  BeforeAction();
  QStringList lines;
  for (const std::string& line : last_->Lines()) lines << Translated(line);
  QWidget* focused = QApplication::focusWidget();
  ShowSpokenTip(focused != nullptr && view_.isAncestorOf(focused) ? *focused : view_,
                lines.join(QLatin1Char('\n')));
}

}  // namespace varneth::view
