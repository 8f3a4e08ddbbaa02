// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/controls/painted_labels.h"

#include <QAccessible>
#include <QPainter>
#include <QToolTip>

namespace varneth::view {

// Draws, finds and explains labels that have no widget of their own. The surface's child list is
// the one record of them, so painting, hit tests and tooltips each read it afresh. A label's
// change asks the surface for a repaint, and the drawing waits for its next paint event.
PaintedLabel::PaintedLabel(toolkit::Label& label, QWidget& surface)
    : QObject(&surface), surface_(surface), look_(label, surface) {
  label.SetObserver([this] { Changed(); });
}

void PaintedLabel::Changed() {
  look_.Changed();
  surface_.update(look_.Geometry());
  // What the label shows is its description for assistive tools; its name stays.
  QAccessibleEvent event(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

std::vector<PaintedLabel*> PaintedLabelsOn(const QWidget& surface) {
  std::vector<PaintedLabel*> labels;
  for (QObject* child : surface.children()) {
    // The class has no Q_OBJECT macro, so qobject_cast could not pick it out.
    if (auto* label = dynamic_cast<PaintedLabel*>(child)) labels.push_back(label);
  }
  return labels;
}

PaintedLabel* PaintedLabelAt(const QWidget& surface, const QPoint& at) {
  // The labels lie under every widget.
  if (surface.childAt(at) != nullptr) return nullptr;
  const std::vector<PaintedLabel*> labels = PaintedLabelsOn(surface);
  // Searched backwards because painting runs forwards: where two labels overlap, the later one is
  // drawn on top and must be found first.
  for (auto it = labels.rbegin(); it != labels.rend(); ++it) {
    if ((*it)->Look().Geometry().contains(at)) return *it;
  }
  return nullptr;
}

void PaintLabels(QWidget& surface, const QPaintEvent& event) {
  QPainter painter(&surface);
  for (const PaintedLabel* label : PaintedLabelsOn(surface)) {
    const QRect at = label->Look().Geometry();
    if (event.region().intersects(at)) label->Look().Paint(painter, at);
  }
}

bool ShowLabelToolTip(QWidget& surface, const QHelpEvent& event) {
  const PaintedLabel* label = PaintedLabelAt(surface, event.pos());
  const QString tip = label != nullptr ? label->Look().ToolTip() : QString();
  // No label also gives an empty tip, so past this line the label is not null.
  if (tip.isEmpty()) return false;
  // The rectangle makes Qt hide the tip once the pointer leaves the label, though it stays on the
  // same widget.
  QToolTip::showText(event.globalPos(), tip, &surface, label->Look().Geometry());
  return true;
}

}  // namespace varneth::view
