// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/command_line.h"

#include <iostream>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace varneth::cli {

namespace {

// Handles what the command lines of all the programs share. Parse adds its two options to the
// caller's parser, reads the arguments and either answers them with an exit status or returns
// nothing, which tells the program to go on. Refuse writes the one-line error. ArgumentBytes goes
// back to argv for the bytes behind an argument that was parsed.
QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Tr(const char* text) { return QCoreApplication::translate("CommandLine", text); }

int Refuse(std::string_view program, const QString& reason) {
  std::cerr << program << ": " << reason.toStdString() << ' '
            << Tr("Try '%1 --help'.").arg(Q(program)).toStdString() << '\n';
  return 2;
}

}  // namespace

std::string_view Version() { return VARNETH_VERSION; }

std::optional<int> Parse(QCommandLineParser& parser, std::string_view program, int argc,
                         char** argv, qsizetype maxArguments) {
  QCoreApplication::setApplicationName(Q(program));
  QCoreApplication::setApplicationVersion(Q(Version()));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                Tr("Displays this help and exits."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   Tr("Displays the version and exits."));
  parser.addOption(help);
  parser.addOption(version);
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  // QCommandLineParser::parse only reports an error, where process would print it and end the
  // program itself.
  if (!parser.parse(arguments)) return Refuse(program, parser.errorText());
  // Help wins over version when both are given, and both are answered before surplus arguments are
  // counted.
  if (parser.isSet(help)) {
    std::cout << parser.helpText().toStdString();
    return 0;
  }
  if (parser.isSet(version)) {
    std::cout << program << ' ' << Version() << '\n';
    return 0;
  }
  const QStringList rest = parser.positionalArguments();
  if (rest.size() > maxArguments) {
    // The index is that of the first argument too many: with a limit of 1, the second one.
    return Refuse(program, Tr("Unexpected argument '%1'.").arg(rest[maxArguments]));
  }
  return std::nullopt;
}

std::string ArgumentBytes(int argc, char** argv, const QString& argument) {
  // From the end: the file comes after any option that might read the same.
  for (int i = argc - 1; i > 0; --i) {
    // Decodes as Parse does, so equal arguments compare equal. Index 0, the program's name, is
    // left out.
    if (QString::fromLocal8Bit(argv[i]) == argument) return argv[i];
  }
  return argument.toStdString();
}

}  // namespace varneth::cli
