// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A painted label for assistive tools: static text inside the window or frame it stands on,
// named as the form names it; its description is what it shows (a job bonus "+10", a
// heading's own caption).

#include <QAccessibleObject>

#include "sheet/accessible_names.h"
#include "toolkit/q_string.h"
#include "view/accessibility/accessible_interfaces.h"
#include "view/controls/painted_labels.h"
#include "view/controls/translated.h"

namespace varneth::view {

namespace {

class LabelInterface final : public QAccessibleObject {
 public:
  explicit LabelInterface(PaintedLabel& label) : QAccessibleObject(&label), label_(label) {}

  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(&label_.Surface());
  }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QAccessible::Role role() const override { return QAccessible::StaticText; }

  QString text(QAccessible::Text t) const override {
    const toolkit::Label& control = label_.Look().Label();
    if (t == QAccessible::Name) {
      return Translated(sheet::AccessibleName(*BoundRegistry(label_.Surface()), control));
    }
    if (t == QAccessible::Description) return Translated(control.Caption());
    return {};
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    // Beyond the window's edges in a smaller layout, a label is not shown either.
    state.invisible = !label_.Surface().isVisible() ||
                      !label_.Surface().rect().intersects(label_.Look().Geometry());
    state.disabled = !label_.Surface().isEnabled();
    return state;
  }

  QRect rect() const override {
    const QRect own = label_.Look().Geometry();
    return {label_.Surface().mapToGlobal(own.topLeft()), own.size()};
  }

 private:
  PaintedLabel& label_;
};

}  // namespace

QAccessibleInterface* NewLabelInterface(PaintedLabel& label) { return new LabelInterface(label); }

}  // namespace varneth::view
