// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The interfaces the view gives its widgets for assistive tools, beside Qt's own. Each finds
// its control when asked (a widget is described before the view has bound it to its
// control), names it as the form does and sends its actions to the control's user actions.

#include <QAccessibleWidget>

#include "toolkit/control.h"
#include "toolkit/registry.h"

namespace varneth::view {

class PaintedLabel;

// The control a widget shows and the registry of its window; null until the view binds them.
toolkit::Control* BoundControl(const QWidget& widget);
const toolkit::Registry* BoundRegistry(const QWidget& widget);

// The window: a frame, whose point lookup finds the child a click there reaches.
QAccessibleInterface* NewWindowInterface(QWidget* window);
// Check boxes, option buttons, command buttons, the labels that take clicks, frames and lines.
QAccessibleInterface* NewControlInterface(QWidget* widget);
// A painted label: static text, named as the form names it, what it shows as description.
QAccessibleInterface* NewLabelInterface(PaintedLabel& label);
// Drop-down lists: the name of their label, the entry as value, a value to set.
QAccessibleInterface* NewDropDownInterface(QWidget* widget);

}  // namespace varneth::view
