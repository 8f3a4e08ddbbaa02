// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every failure of the writer says why, in the player's words: a table of real failures on
// real file systems (a read-only one, a full one, a locked folder, link loops, long names)
// and the message each gives. The file stays as it was.
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fileio/messages.h"
#include "tests/fileio/fileio_fixture.h"
#include "tests/support/file_system.h"
#include "tests/support/permission_checks.h"

namespace varneth::fileio {
namespace VARNETH_UNITY_ID {

using varneth::testing::ImmutableFolder;
using varneth::testing::PermissionChecksOn;
using varneth::testing::TmpfsMount;

// 1,048,576 bytes, far above the 12 of "the new memo", so that no case can fail for the length of
// its text.
constexpr std::size_t kBound = 1 << 20;

class WriteFailureTest : public FolderTest {
 protected:
  // A small file system of the test's own holding `old`, mounted on `name`; empty when no
  // file system can be mounted here.
  std::string Disk(const std::string& name, const std::string& old) {
    const std::string disk = PathOf(name);
    ::mkdir(disk.c_str(), 0755);
    // The mount is kept by the fixture, not by this function: the loop reads and writes the file
    // on it after the case's target function has returned.
    mounts_.push_back(std::make_unique<TmpfsMount>(disk, 64));
    // The caller hands this empty path on as its target, and the loop then reports the case as not
    // run.
    if (!mounts_.back()->Available()) return {};
    Put(disk + "/memo.txt", old);
    return disk;
  }
  std::vector<std::unique_ptr<TmpfsMount>> mounts_;
  // Held here for the same reason as the mounts: the folder must still be immutable when the write
  // comes, after the lambda that made it so has ended.
  std::unique_ptr<ImmutableFolder> immutable_;
  // Optional, so that one case can take the variables away in its lambda and the loop can end that
  // again after the write.
  std::optional<varneth::testing::ScopedVariable> noState_, noHome_;
};

TEST_F(WriteFailureTest, EachFailureNamesItsReason) {
  const std::string old = "the old memo";
  struct Case {
    std::string name;
    // A function and not a path, so that each case is set up only when its turn comes. Prepared
    // all at once, the missing state folder of one case would reach into the others.
    std::function<std::string()> target;  // made ready; empty where it cannot be
    std::string message;
    // Set where only the mode bits stand in the way. Root passes over those, so a 0555 folder
    // would refuse it nothing.
    bool permissionChecks = false;
  };
  const std::vector<Case> cases = {
      {"a read-only file",
       [&] {
         // The text goes in before the mode drops to 0444, since an ordinary user could not write
         // it afterwards.
         Put(PathOf("read-only.txt"), old);
         ::chmod(PathOf("read-only.txt").c_str(), 0444);
         return PathOf("read-only.txt");
       },
       "「x」は読み取り専用のため保存できません。元のファイルはそのままです。"},
      {"a read-only disk",
       [&] {
         // The old memo is laid while the disk still takes writes; the remount then makes the same
         // file system read-only with the file on it.
         const std::string disk = Disk("read-only-disk", old);
         if (disk.empty()) return disk;
         ::mount("tmpfs", disk.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr);
         return disk + "/memo.txt";
       },
       "「x」に保存できませんでした。読み取り専用のディスクです。元のファイルはそのままです。"},
      {"a full disk",
       [&] {
         const std::string disk = Disk("full-disk", old);
         if (disk.empty()) return disk;
         mounts_.back()->Fill("filler");
         // A name that does not exist yet, so the expected message ends without the sentence that
         // the original file is unchanged, which the cases with an old file carry.
         return disk + "/new.txt";
       },
       "「x」に保存できませんでした。ディスクに空きがありません。"},
      {"a folder this user may not write",
       [&] {
         ::mkdir(PathOf("locked").c_str(), 0555);
         return PathOf("locked/new.txt");
       },
       "「x」に保存できませんでした。書き込む権限がありません。", true},
      {"a folder made immutable",
       [&] {
         ::mkdir(PathOf("immutable").c_str(), 0755);
         // The folder's mode is 0755, so the refusal has to come from the immutable flag and not
         // from the permissions.
         immutable_ = std::make_unique<ImmutableFolder>(PathOf("immutable"));
         return immutable_->Available() ? PathOf("immutable/new.txt") : std::string();
       },
       "「x」に保存できませんでした。変更が許可されていないファイルかフォルダーです。"},
      {"a name too long", [&] { return PathOf(std::string(300, 'n')); },
       "「x」はファイル名に使えません。名前が長すぎます。"},
      {"no state folder for the journal of an in-place write",
       [&] {
         Put(PathOf("linked.txt"), old);
         // A second name for the file makes the writer work in place, and it is that way of
         // writing that needs the journal. With XDG_STATE_HOME and HOME both unset, StateFolder
         // gives an empty path and the journal has no place.
         EXPECT_EQ(::link(PathOf("linked.txt").c_str(), PathOf("other-name.txt").c_str()), 0);
         noState_.emplace("XDG_STATE_HOME", std::nullopt);
         noHome_.emplace("HOME", std::nullopt);
         return PathOf("linked.txt");
       },
       "「x」に保存できませんでした。その場で書き換える前に新しい内容を控えておくジャーナルを"
       "書けません。元のファイルはそのままです。"},
      {"a link loop",
       [&] {
         // A symbolic link may point at a name that does not exist yet, so the first can be made
         // before the second closes the loop.
         EXPECT_EQ(::symlink("loop-b", PathOf("loop-a").c_str()), 0);
         EXPECT_EQ(::symlink("loop-a", PathOf("loop-b").c_str()), 0);
         return PathOf("loop-a");
       },
       "「x」に保存できませんでした。リンクが循環しています。"},
      {"a folder that is not there", [&] { return PathOf("missing/new.txt"); },
       "「x」に保存できませんでした。ファイルかフォルダーが見つかりません。"},
      {"a file where a folder should be",
       [&] {
         Put(PathOf("plain"), old);
         return PathOf("plain/new.txt");
       },
       "「x」に保存できませんでした。パスの途中にフォルダーでないものがあります。"},
  };
  for (const Case& c : cases) {
    const std::string target = c.target();
    if (target.empty()) {
      std::cout << "not run (needs root): " << c.name << '\n';
      continue;
    }
    // Read once the case is set up and before the write, so that the file is held against its own
    // earlier state.
    const std::string before = Get(target);
    WriteResult result;
    {
      // Lives for the write alone: reading the file back and setting up the next case, which may
      // mount a disk, happen after it has ended.
      std::optional<PermissionChecksOn> checks;
      if (c.permissionChecks) checks.emplace();
      result = WriteWholeFile(target, "the new memo", kBound);
    }
    EXPECT_EQ(WriteFailureMessage("「x」", result), c.message) << c.name;
    EXPECT_EQ(Get(target), before) << c.name;
    // The cases that follow must find the variables again, or an in-place write would fail for
    // want of a journal.
    noState_.reset();
    noHome_.reset();
  }
  ::chmod(PathOf("locked").c_str(), 0755);
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::fileio
