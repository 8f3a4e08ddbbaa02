// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How the whole window looks, application-wide. Controls with a font entry name the
// fixed-pitch Japanese Gothic face of the classic window; the view draws it (and its
// proportional sibling) in the installed Gothic face that stands in for it, so the faces keep
// their names in the model. Every other control uses the application's default font, a
// proportional Japanese Gothic. The style keeps the platform's look with the classic window's
// small check box and option button indicators, which the narrow captions ("0%" in 33 pixels)
// need; each distinct indicator is drawn once and its picture reused.

#include <QFont>

#include "toolkit/control.h"

namespace varneth::view {

// Installs the default font and the style; call once after the QApplication exists.
void InstallWindowLook();

// The font of a control with a font entry; one shared font object per face and size.
const QFont& ControlFont(const toolkit::Font& font);

}  // namespace varneth::view
