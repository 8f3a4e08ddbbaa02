// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Undo and redo in the window: Ctrl+Z takes back the last change to the builds and
// Ctrl+Shift+Z or Ctrl+Y brings it back, from every control. A field of the builds that is
// being typed into undoes its own typing first, as a line edit does; the memo and the panel's
// fields keep their own undo. Each input (a press, a key, the wheel, a drop) first makes what
// the one before it changed a step, named after the control it reached; a run of keys in one
// field is one step, ended when the focus moves.

#include <functional>

#include <QObject>
#include <QTimer>

class QMenu;
class QWidget;

namespace varneth::sheet {
class Form1;
}
namespace varneth::toolkit {
class Control;
}

namespace varneth::view {

class FormView;

class UndoKeys final : public QObject {
 public:
  UndoKeys(FormView& view, sheet::Form1& form);

  // Makes what the last input changed its step.
  void Commit();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Key { None, Undo, Redo };
  // The control a widget of the window (or of a list's popup) belongs to; nullptr when none.
  const toolkit::Control* ControlFor(const QWidget& widget) const;
  bool Ours(const QWidget& widget) const;
  void Began(const toolkit::Control* control, bool typing);
  // Takes the key; false when the widget's own undo is to have it.
  bool Press(QWidget& widget, Key key);
  bool InBuilds(const toolkit::Control& control) const;

  FormView& view_;
  sheet::Form1& form_;
  const toolkit::Control* pending_ = nullptr;  // what the last input reached
  bool typing_ = false;
  QTimer commit_;  // right after the input has been handled
};

// The menu's "元に戻す: STEP" and "やり直す: STEP" (greyed without a step), and
// "前回の終了時に戻す", which brings back the columns kept when the window last closed;
// `after` runs after each.
void AddUndoCommands(QMenu& menu, sheet::Form1& form, const std::function<void()>& after);

}  // namespace varneth::view
