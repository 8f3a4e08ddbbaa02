// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Labels that take no click are drawn by the window or frame they stand on, not by a widget
// each: the window holds well over a hundred of them, and a widget apiece cost start-up time
// and memory. What the user meets is as before: the picture (under every widget, in the order
// the labels were made), the tooltip of a fitted or marked label where no widget covers it,
// and for assistive tools an object per label, named as the form names it.

#include <vector>

#include <QHelpEvent>
#include <QObject>
#include <QPaintEvent>
#include <QWidget>

#include "toolkit/simple_controls.h"
#include "view/controls/label_look.h"

namespace varneth::view {

// A QObject so that the surface owns it and assistive tools find it (accessibility.h).
class PaintedLabel final : public QObject {
 public:
  PaintedLabel(toolkit::Label& label, QWidget& surface);

  const LabelLook& Look() const { return look_; }
  QWidget& Surface() const { return surface_; }

 private:
  void Changed();

  QWidget& surface_;
  LabelLook look_;
};

// The labels standing on the surface, in the order they were made (the lowest first).
std::vector<PaintedLabel*> PaintedLabelsOn(const QWidget& surface);

// The topmost label at the point of the surface where no widget is; nullptr if none.
PaintedLabel* PaintedLabelAt(const QWidget& surface, const QPoint& at);

// The surface's share of its paintEvent, after its own painting.
void PaintLabels(QWidget& surface, const QPaintEvent& event);

// The surface's share of a tooltip request: shows the tooltip of the label under the
// pointer; false when no label there has one.
bool ShowLabelToolTip(QWidget& surface, const QHelpEvent& event);

}  // namespace varneth::view
