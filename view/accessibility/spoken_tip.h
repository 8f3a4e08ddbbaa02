// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A tip the keyboard asks for (F1's what-if, the last action's changes), shown below the
// focused widget and said by a screen reader. Qt 6.4 has no announcement event, and Orca 43
// leaves a changed description unsaid: while the tip shows, it is the widget's accessible
// description and follows its name, whose change a screen reader speaks for the focused
// control. The widget's own name and description come back with the next key or click. While
// a screen reader listens, the tip also opens as a box that it reads as it opens.

#include <QString>

class QWidget;

namespace varneth::view {

void ShowSpokenTip(QWidget& widget, const QString& text);

// The name an interface of the view gives the widget: its own, and the tip it speaks now.
QString WithSpokenTip(const QWidget& widget, const QString& name);

}  // namespace varneth::view
