#include "apps/planner_main.h"

#include <QApplication>
#include <QDir>

#include "sheet/form1.h"
#include "toolkit/qt/form_view.h"
#include "toolkit/qt/window_look.h"

namespace varneth::apps {

int RunPlanner(int argc, char** argv, sheet::Edition edition) {
  QApplication app(argc, argv);
  view::InstallWindowLook();
  // The working folder holds the character files and the default memo file.
  sheet::Form1 form(edition, QDir::currentPath().toStdString());
  form.Load();
  view::FormView window(form.Controls(), form.window);
  window.show();
  // Without a window manager (a bare X server) a new window is never activated by itself.
  window.activateWindow();
  // Closing the window ends the program: it is the only window, and nothing is asked.
  return QApplication::exec();
}

}  // namespace varneth::apps
