// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The file, folder and drive lists over a temporary folder.

#include "toolkit/file_lists.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/support/listed.h"

namespace varneth::toolkit {
namespace VARNETH_UNITY_ID {

// Runs the file, folder and drive lists against real directory entries. The fixture gives each of
// its tests a new temporary folder holding four files and one subfolder, which a test may add to
// before pointing a list at it. A file list takes its pattern and then its folder, and is checked
// by its items, selection and clicks; a folder list by its path, entries and change count. The
// drive list needs no fixture, since its items are set by hand.
void Touch(const QString& path) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

class FileListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    root = dir.path().toStdString();
    for (const char* name : {"b.ary", "a.ary", "c.txt", "テスト.ary"})
      Touch(dir.filePath(QString::fromUtf8(name)));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
  }
  QTemporaryDir dir;
  std::string root;
};

TEST_F(FileListsTest, FileListShowsMatchingFilesInNameOrder) {
  FileList list("File1", 0);
  list.SetPattern("*.ary");
  ASSERT_TRUE(list.SetFolder(root));
  EXPECT_EQ(Listed(list.Items()), (std::vector<std::string>{"a.ary", "b.ary", "テスト.ary"}));
  EXPECT_EQ(list.FileName(), "");
}

TEST_F(FileListsTest, ListsFilesAndLinksToThemOfEitherCaseButNothingElse) {
  const std::string r = root + "/";
  Touch(dir.filePath(QStringLiteral("CHAR.ARY")));
  Touch(dir.filePath(QStringLiteral(".hidden.ary")));
  // The link targets are relative, so they resolve inside the temporary folder whatever its path.
  ASSERT_EQ(::symlink("a.ary", (r + "link.ary").c_str()), 0);
  ASSERT_EQ(::symlink("missing", (r + "dangling.ary").c_str()), 0);
  ASSERT_EQ(::symlink("sub", (r + "to-sub.ary").c_str()), 0);
  ASSERT_EQ(::symlink("sub", (r + "to-sub").c_str()), 0);
  // The FIFO and the folder below match the pattern by name, so only their kind can keep them out.
  ASSERT_EQ(::mkfifo((r + "fifo.ary").c_str(), 0644), 0);
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.ary")));
  FileList list("File1", 0);
  list.SetPattern("*.ary");
  ASSERT_TRUE(list.SetFolder(root));
  EXPECT_EQ(Listed(list.Items()),
            (std::vector<std::string>{"CHAR.ARY", "a.ary", "b.ary", "link.ary", "テスト.ary"}));
  DirList dirs("Dir1", 0);
  ASSERT_TRUE(dirs.SetPath(root));
  // The entries start with the folders leading down from "/", whose number depends on where the
  // temporary folder lies, so only the last four are compared.
  const std::vector<std::string> subfolders(dirs.Entries().end() - 4, dirs.Entries().end());
  EXPECT_EQ(subfolders, (std::vector<std::string>{r + "folder.ary", r + "sub", r + "to-sub",
                                                  r + "to-sub.ary"}));
}

TEST_F(FileListsTest, PickRaisesClickAndRefreshKeepsTheSelection) {
  FileList list("File1", 0);
  list.SetPattern("*.ary");
  list.SetFolder(root);
  int clicks = 0;
  list.onClick = [&] { ++clicks; };
  // The file exists but does not match the pattern, so it is not in the list and its pick adds no
  // click.
  EXPECT_FALSE(list.UserPick("c.txt"));
  EXPECT_TRUE(list.UserPick("b.ary"));
  EXPECT_EQ(clicks, 1);
  // The new name sorts first and moves b.ary from position 1 to 2, so a selection kept by position
  // would now name a.ary.
  Touch(dir.filePath(QStringLiteral("0.ary")));
  list.Refresh();
  EXPECT_EQ(list.FileName(), "b.ary");
  QFile::remove(dir.filePath(QStringLiteral("b.ary")));
  list.Refresh();
  EXPECT_EQ(list.FileName(), "") << "a vanished file is no longer selected";
}

TEST_F(FileListsTest, UnreadableFolderGivesAnEmptyList) {
  FileList list("File2", 0);
  EXPECT_FALSE(list.SetFolder(root + "/missing"));
  EXPECT_TRUE(list.Items().empty());
}

TEST_F(FileListsTest, DirListShowsTheWayDownAndTheSubfolders) {
  DirList dirs("Dir1", 0);
  int changes = 0;
  dirs.onChange = [&] { ++changes; };
  ASSERT_TRUE(dirs.SetPath(root));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(dirs.Entries().front(), "/");
  EXPECT_EQ(dirs.Entries().back(), root + "/sub");
  ASSERT_TRUE(dirs.SetPath("sub"));  // relative to the folder shown
  EXPECT_EQ(dirs.Path(), root + "/sub");
  EXPECT_TRUE(dirs.SetPath(root + "/sub"));  // the same folder: no change
  EXPECT_EQ(changes, 2);
  EXPECT_FALSE(dirs.SetPath("no-such-folder"));
  EXPECT_EQ(dirs.Path(), root + "/sub");
}

TEST(DriveListTest, RootComesFirstAndChangeOnlyForAnotherDrive) {
  const std::vector<std::string> drives = MountedDrives();
  ASSERT_FALSE(drives.empty());
  EXPECT_EQ(drives.front(), "/");
  DriveList list("Drive1", 0);
  list.SetItems({"/", "/media/usb"});
  // Both drives contain this path; the deeper one has to win over "/".
  list.SelectDriveOf("/media/usb/notes");
  EXPECT_EQ(list.Drive(), "/media/usb");
  int changes = 0;
  list.onChange = [&] { ++changes; };
  // Position 1 is already selected by SelectDriveOf, so only the move to 0 counts as a change.
  list.SetListIndex(1);
  list.SetListIndex(0);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(list.SetListIndex(2));
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::toolkit
