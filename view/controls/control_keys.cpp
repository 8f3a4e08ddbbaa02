// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/controls/control_keys.h"

#include <string>

#include <QEvent>
#include <QKeyEvent>

namespace varneth::view {

namespace {

// The key as the model names it; empty for a key with Ctrl, Alt or Meta, which are the
// widget's own (Ctrl+C copies the display).
std::string KeyName(const QKeyEvent& event) {
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return {};
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return "Enter";
    case Qt::Key_Escape: return "Escape";
    case Qt::Key_Delete: return "Delete";
    default: return event.text().toStdString();
  }
}

class KeyForwarder final : public QObject {
 public:
  KeyForwarder(const toolkit::Control& control, QObject* parent)
      : QObject(parent), control_(control) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const std::string key = KeyName(*static_cast<QKeyEvent*>(event));
    return !key.empty() && control_.UserKey(key);
  }

 private:
  const toolkit::Control& control_;
};

}  // namespace

void ForwardKeys(QWidget& widget, const toolkit::Control& control) {
  widget.installEventFilter(new KeyForwarder(control, &widget));
}

}  // namespace varneth::view
