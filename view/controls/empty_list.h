// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An empty list with the focus shows that it has it: a list with no entry draws no current
// entry, so the keyboard player at the list would see nothing. It draws the style's focus
// frame inside its viewport and says that it is empty.

#include <QString>

class QAbstractItemView;

namespace varneth::view {

inline const QString kEmptyListText = QStringLiteral("ファイルなし");

// Over the viewport of the list, after its own painting; nothing unless it is empty and has
// the focus.
void DrawEmptyListFocus(QAbstractItemView& list, const QString& text);

}  // namespace varneth::view
