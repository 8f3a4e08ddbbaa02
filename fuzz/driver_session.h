// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Any bytes as lines of the driver language on a fresh headless window, shared by the fuzz
// target and the replay of its corpus in the test suite. An input that begins with
// "# compact" runs on the compact edition, any other on the full one. A line the driver
// refuses ends the input, as it ends a varneth-script run.
//
// The window works in a temporary folder of its own, emptied before every input, which is
// also the process's working folder, and holds the state folder. Nothing may reach beyond it: lines
// that would read or open a folder elsewhere (an absolute path or a "..", a pick in the drive list)
// are skipped, and a window whose folder list has left the folder anyway is a finding.

#include <exception>
#include <sstream>
#include <string>
#include <string_view>

#include <QDir>
#include <QTemporaryDir>

#include "sheet/form1.h"
#include "tools/varneth-script/driver.h"

namespace varneth::fuzz {

namespace driver_session {

inline bool LeavesFolder(std::string_view path) {
  return path.starts_with('/') || path.starts_with('~') ||
         path.find("..") != std::string_view::npos;
}

// The argument of a line after `words` words, as the driver reads it.
inline std::string_view After(std::string_view line, int words) {
  for (int i = 0; i < words; ++i) {
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) return {};
    line.remove_prefix(space + 1);
  }
  return line;
}

inline bool Confined(std::string_view line) {
  if (line.starts_with("cat ")) return !LeavesFolder(After(line, 1));
  if (line.starts_with("open ")) return !LeavesFolder(script::Unescape(After(line, 2)));
  return !line.starts_with("pick Drive1 ");
}

}  // namespace driver_session

class DriverSession {
 public:
  DriverSession() : folderPath_(folder_.path().toStdString()) {
    QDir::setCurrent(folder_.path());
    // The kept session of keepsession and lastsession stays inside the folder too.
    qputenv("XDG_STATE_HOME", (folder_.path() + QStringLiteral("/.state")).toUtf8());
  }

  // What went wrong, empty when nothing did.
  std::string Run(std::string_view bytes) {
    using namespace driver_session;
    QDir folder(folder_.path());
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
      folder.remove(name);
    }
    const bool compact = bytes.starts_with("# compact");
    sheet::Form1 form(compact ? sheet::Edition::Compact : sheet::Edition::Full, folderPath_);
    std::ostringstream answers;
    script::Driver driver(form, answers);
    try {
      form.Load();
      while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!Confined(line)) continue;
        answers.str({});
        if (driver.Run(line)) break;
        if (form.Dir1 != nullptr && !form.Dir1->Path().starts_with(folderPath_)) {
          return "the folder list left the working folder after: " + std::string(line);
        }
      }
    } catch (const std::exception& e) {
      return std::string("an exception escaped: ") + e.what();
    } catch (...) {
      return "an exception escaped";
    }
    return {};
  }

 private:
  QTemporaryDir folder_;
  std::string folderPath_;
};

}  // namespace varneth::fuzz
