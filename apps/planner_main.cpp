#include "apps/planner_main.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QSettings>
#include <QStringList>

#include "cli/command_line.h"
#include "sheet/form1.h"
#include "sheet/open_file.h"
#include "toolkit/qt/column_tools.h"
#include "toolkit/qt/file_drop.h"
#include "toolkit/qt/form_view.h"
#include "toolkit/qt/window_look.h"

namespace varneth::apps {

int RunPlanner(int argc, char** argv, const Program& program) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Plans status points and compares three character builds side by side."));
  parser.addPositionalArgument(
      QStringLiteral("file"),
      QStringLiteral("A character file (.ary) to load; its folder becomes the working folder."),
      QStringLiteral("[file]"));
  if (const auto answered = cli::Parse(parser, program.name, argc, argv, 1)) return *answered;

  // The arguments are read: Qt is not to take a file's name for one of its own options.
  int qtArgc = argc > 0 ? 1 : 0;
  QApplication app(qtArgc, argv);
  // Matches the window to its desktop entry (icon, name) under any window system.
  QGuiApplication::setDesktopFileName(QString::fromUtf8(program.applicationId));
  // The window's own icon, at every size the program carries, whether installed or not.
  QIcon icon;
  for (const QFileInfo& size : QDir(QStringLiteral(":/window-icon")).entryInfoList())
    icon.addFile(size.filePath());
  QApplication::setWindowIcon(icon);
  view::InstallWindowLook();
  // The working folder holds the character files and the default memo file.
  sheet::Form1 form(program.edition, QDir::currentPath().toStdString());
  form.Load();
  view::FormView window(form.Controls(), form.window);
  view::AcceptCharacterFileDrops(window, form);
  QSettings settings(QStringLiteral("Varneth"), QStringLiteral("Varneth"));
  view::InstallColumnTools(window, form, settings);
  window.show();
  // Without a window manager (a bare X server) a new window is never activated by itself.
  window.activateWindow();
  const QStringList files = parser.positionalArguments();
  if (!files.isEmpty()) sheet::OpenCharacterFile(form, files.front().toStdString());
  // Closing the window ends the program: it is the only window, and nothing is asked.
  return QApplication::exec();
}

}  // namespace varneth::apps
