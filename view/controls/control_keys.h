// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Keys for a control that takes them (Control::onKey): a key pressed in its widget goes to the
// control first, as the character it types or its name, and what the control takes goes no
// further. Keys it leaves (Tab, Space, Ctrl+C) reach the widget as before.

#include <QWidget>

#include "toolkit/control.h"

namespace varneth::view {

void ForwardKeys(QWidget& widget, const toolkit::Control& control);

}  // namespace varneth::view
