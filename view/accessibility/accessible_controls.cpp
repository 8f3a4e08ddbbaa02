// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Check boxes, option buttons, command buttons, the labels that take clicks, frames and lines
// for assistive tools: the control's name, its role and state, and a toggle or press that is
// the user's click. The window and the frames hold the painted labels that stand on them.

#include <vector>

#include <QWidget>

#include "sheet/accessible_names.h"
#include "toolkit/check_box.h"
#include "toolkit/option_button.h"
#include "toolkit/q_string.h"
#include "toolkit/simple_controls.h"
#include "view/accessibility/accessible_interfaces.h"
#include "view/accessibility/spoken_tip.h"
#include "view/controls/painted_labels.h"
#include "view/controls/translated.h"

namespace varneth::view {

namespace {

using toolkit::Control;
using toolkit::Kind;

bool Clickable(const Control& control) {
  switch (control.GetKind()) {
    case Kind::CheckBox:
    case Kind::OptionButton:
    case Kind::CommandButton: return true;
    case Kind::Label: return static_cast<bool>(control.onClick);  // the Title labels
    default: return false;
  }
}

QAccessible::Role RoleOf(const Control& control) {
  switch (control.GetKind()) {
    case Kind::CheckBox: return QAccessible::CheckBox;
    case Kind::OptionButton: return QAccessible::RadioButton;
    case Kind::Frame: return QAccessible::Grouping;
    case Kind::Line: return QAccessible::Separator;
    default: return QAccessible::Button;  // buttons and the Title labels
  }
}

// The user's click on the control, the call the widget's mouse handling makes.
void UserClick(Control& control) {
  switch (control.GetKind()) {
    case Kind::CheckBox: static_cast<toolkit::CheckBox&>(control).UserClick(); break;
    case Kind::OptionButton: static_cast<toolkit::OptionButton&>(control).UserClick(); break;
    case Kind::CommandButton: static_cast<toolkit::CommandButton&>(control).UserClick(); break;
    case Kind::Label: static_cast<toolkit::Label&>(control).UserClick(); break;
    default: break;
  }
}

// A widget's interface with the painted labels that stand on it among its children, first, as
// they lie under every widget; and the child a click at a point reaches: the topmost one, as
// the mouse finds it (Qt's own lookup takes the first of overlapping children, which a click
// does not reach).
class SurfaceInterface : public QAccessibleWidget {
 public:
  using QAccessibleWidget::QAccessibleWidget;

  int childCount() const override {
    return static_cast<int>(PaintedLabelsOn(*widget()).size()) + QAccessibleWidget::childCount();
  }

  QAccessibleInterface* child(int index) const override {
    const std::vector<PaintedLabel*> labels = PaintedLabelsOn(*widget());
    const int painted = static_cast<int>(labels.size());
    if (index >= 0 && index < painted) {
      return QAccessible::queryAccessibleInterface(labels[static_cast<std::size_t>(index)]);
    }
    return QAccessibleWidget::child(index - painted);
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    const std::vector<PaintedLabel*> labels = PaintedLabelsOn(*widget());
    for (std::size_t i = 0; i < labels.size(); ++i) {
      if (child->object() == labels[i]) return static_cast<int>(i);
    }
    const int other = QAccessibleWidget::indexOfChild(child);
    return other < 0 ? -1 : other + static_cast<int>(labels.size());
  }

  QAccessibleInterface* childAt(int x, int y) const override {
    QWidget& surface = *widget();
    const QPoint at = surface.mapFromGlobal(QPoint(x, y));
    QWidget* hit = surface.childAt(at);
    while (hit != nullptr && hit->parentWidget() != &surface) hit = hit->parentWidget();
    if (hit != nullptr) return QAccessible::queryAccessibleInterface(hit);
    PaintedLabel* label = PaintedLabelAt(surface, at);
    return label != nullptr ? QAccessible::queryAccessibleInterface(label) : nullptr;
  }
};

class WindowInterface final : public SurfaceInterface {
 public:
  // The planner's window is a frame, not a filler.
  explicit WindowInterface(QWidget* widget) : SurfaceInterface(widget, QAccessible::Window) {}
};

class ControlInterface final : public SurfaceInterface {
 public:
  explicit ControlInterface(QWidget* widget) : SurfaceInterface(widget) {}

  QAccessible::Role role() const override {
    const Control* control = BoundControl(*widget());
    return control != nullptr ? RoleOf(*control) : QAccessibleWidget::role();
  }

  QString text(QAccessible::Text t) const override {
    const Control* control = BoundControl(*widget());
    if (control == nullptr) return QAccessibleWidget::text(t);
    const QString name = Translated(sheet::AccessibleName(*BoundRegistry(*widget()), *control));
    if (t == QAccessible::Name) return WithSpokenTip(*widget(), name);
    // A caption drawn narrower has itself whole as its tooltip ("Variable Lv"): the name says
    // it already.
    const QString own = QAccessibleWidget::text(t);
    if (t == QAccessible::Description && name.endsWith(own)) return {};
    return own;
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    const Control* control = BoundControl(*widget());
    if (control == nullptr) return state;
    if (control->GetKind() == Kind::CheckBox) {
      const int value = static_cast<const toolkit::CheckBox*>(control)->Value();
      state.checkable = true;
      state.checked = value == 1;
      state.checkStateMixed = value == 2;
    } else if (control->GetKind() == Kind::OptionButton) {
      state.checkable = true;
      state.checked = static_cast<const toolkit::OptionButton*>(control)->Value();
    }
    return state;
  }

  QStringList actionNames() const override {
    QStringList names;
    const Control* control = BoundControl(*widget());
    if (control != nullptr && Clickable(*control) && widget()->isEnabled()) {
      const Kind kind = control->GetKind();
      if (kind == Kind::CheckBox || kind == Kind::OptionButton) names << toggleAction();
      names << pressAction();
    }
    return names + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    Control* control = BoundControl(*widget());
    const bool click = action == pressAction() || action == toggleAction();
    if (click && control != nullptr && Clickable(*control) && widget()->isEnabled()) {
      UserClick(*control);
      return;
    }
    QAccessibleWidget::doAction(action);
  }

  // The extents are the widget's whole rectangle, where a click counts (QAccessibleWidget's
  // own), not the indicator and the caption.
};

}  // namespace

QAccessibleInterface* NewControlInterface(QWidget* widget) { return new ControlInterface(widget); }
QAccessibleInterface* NewWindowInterface(QWidget* window) { return new WindowInterface(window); }

}  // namespace varneth::view
