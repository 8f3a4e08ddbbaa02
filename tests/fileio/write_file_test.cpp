// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one writer on a real file system: a full tmpfs, FIFOs and private device nodes, links,
// hard links and locked folders. After a failure the old file is byte-identical and no
// temporary file is left; after a success the target holds exactly the new bytes.
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/fileio/fileio_fixture.h"
#include "tests/support/file_system.h"
#include "tests/support/permission_checks.h"

namespace varneth::fileio {
namespace VARNETH_UNITY_ID {

using varneth::testing::ImmutableFolder;
using varneth::testing::MakeDeviceNode;
using varneth::testing::MakeFifo;
using varneth::testing::PermissionChecksOn;
using varneth::testing::TmpfsMount;

// 1,048,576 bytes, above the largest text here of 100,000, so a failure on the full disk comes
// from the disk and not from this bound.
constexpr std::size_t kBound = 1 << 20;

class WriteFileTest : public FolderTest {};

TEST_F(WriteFileTest, ReplacesTheWholeFileAndKeepsItsPermissions) {
  const std::string path = PathOf("memo.txt");
  // 17 bytes, against the 6 of "second": a writer that left the old tail standing would show it in
  // the comparison below.
  WriteResult result = WriteWholeFile(path, "first, and longer", kBound);
  EXPECT_EQ(result.error, WriteError::None);
  EXPECT_FALSE(result.hadOldFile);
  ::chmod(path.c_str(), 0640);
  result = WriteWholeFile(path, "second", kBound);
  EXPECT_EQ(result.error, WriteError::None);
  EXPECT_TRUE(result.hadOldFile);
  // The file has one name and its folder takes new files, so it is replaced through a temporary
  // file.
  EXPECT_FALSE(result.inPlace);
  EXPECT_EQ(Get(path), "second");
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  // The mask drops the file type and leaves the permission, set-id and sticky bits. The
  // replacement is a new file, so 0640 is there only if the writer carried it over.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  // The full listing also shows that no temporary file stayed behind.
  EXPECT_EQ(Names(Folder()), std::vector<std::string>{"memo.txt"});
}

TEST_F(WriteFileTest, AFullDiskKeepsTheOldFileByteForByte) {
  const std::string disk = PathOf("disk");
  ASSERT_EQ(::mkdir(disk.c_str(), 0755), 0);
  const TmpfsMount mount(disk, 256);
  if (!mount.Available()) GTEST_SKIP() << mount.Why();
  const std::string old(20000, 'o');
  // Five times the old text, so the new one cannot fit even into the room the old file already
  // holds. Without that, the write in place could succeed on a full disk.
  const std::string bigger(100000, 'n');
  Put(disk + "/replaced", old);
  Put(disk + "/linked", old);
  ASSERT_EQ(::link((disk + "/linked").c_str(), (disk + "/other-name").c_str()), 0);
  // Filled only after the old files and the second link are laid, as they need room themselves.
  mount.Fill("filler");
  // Taken after the filling, so the filler counts among the names that must be there after each
  // failure.
  const std::vector<std::string> names = Names(disk);
  struct Case {
    std::string name;
    bool hadOldFile;
    bool inPlace;
  };
  const std::vector<Case> cases = {
      {"replaced", true, false},  // through a temporary file
      {"linked", true, true},     // in place: the old bytes are written back
      {"new", false, false},
  };
  for (const Case& c : cases) {
    const WriteResult result = WriteWholeFile(disk + "/" + c.name, bigger, kBound);
    EXPECT_EQ(result.error, WriteError::Failed) << c.name;
    EXPECT_EQ(result.hadOldFile, c.hadOldFile) << c.name;
    EXPECT_EQ(result.inPlace, c.inPlace) << c.name;
    EXPECT_EQ(Names(disk), names) << c.name;
  }
  EXPECT_EQ(Get(disk + "/replaced"), old);
  EXPECT_EQ(Get(disk + "/linked"), old);
  // The other name of the same file, so it must show the old bytes as well; a different content
  // here would mean the link had been broken.
  EXPECT_EQ(Get(disk + "/other-name"), old);
}

// What stands at the target after a refused write: still the same kind of thing.
mode_t KindAt(const std::string& path) {
  // lstat looks at the link itself, where stat would follow it and report what it points at. The
  // answer is 0 when nothing is there.
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

// Tries to write through each path in turn; the list may hold the target itself next to the links
// that lead to it.
void ExpectRefused(const std::string& target, const std::vector<std::string>& linksToIt) {
  const mode_t kind = KindAt(target);
  for (const std::string& path : linksToIt) {
    const WriteResult result = WriteWholeFile(path, "bytes", kBound);
    EXPECT_EQ(result.error, WriteError::NotRegularFile) << path;
    // A writer that renamed its temporary file over the path would leave a regular file where the
    // link was.
    EXPECT_TRUE(path == target || KindAt(path) == S_IFLNK) << path;
  }
  EXPECT_EQ(KindAt(target), kind) << target;
}

TEST_F(WriteFileTest, RefusesFoldersAndFifosAndLinksToThem) {
  // Opening a FIFO for writing blocks while nobody reads it, so a writer that did not check the
  // kind first would hang here instead of failing.
  const std::string fifo = PathOf("fifo");
  ASSERT_TRUE(MakeFifo(fifo));
  ASSERT_EQ(::mkdir(PathOf("folder").c_str(), 0755), 0);
  ASSERT_EQ(::symlink("fifo", PathOf("to-fifo").c_str()), 0);
  ASSERT_EQ(::symlink("to-fifo", PathOf("to-to-fifo").c_str()), 0);
  ASSERT_EQ(::symlink(PathOf("folder").c_str(), PathOf("to-folder").c_str()), 0);
  const std::vector<std::string> names = Names(Folder());
  ExpectRefused(fifo, {fifo, PathOf("to-fifo"), PathOf("to-to-fifo")});
  ExpectRefused(PathOf("folder"), {PathOf("folder"), PathOf("to-folder")});
  EXPECT_EQ(Names(Folder()), names);
}

TEST_F(WriteFileTest, RefusesDeviceNodesAndLinksToThem) {
  // A node of the test's own inside its folder, so that a writer which replaced it would not touch
  // the system's devices.
  const std::string node = PathOf("null");
  if (!MakeDeviceNode(node, 1, 3)) GTEST_SKIP() << "mknod needs root: no private device node";
  ASSERT_EQ(::symlink(node.c_str(), PathOf("to-null").c_str()), 0);
  ExpectRefused(node, {node, PathOf("to-null")});
  EXPECT_EQ(Names(Folder()), (std::vector<std::string>{"null", "to-null"}));
}

TEST_F(WriteFileTest, WritesWhereALinkPointsAndKeepsTheLink) {
  ASSERT_EQ(::mkdir(PathOf("elsewhere").c_str(), 0755), 0);
  Put(PathOf("elsewhere/target"), "old");
  struct Case {
    std::string link;
    std::string pointsAt;  // as written into the link
    std::string target;    // the file that gets the bytes
  };
  // The order matters: "chain" points at the link "relative" that the first row made, so it is two
  // steps from the file.
  const std::vector<Case> cases = {
      {"relative", "elsewhere/target", "elsewhere/target"},
      {"absolute", PathOf("elsewhere/target"), "elsewhere/target"},
      {"chain", "relative", "elsewhere/target"},
      {"dangling", "elsewhere/created", "elsewhere/created"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(::symlink(c.pointsAt.c_str(), PathOf(c.link).c_str()), 0) << c.link;
    // The text differs by row, as in "written through chain", so the bytes a former row left in
    // the same target cannot pass for a new write.
    const std::string bytes = "written through " + c.link;
    EXPECT_EQ(WriteWholeFile(PathOf(c.link), bytes, kBound).error, WriteError::None) << c.link;
    EXPECT_TRUE(IsLink(PathOf(c.link))) << c.link;
    EXPECT_EQ(Get(PathOf(c.target)), bytes) << c.link;
  }
  // "created" came into being through the dangling link, and no temporary file was left beside the
  // targets.
  EXPECT_EQ(Names(PathOf("elsewhere")), (std::vector<std::string>{"created", "target"}));
}

TEST_F(WriteFileTest, AHardLinkedFileIsWrittenInPlaceUnderEveryName) {
  Put(PathOf("a"), "a longer old text");
  ASSERT_EQ(::link(PathOf("a").c_str(), PathOf("b").c_str()), 0);
  const WriteResult result = WriteWholeFile(PathOf("a"), "new", kBound);
  EXPECT_EQ(result.error, WriteError::None);
  EXPECT_TRUE(result.inPlace);
  EXPECT_EQ(Get(PathOf("a")), "new");
  // Had the new file been renamed over "a", "b" would still hold the old text.
  EXPECT_EQ(Get(PathOf("b")), "new");
}

// A folder that takes no new file, around a write.
using Lock = std::function<void(const std::string& folder, const std::function<void()>& write)>;

TEST_F(WriteFileTest, AWritableFileInALockedFolderIsWrittenInPlace) {
  struct Case {
    std::string name;
    Lock lock;
  };
  const std::vector<Case> cases = {
      {"chattr +i",
       [](const std::string& folder, const std::function<void()>& write) {
         const ImmutableFolder immutable(folder);
         // GTEST_SKIP returns from this lambda only, so write is not called but the test itself
         // goes on.
         if (!immutable.Available()) GTEST_SKIP() << immutable.Why();
         write();
       }},
      {"a folder this user may not write",
       [](const std::string& folder, const std::function<void()>& write) {
         ::chmod(folder.c_str(), 0555);
         {
           // Begun after the mode is set and ended before it is put back, so that only the writes
           // run under the checks.
           const PermissionChecksOn checks;
           write();
         }
         ::chmod(folder.c_str(), 0755);
       }},
  };
  for (const Case& c : cases) {
    const std::string folder = PathOf(c.name);
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    Put(folder + "/memo.txt", "the old text, longer than the new");
    WriteResult kept, fresh;
    // Both writes run under the one lock, and their results are kept outside so that they can be
    // judged once the folder is open again.
    c.lock(folder, [&] {
      kept = WriteWholeFile(folder + "/memo.txt", "new text", kBound);
      fresh = WriteWholeFile(folder + "/new.txt", "new text", kBound);
    });
    // After a skip neither result was filled in, so the expectations below would judge writes that
    // never ran.
    if (IsSkipped()) return;
    EXPECT_EQ(kept.error, WriteError::None) << c.name;
    EXPECT_TRUE(kept.inPlace) << c.name;
    EXPECT_EQ(Get(folder + "/memo.txt"), "new text") << c.name;
    // Where there is no file to write into, nothing can be saved.
    EXPECT_EQ(fresh.error, WriteError::Failed) << c.name;
    EXPECT_FALSE(fresh.hadOldFile) << c.name;
    EXPECT_EQ(Names(folder), std::vector<std::string>{"memo.txt"}) << c.name;
  }
}

TEST_F(WriteFileTest, ANameTheFileSystemCannotHoldIsRefused) {
  // The length of 12 keeps the NUL inside the first name; built from the literal alone, the string
  // would end at "nul", which is a valid name. The second is longer than the 255 bytes that Linux
  // file systems commonly allow.
  const std::vector<std::string> names = {
      PathOf(std::string("nul\0byte.ary", 12)),
      PathOf(std::string(300, 'a')),
  };
  for (const std::string& name : names) {
    EXPECT_EQ(WriteWholeFile(name, "bytes", kBound).error, WriteError::NameRefused);
  }
  // In particular there is no file "nul", which a writer that passed the name on as a C string
  // would have made.
  EXPECT_EQ(Names(Folder()), std::vector<std::string>{});
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::fileio
