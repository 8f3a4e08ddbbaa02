// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/language.h"

#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace varneth::cli {

namespace {

// Beside the installed program, else in the build tree that made it, where a program stands
// one or two folders below the build's translations/ (no build path is written into the
// program, so that two builds of one commit are the same byte for byte).
QString ProgramTranslations() {
  const QString here = QCoreApplication::applicationDirPath();
  const QDir installed(QDir::cleanPath(here + QStringLiteral("/" VARNETH_INSTALLED_TRANSLATIONS)));
  if (installed.exists()) return installed.path();
  for (const QString& up :
       {QStringLiteral("/../translations"), QStringLiteral("/../../translations")}) {
    const QDir built(QDir::cleanPath(here + up));
    if (built.exists(QStringLiteral("varneth_en.qm"))) return built.path();
  }
  return {};
}

void Install(const QString& name, const QString& folder) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(name, folder)) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace

QString SpokenLanguage(const QStringList& uiLanguages, const QString& fallback) {
  for (const QString& language : uiLanguages) {
    const QString code = language.section(QLatin1Char('-'), 0, 0).toLower();
    if (code == QLatin1String(kJapanese) || code == QLatin1String(kEnglish)) return code;
  }
  return fallback;
}

void InstallTranslations(const QString& language) {
  Install(QStringLiteral("varneth_") + language, ProgramTranslations());
  Install(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

CommandLineApplication::CommandLineApplication(std::string_view program)
    : name_(program), argv_{name_.data(), nullptr}, app_(argc_, argv_) {
  InstallTranslations(SpokenLanguage(QLocale::system().uiLanguages(), QLatin1String(kEnglish)));
}

}  // namespace varneth::cli
