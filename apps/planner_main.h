#pragma once
// The whole of a program's start: the application, the window's look, Form1 of the edition
// in the process's current folder, its Load event, then the window on top of it.

#include "sheet/edition.h"

namespace varneth::apps {

int RunPlanner(int argc, char** argv, sheet::Edition edition);

}  // namespace varneth::apps
