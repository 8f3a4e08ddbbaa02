// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two languages the programs speak, Japanese and English, and the translations that put
// the program's and Qt's own words into the one the user reads. The window's own language is
// Japanese; the command line's is English, as a terminal's tools are, and is put into
// Japanese for a Japanese user.

#include <string>
#include <string_view>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace varneth::cli {

inline constexpr const char* kJapanese = "ja";
inline constexpr const char* kEnglish = "en";

// The first of the user's languages (QLocale's UI languages, "en-US", "ja") that the programs
// speak; `fallback` when none is.
QString SpokenLanguage(const QStringList& uiLanguages, const QString& fallback);

// Installs into the running application the program's and Qt's translations into the
// language, those of them that exist; the translators belong to the application.
void InstallTranslations(const QString& language);

// An application object for reading the command line, which happens before the window's
// application exists, with the user's language installed; the help names the program by
// its name, not by the path it was started with.
class CommandLineApplication {
 public:
  explicit CommandLineApplication(std::string_view program);

 private:
  std::string name_;
  int argc_ = 1;
  char* argv_[2];
  QCoreApplication app_;
};

}  // namespace varneth::cli
