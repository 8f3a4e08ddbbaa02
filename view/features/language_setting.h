// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window's language as the player sets it in the column menu ("言語"): the system's (the
// locale's UI languages), Japanese or English, remembered in the settings. Qt's translations
// are installed once, as the program starts, so a new choice holds from the next start.

#include <QString>

class QMenu;
class QSettings;
class QWidget;

namespace varneth::view {

// The language the window speaks: the one set, else the first of the user's languages that
// the window speaks, else Japanese.
QString WindowLanguage(const QSettings& settings);

// The menu of the three choices, the one set checked; a choice is written to the settings.
// `settings` must outlive the menu.
QMenu* MakeLanguageMenu(QWidget& parent, QSettings& settings);

}  // namespace varneth::view
