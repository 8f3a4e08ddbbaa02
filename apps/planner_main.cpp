// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "apps/planner_main.h"

#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <system_error>

#include <QApplication>
#include <QByteArray>
#include <QCommandLineParser>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include "apps/large_blocks.h"
#include "apps/window_icon.h"
#include "cli/command_line.h"
#include "cli/language.h"
#include "cli/start_folder.h"
#include "fileio/interrupted_saves.h"
#include "sheet/form1.h"
#include "sheet/last_session.h"
#include "sheet/open_file.h"
#include "view/controls/form_view.h"
#include "view/controls/window_look.h"
#include "view/features/column_tools.h"
#include "view/features/file_drop.h"
#include "view/features/language_setting.h"

namespace varneth::apps {

namespace {

// The working folder of the last session.
const QString kLastFolderKey = QStringLiteral("folders/last");

// The working folder holds the character files and the default memo file. A file named
// moves the window to its own folder later; without one, a start from the desktop menu (in
// the home folder) goes where the user worked last.
std::string WorkingFolder(const QSettings& settings, bool fileNamed) {
  std::error_code error;
  const std::string current = std::filesystem::current_path(error).string();
  if (fileNamed) return current;
  const std::string folder = cli::StartFolder(
      {.current = current,
       .home = QDir::homePath().toStdString(),
       .remembered = settings.value(kLastFolderKey).toByteArray().toStdString(),
       .documents =
           QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString()});
  // Relative names then mean the same folder as the window's.
  std::filesystem::current_path(folder, error);
  return folder;
}

}  // namespace

int RunPlanner(int argc, char** argv, const Program& program) {
  MapLargeBlocksApart();
  QCommandLineParser parser;
  {
    const cli::CommandLineApplication reading(program.name);
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Plans status points and compares three character builds side by side."));
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QCoreApplication::translate(
            "CommandLine",
            "A character file (.ary) to load; its folder becomes the working folder."),
        QStringLiteral("[file]"));
    if (const auto answered = cli::Parse(parser, program.name, argc, argv, 1)) return *answered;
  }

  // The working folder needs no application: its read starts at once, beside Qt's own start,
  // which it would otherwise follow. A save cut short last time is finished or cleared away
  // before File1 lists the folder; that read is the one File1, Dir1 and File2 show.
  QSettings settings(QStringLiteral("Varneth"), QStringLiteral("Varneth"));
  const QStringList files = parser.positionalArguments();
  const std::string folder = WorkingFolder(settings, !files.isEmpty());
  // Where no thread can be had, the read runs when the form needs it, as it did before.
  std::future<std::shared_ptr<const fileio::FolderNames>> workingNames = std::async(
      std::launch::async | std::launch::deferred, fileio::FinishInterruptedSaves, folder);

  // The arguments are read: Qt is not to take a file's name for one of its own options.
  int qtArgc = argc > 0 ? 1 : 0;
  QApplication app(qtArgc, argv);
  // Matches the window to its desktop entry (icon, name) under any window system.
  QGuiApplication::setDesktopFileName(QString::fromUtf8(program.applicationId));
  // The window's own icon, at every size the program carries, whether installed or not.
  QApplication::setWindowIcon(WindowIcon());
  view::InstallWindowLook();
  cli::InstallTranslations(view::WindowLanguage(settings));
  sheet::Form1 form(program.edition, folder, workingNames.get());
  form.Load();
  view::FormView window(form.Controls(), form.window);
  view::AcceptCharacterFileDrops(window, form);
  view::InstallColumnTools(window, form, settings);
  window.show();
  // Without a window manager (a bare X server) a new window is never activated by itself.
  window.activateWindow();
  if (!files.isEmpty()) {
    sheet::OpenCharacterFile(form, cli::ArgumentBytes(argc, argv, files.front()));
    form.history.Start();  // the file opened is where the session's undo begins
  }
  // Closing the window ends the program: it is the only window, and nothing is asked. The
  // columns are kept for "前回の終了時に戻す"; nothing brings them back unasked.
  const int status = QApplication::exec();
  sheet::KeepLastSession(form, sheet::LastSessionPath());
  // As bytes: a folder's name need not be UTF-8.
  settings.setValue(kLastFolderKey, QByteArray::fromStdString(form.workingFolder));
  return status;
}

}  // namespace varneth::apps
