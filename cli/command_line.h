// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The command line of every program: --help, --version, then the program's own options and
// arguments. It is read before the window's application object exists (under a
// CommandLineApplication, in the user's language), so that these answers need no display and
// a refused line starts no window.

#include <optional>
#include <string>
#include <string_view>

#include <QCommandLineParser>

namespace varneth::cli {

// The project's version, set once by the build.
std::string_view Version();

// Names the program, adds --help and --version to the options the parser already has and
// parses the arguments. --help and --version are answered on standard output, a refused line
// (an unknown option, more than maxArguments arguments) with one line on standard error.
// Returns the exit status when the line has been answered (0, or 2 for a refused line), and
// nothing when the program is to go on and read the parser.
std::optional<int> Parse(QCommandLineParser& parser, std::string_view program, int argc,
                         char** argv, qsizetype maxArguments);

// The bytes of the argument that the parser read as `argument`: a file's name need not be
// UTF-8, and the parser's text has lost what is not.
std::string ArgumentBytes(int argc, char** argv, const QString& argument);

}  // namespace varneth::cli
