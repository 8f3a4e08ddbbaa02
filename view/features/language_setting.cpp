// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/features/language_setting.h"

#include <QActionGroup>
#include <QLocale>
#include <QMenu>
#include <QSettings>

#include "cli/language.h"
#include "view/controls/translated.h"

namespace varneth::view {

namespace {

// Shared by WindowLanguage, which reads it at startup, and the menu, which writes or removes it.
const QString kLanguageKey = QStringLiteral("window/language");

struct Choice {
  const char* caption;   // "English" in English, as a language menu offers it
  const char* language;  // empty: the system's
};
constexpr Choice kChoices[] = {
    {"システムの言語", ""}, {"日本語", cli::kJapanese}, {"English", cli::kEnglish}};

}  // namespace

QString WindowLanguage(const QSettings& settings) {
  const QString set = settings.value(kLanguageKey).toString();
  // Only the two known values count. Anything else stored under the key is ignored, and the
  // system's languages decide.
  if (set == QLatin1String(cli::kJapanese) || set == QLatin1String(cli::kEnglish)) return set;
  return cli::SpokenLanguage(QLocale::system().uiLanguages(), QLatin1String(cli::kJapanese));
}

QMenu* MakeLanguageMenu(QWidget& parent, QSettings& settings) {
  auto* menu = new QMenu(Translated("言語 (次回の起動から)"), &parent);
  // An action group is exclusive by default, so picking one language unchecks the other two.
  auto* group = new QActionGroup(menu);
  const QString set = settings.value(kLanguageKey).toString();
  for (const Choice& choice : kChoices) {
    QAction* action = menu->addAction(Translated(choice.caption));
    action->setCheckable(true);
    action->setChecked(set == QLatin1String(choice.language));
    group->addAction(action);
    const QString language = QLatin1String(choice.language);
    // The language is copied into the slot, while the settings are held by reference. With the
    // menu as context, the connection ends when the menu is destroyed.
    QObject::connect(action, &QAction::triggered, menu, [&settings, language] {
      if (language.isEmpty()) {
        // Without the key, WindowLanguage falls through to the system's languages again at each
        // start.
        settings.remove(kLanguageKey);
      } else {
        settings.setValue(kLanguageKey, language);
      }
    });
  }
  return menu;
}

}  // namespace varneth::view
