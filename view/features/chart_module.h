// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The chart window's code, with Qt Charts and the OpenGL libraries that come with it, is a
// module of its own that the programs load when the chart first opens: loaded at every start,
// those libraries took 1.2 MB of resident memory and their linking 5 million instructions,
// for a window most sessions never open.

#include <string>

#include <QString>

#include "view/features/chart_commands.h"

namespace varneth::view {

// Where the module is: beside the installed program, else in the build tree that made it.
QString ChartModulePath();

// The module's opener, loaded from `path` and kept loaded; null where it cannot be loaded,
// with the reason in `error`.
ChartOpener LoadChartOpener(const QString& path, QString& error);

// What the user is told when the module does not load, and why.
std::string ChartModuleFailedMessage(const std::string& reason);

// The opener the programs use: loads the module at the first call; where it cannot be loaded,
// tells the user why and opens nothing (the builds are as they were).
void OpenChartFromModule(QWidget& owner, sheet::Form1& form, QSettings& settings, ChartTab tab,
                         int column);

}  // namespace varneth::view
