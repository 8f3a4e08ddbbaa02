// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a planner started without a file works: the terminal's folder stays; the home folder
// a desktop menu starts it in gives way to the folder of the last session, or to Varneth in
// the documents folder, made the first time.

#include "cli/start_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QTemporaryDir>

namespace varneth::cli {
namespace VARNETH_UNITY_ID {

namespace fs = std::filesystem;

TEST(StartFolder, OnlyTheHomeFolderGivesWayAndOnlyToAFolderThatIsThere) {
  const QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string root = dir.path().toStdString();
  const std::string home = root + "/home", docs = home + "/Documents", last = root + "/last";
  fs::create_directories(home);
  fs::create_directory(last);
  fs::create_directory(root + "/elsewhere");
  fs::create_directory_symlink(home, root + "/home-link");
  std::ofstream(root + "/a-file") << "x";
  struct Case {
    std::string what;
    StartPlaces places;
    std::string folder;
  };
  const std::vector<Case> cases = {
      {"a terminal elsewhere", {root + "/elsewhere", home, last, docs}, root + "/elsewhere"},
      {"the desktop, a folder used before", {home, home, last, docs}, last},
      {"the desktop, home spelt through a link",
       {root + "/home-link", home + "/", last, docs},
       last},
      {"the desktop, the first time", {home, home, "", docs}, docs + "/Varneth"},
      {"the desktop, the folder used before is gone",
       {home, home, root + "/gone", docs},
       docs + "/Varneth"},
      {"the desktop, a file where the folder was",
       {home, home, root + "/a-file", docs},
       docs + "/Varneth"},
      {"the desktop, no documents folder known", {home, home, "", ""}, home},
      {"the desktop, documents cannot be made", {home, home, "", root + "/a-file/Documents"}, home},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StartFolder(c.places), c.folder) << c.what;
    EXPECT_TRUE(fs::is_directory(StartFolder(c.places))) << c.what;
  }
  // Made only when it is to be used: a terminal start leaves the documents folder alone.
  fs::remove_all(docs);
  StartFolder({root + "/elsewhere", home, "", docs});
  StartFolder({home, home, last, docs});
  EXPECT_FALSE(fs::exists(docs));
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::cli
