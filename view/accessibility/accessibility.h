// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window for assistive tools (a screen reader over AT-SPI, say). Every widget is named as
// the form names its control; the window is a frame; check boxes, option buttons, buttons,
// the clickable labels and the drop-down lists get interfaces of their own whose actions
// (toggle, press, set value) are the control's user actions, the calls the mouse and the
// keyboard make on the widget, so that an action runs the form's event rules. Option buttons
// are radio buttons inside a grouping, their frame; their extents and those of check boxes
// are the whole rectangle a click reaches. Text boxes, the memo and the file and folder lists
// keep Qt's interfaces: their edits and selections reach the widget, which passes them on as
// it passes on typing and clicks.

#include <functional>

#include <QWidget>

#include "toolkit/control.h"
#include "toolkit/registry.h"

namespace varneth::view {

// Called before the window's widgets are made: Qt describes a widget as soon as it shows
// something, so the view's interfaces must be in place first. They find a widget's control
// through the window's view (FormView::ControlOf).
void PrepareForAssistiveTools();
// Called once the widgets exist; widgetOf gives the widget of a control. Names the widgets
// that keep Qt's interfaces, and the popups of the lists.
void ExposeToAssistiveTools(const toolkit::Registry& controls,
                            const std::function<QWidget*(const toolkit::Control&)>& widgetOf);

}  // namespace varneth::view
