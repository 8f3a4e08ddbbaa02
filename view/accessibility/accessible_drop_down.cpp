// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drop-down lists for assistive tools: named by their label and their entry (Qt's own interface
// names a list by its entry on this platform, and a screen reader speaks the name when the focus
// arrives and when it changes), the entry as value, the popup list as the one child. Press
// opens the list, as a mouse press does; setting the value picks the entry at that position,
// the call a pick in the popup makes.

#include <QAbstractItemView>
#include <QAccessibleValueInterface>
#include <QComboBox>

#include "sheet/accessible_names.h"
#include "toolkit/combo_box.h"
#include "toolkit/file_lists.h"
#include "toolkit/q_string.h"
#include "view/accessibility/accessible_interfaces.h"
#include "view/accessibility/spoken_tip.h"
#include "view/controls/popup_hooks.h"
#include "view/controls/translated.h"

namespace varneth::view {

namespace {

using toolkit::Control;

int ListIndexOf(const Control& control) {
  if (control.GetKind() == toolkit::Kind::DriveList) {
    return static_cast<const toolkit::DriveList&>(control).ListIndex();
  }
  return static_cast<const toolkit::ComboBox&>(control).ListIndex();
}

void Pick(Control& control, int position) {
  if (control.GetKind() == toolkit::Kind::DriveList) {
    static_cast<toolkit::DriveList&>(control).SetListIndex(position);
  } else {
    static_cast<toolkit::ComboBox&>(control).SetListIndex(position);
  }
}

class DropDownInterface final : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit DropDownInterface(QWidget* widget) : QAccessibleWidget(widget, QAccessible::ComboBox) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text t) const override {
    const Control* control = BoundControl(*widget());
    if (t == QAccessible::Name && control != nullptr) {
      const QString label = Translated(sheet::AccessibleName(*BoundRegistry(*widget()), *control));
      const QString entry = Combo().currentText();
      return WithSpokenTip(*widget(), entry.isEmpty() ? label : label + QLatin1Char(' ') + entry);
    }
    if (t == QAccessible::Value) return Combo().currentText();
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = WantedPopup(Combo()).isVisible();
    return state;
  }

  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(&WantedPopup(Combo())) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && child->object() == &WantedPopup(Combo()) ? 0 : -1;
  }

  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction()) {
      Combo().showPopup();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

  QVariant currentValue() const override {
    const Control* control = BoundControl(*widget());
    return control != nullptr ? ListIndexOf(*control) : Combo().currentIndex();
  }
  void setCurrentValue(const QVariant& value) override {
    if (Control* control = BoundControl(*widget())) Pick(*control, value.toInt());
  }
  QVariant maximumValue() const override { return Combo().count() - 1; }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }

 private:
  QComboBox& Combo() const { return *static_cast<QComboBox*>(widget()); }
};

}  // namespace

QAccessibleInterface* NewDropDownInterface(QWidget* widget) {
  return new DropDownInterface(widget);
}

}  // namespace varneth::view
