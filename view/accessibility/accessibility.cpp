// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/accessibility/accessibility.h"

#include <mutex>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>

#include "sheet/accessible_names.h"
#include "toolkit/q_string.h"
#include "view/accessibility/accessible_interfaces.h"
#include "view/controls/form_view.h"
#include "view/controls/painted_labels.h"
#include "view/controls/popup_hooks.h"
#include "view/controls/tool_tip.h"
#include "view/controls/translated.h"

namespace varneth::view {

namespace {

using toolkit::Control;

// The widget classes the view makes for controls and describes itself; line edits, the memo
// and the file and folder lists keep Qt's interfaces, which speak the accessible name and hand
// their edits to the widget.
enum class Describer { Qt, Control, DropDown };

Describer DescriberOf(const QString& className) {
  for (const char* own : {"QPushButton", "QCheckBox", "QRadioButton", "QGroupBox"}) {
    if (className == QLatin1StringView(own)) return Describer::Control;
  }
  if (className == QLatin1StringView("QComboBox")) return Describer::DropDown;
  return Describer::Qt;
}

QAccessibleInterface* InterfaceFor(const QString& className, QObject* object) {
  if (auto* painted = dynamic_cast<PaintedLabel*>(object)) return NewLabelInterface(*painted);
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr || BoundRegistry(*widget) == nullptr) return nullptr;
  if (widget->isWindow()) return NewWindowInterface(widget);
  switch (DescriberOf(className)) {
    case Describer::Control: return NewControlInterface(widget);
    case Describer::DropDown: return NewDropDownInterface(widget);
    case Describer::Qt: break;
  }
  // A plain widget is described only once bound: a line, a borderless frame or a Title label,
  // not the inner parts of a list.
  return className == QLatin1StringView("QWidget") && BoundControl(*widget) != nullptr
             ? NewControlInterface(widget)
             : nullptr;
}

// The name of a widget that keeps Qt's interface. A field that stops its column says so after
// its name: Qt 6.4 gives assistive tools no invalid-entry state (its State has no such flag and
// its AT-SPI bridge sends none), and Orca 43 says no description of a text field.
QString QtWidgetName(const toolkit::Registry& controls, const Control& control) {
  const QString name = Translated(sheet::AccessibleName(controls, control));
  return control.Flagged() ? name + QLatin1Char(' ') + StopsColumnWords() : name;
}

// A field's tooltip changes whenever the form flags it or takes the flag away: its name follows.
class NameFollowsFlag final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ToolTipChange) {
      auto& widget = static_cast<QWidget&>(*watched);
      if (const Control* control = BoundControl(widget)) {
        widget.setAccessibleName(QtWidgetName(*BoundRegistry(widget), *control));
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

bool KeepsQtInterface(const QWidget& widget) {
  const QLatin1StringView className(widget.metaObject()->className());
  return DescriberOf(className) == Describer::Qt && className != QLatin1StringView("QWidget");
}

}  // namespace

// The view of the window knows which control each of its widgets shows: the widgets need no
// binding of their own.
toolkit::Control* BoundControl(const QWidget& widget) {
  const auto* view = dynamic_cast<const FormView*>(widget.window());
  return view != nullptr ? view->ControlOf(widget) : nullptr;
}

const toolkit::Registry* BoundRegistry(const QWidget& widget) {
  const auto* view = dynamic_cast<const FormView*>(widget.window());
  return view != nullptr ? &view->Controls() : nullptr;
}

void PrepareForAssistiveTools() {
  static std::once_flag installed;
  std::call_once(installed, [] { QAccessible::installFactory(&InterfaceFor); });
}

void ExposeToAssistiveTools(const toolkit::Registry& controls,
                            const std::function<QWidget*(const Control&)>& widgetOf) {
  for (Control* control : controls.All()) {
    QWidget* widget = widgetOf(*control);
    if (widget == nullptr) continue;
    // The view's own interfaces ask the form each time: a label's name follows its caption.
    if (KeepsQtInterface(*widget)) {
      widget->setAccessibleName(QtWidgetName(controls, *control));
      if (control->GetKind() == toolkit::Kind::TextBox) {
        static NameFollowsFlag* const follower = new NameFollowsFlag(qApp);
        widget->installEventFilter(follower);
      }
    } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
      // The popup list of a drop-down list, after the list: "列1 職業 一覧".
      const QString name = Translated(sheet::AccessibleName(controls, *control) + " 一覧");
      WhenPopupWanted(*list, [name](QAbstractItemView& popup) { popup.setAccessibleName(name); });
    }
  }
}

}  // namespace varneth::view
