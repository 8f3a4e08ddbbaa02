// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A temporary folder of the test's own, with whole-file helpers that bypass the code under
// test.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include <QDir>
#include <QTemporaryDir>

#include "fileio/read_file.h"
#include "fileio/write_file.h"
#include "tests/support/file_bytes.h"
#include "tests/support/printers.h"
#include "tests/support/scoped_variable.h"

namespace varneth::fileio {

class FolderTest : public ::testing::Test {
 protected:
  std::string Folder() const { return folder_.path().toStdString(); }
  std::string PathOf(const std::string& name) const { return Folder() + "/" + name; }

  static void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string Get(const std::string& path) { return varneth::testing::FileBytes(path); }
  static bool IsLink(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
  }
  // Every name in a folder, hidden ones too: a finished or failed write leaves no
  // temporary file behind.
  static std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    const auto flags = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QString& name : QDir(QString::fromStdString(folder)).entryList(flags, QDir::Name)) {
      names.push_back(name.toStdString());
    }
    return names;
  }

 private:
  QTemporaryDir folder_;
};

// A state folder of the test's own (XDG_STATE_HOME) while this lives, apart from the folder
// under test, so the journals of in-place writes can be looked at.
class OwnStateFolder {
 public:
  OwnStateFolder() : variable_("XDG_STATE_HOME", base_.path().toStdString()) {}
  std::string Path() const { return base_.path().toStdString() + "/varneth"; }

 private:
  QTemporaryDir base_;
  varneth::testing::ScopedVariable variable_;
};

// The id of a process that has ended: no writer of that id is running.
inline int EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

}  // namespace varneth::fileio
