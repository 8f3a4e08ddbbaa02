// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one place that composes the tooltip of a field or label from what the view knows, so
// that each reason for it keeps the others' (why the field stops its column, the whole text
// where the box draws it fitted). What a click or a pick would change is sheet::WhatIfTip's.

#include <QString>

namespace varneth::view {

// What the tooltip of a field that stops its column says first, translated; a screen reader
// hears it in the field's name.
QString StopsColumnWords();

// The text a field or label holds, how it is drawn, and whether it stops its column.
QString ControlToolTip(const QString& wholeText, bool drawnFitted, bool stopsColumn);

}  // namespace varneth::view
