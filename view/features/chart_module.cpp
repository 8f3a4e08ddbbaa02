// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/features/chart_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include "view/controls/warning_box.h"

namespace varneth::view {

QString ChartModulePath() {
  const QString here = QCoreApplication::applicationDirPath();
  const QString installed =
      QDir::cleanPath(here + QStringLiteral("/" VARNETH_INSTALLED_CHART_MODULE));
  if (QFileInfo::exists(installed)) return installed;
  // A program of the build stands one (apps/) or two (tests/view/) folders below view/.
  for (const QString& up : {QStringLiteral("/../view/"), QStringLiteral("/../../view/")}) {
    const QString built = QDir::cleanPath(here + up + QStringLiteral(VARNETH_CHART_MODULE_NAME));
    if (QFileInfo::exists(built)) return built;
  }
  return installed;  // its failure to load names the place it belongs
}

ChartOpener LoadChartOpener(const QString& path, QString& error) {
  QLibrary module(path);  // never unloaded: the window and its connections live on
  if (!module.load()) {
    error = module.errorString();
    return nullptr;
  }
  auto* open = reinterpret_cast<ChartOpener>(module.resolve("VarnethOpenChart"));
  // Qt says only "Unknown error" of a symbol that is not there.
  if (open == nullptr) error = module.fileName() + QStringLiteral(": no VarnethOpenChart in it");
  return open;
}

std::string ChartModuleFailedMessage(const std::string& reason) {
  return "グラフのウィンドウを開けません (「" + reason + "」)。";
}

void OpenChartFromModule(QWidget& owner, sheet::Form1& form, QSettings& settings, ChartTab tab,
                         int column) {
  static ChartOpener open = nullptr;
  if (open == nullptr) {
    QString error;
    open = LoadChartOpener(ChartModulePath(), error);
    if (open == nullptr) {
      ShowWarning(&owner, ChartModuleFailedMessage(error.toStdString()));
      return;
    }
  }
  open(owner, form, settings, tab, column);
}

}  // namespace varneth::view
