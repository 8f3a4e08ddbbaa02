// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The width a text takes at a font, in whole pixels (its advance rounded up), measured once
// per text and font: the three columns repeat their captions and figures, and every
// measurement shapes the text again.

#include <QFont>
#include <QString>

namespace varneth::view {

int TextWidth(const QString& text, const QFont& font);

}  // namespace varneth::view
