// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// varneth-script: drives a headless planner from lines on standard input.
//   varneth-script [--compact] < script

#include <iostream>
#include <string>

#include <QCommandLineParser>
#include <QDir>

#include "cli/command_line.h"
#include "cli/language.h"
#include "fileio/interrupted_saves.h"
#include "sheet/form1.h"
#include "tools/varneth-script/driver.h"

int main(int argc, char** argv) {
  using varneth::sheet::Edition;
  QCommandLineParser parser;
  const QString compact = QStringLiteral("compact");
  {
    // Only the command line speaks the user's language; what the driver prints never does.
    const varneth::cli::CommandLineApplication reading("varneth-script");
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Runs the lines of standard input against a planner without a window."));
    parser.addOption(QCommandLineOption(
        compact,
        QCoreApplication::translate("CommandLine", "The compact edition, without the memo pad.")));
    if (const auto answered = varneth::cli::Parse(parser, "varneth-script", argc, argv, 0)) {
      return *answered;
    }
  }
  const Edition edition = parser.isSet(compact) ? Edition::Compact : Edition::Full;
  std::ios::sync_with_stdio(false);
  // A start as the planner's: a save cut short last time is finished or cleared away first.
  const std::string workingFolder = QDir::currentPath().toStdString();
  varneth::sheet::Form1 form(edition, workingFolder,
                             varneth::fileio::FinishInterruptedSaves(workingFolder));
  varneth::script::Driver driver(form, std::cout);
  form.Load();
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (auto error = driver.Run(line)) {
      std::cout.flush();
      std::cerr << "error: " << error->reason << '\n';
      return 2;
    }
  }
  return 0;
}
