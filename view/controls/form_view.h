// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The real window over a headless form: one widget per control of the registry, in the
// registry's order, inside its frame where it has one; a label that takes no click is drawn by
// the window or frame it stands on instead (painted_labels.h). The view holds no state of its own
// that matters: the window's caption, size and focus follow the toolkit Window, the widgets
// follow their controls, and every user action becomes the call a test or the script driver
// makes on the same control. The message sink shows the warning box.

#include <unordered_map>

#include <QWidget>

#include "toolkit/registry.h"
#include "toolkit/window.h"

namespace varneth::view {

class LabelLook;
class PaintedLabel;

class FormView final : public QWidget {
 public:
  FormView(toolkit::Registry& controls, toolkit::Window& window);
  ~FormView() override;
  FormView(const FormView&) = delete;
  FormView& operator=(const FormView&) = delete;

  // The widget that shows the control; nullptr for a painted label and for a control of
  // another registry.
  QWidget* WidgetOf(const toolkit::Control& control) const;
  // How a label is shown, painted or by its widget; nullptr for any other control.
  const LabelLook* LabelOf(const toolkit::Control& control) const;
  // What stands for the control before assistive tools: its widget or its painted label.
  QObject* ObjectOf(const toolkit::Control& control) const;
  // The control a widget of the window shows; nullptr for any other widget.
  toolkit::Control* ControlOf(const QWidget& widget) const;
  const toolkit::Registry& Controls() const { return controls_; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // A resize the window system or the user made: the form's outer size follows it.
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* Create(toolkit::Control& control);
  void PushWindow();
  void FocusMoved(QWidget* now);
  void HideWhatLiesOutside();

  toolkit::Registry& controls_;
  toolkit::Window& window_;
  std::unordered_map<const toolkit::Control*, QWidget*> widgets_;
  std::unordered_map<const toolkit::Control*, PaintedLabel*> painted_;
  std::unordered_map<const QWidget*, toolkit::Control*> controlOf_;
  QMetaObject::Connection focusConnection_;
  // The window's size and the form's outer size are being brought in line, one way or the
  // other; neither side answers the other meanwhile.
  bool followingSize_ = false;
  int shownOuterHeight_ = -1;
  int shownOuterWidth_ = -1;
  const toolkit::Control* shownFocus_ = nullptr;
};

}  // namespace varneth::view
