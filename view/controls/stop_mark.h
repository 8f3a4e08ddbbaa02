// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The mark of a field or caption whose text stops its column (the form flags it): a red frame
// over the control while the column cannot be computed. The tooltip says what is wanted
// (tool_tip.h).

#include <QPainter>
#include <QRect>

namespace varneth::view {

// Over the control's rectangle, in the painter's coordinates.
void DrawStopMark(QPainter& painter, const QRect& control);

}  // namespace varneth::view
