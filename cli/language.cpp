#include "cli/language.h"

#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace varneth::cli {

namespace {

// Beside the installed program, else in the build that made it.
QString ProgramTranslations() {
  const QDir installed(QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                       QStringLiteral("/" VARNETH_INSTALLED_TRANSLATIONS)));
  return installed.exists() ? installed.path() : QStringLiteral(VARNETH_BUILD_TRANSLATIONS);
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
