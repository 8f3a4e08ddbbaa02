// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which language a program speaks: the first of the user's languages that it speaks, in any
// region; else its own.

#include "cli/language.h"

#include <gtest/gtest.h>

namespace varneth::cli {
namespace VARNETH_UNITY_ID {

struct Case {
  QStringList ui;
  const char* fallback;
  const char* spoken;
};

TEST(SpokenLanguage, IsTheFirstOfTheUsersLanguagesThatTheProgramsSpeak) {
  const Case cases[] = {
      {{QStringLiteral("en-US")}, kJapanese, kEnglish},
      {{QStringLiteral("ja-JP")}, kEnglish, kJapanese},
      {{QStringLiteral("ja")}, kEnglish, kJapanese},
      {{QStringLiteral("de-DE"), QStringLiteral("en-GB"), QStringLiteral("ja")},
       kJapanese,
       kEnglish},
      {{QStringLiteral("fr-FR")}, kJapanese, kJapanese},
      {{QStringLiteral("C")}, kEnglish, kEnglish},
      {{}, kJapanese, kJapanese},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SpokenLanguage(c.ui, QLatin1String(c.fallback)), QLatin1String(c.spoken))
        << c.ui.join(QLatin1Char(',')).toStdString();
  }
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::cli
