// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The whole of a program's start: the command line, then the application, the window's
// look, Form1 of the edition in the process's current folder, its Load event, the window on
// top of it, and the character file the command line names.

#include "sheet/edition.h"

namespace varneth::apps {

struct Program {
  const char* name;           // as typed on the command line
  const char* applicationId;  // the desktop entry's name without ".desktop"
  sheet::Edition edition;
};

int RunPlanner(int argc, char** argv, const Program& program);

}  // namespace varneth::apps
