// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one reader: a plain file comes back whole; a FIFO, a device, a folder or a file past
// the bound ends at once with its reason, without blocking and without reading it.
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/fileio/fileio_fixture.h"
#include "tests/support/file_system.h"
#include "tests/support/permission_checks.h"

namespace varneth::fileio {
namespace VARNETH_UNITY_ID {

using varneth::testing::MakeDeviceNode;
using varneth::testing::MakeFifo;

// Each test lays out entries in the fixture's folder, then passes ExpectReads a table of names
// with the error and bytes due for each. Every read goes through ReadWholeFile with this one
// bound, which is inclusive: 1000 bytes come back whole, 1001 give TooLarge.
constexpr std::size_t kBound = 1000;

class ReadFileTest : public FolderTest {
 protected:
  struct Case {
    std::string name;
    ReadError error;
    std::string bytes;
  };
  // The bytes are compared on a refusal too, so a failed read must give none, not the part that
  // fits the bound.
  void ExpectReads(const std::vector<Case>& cases) const {
    for (const Case& c : cases) {
      const ReadResult read = ReadWholeFile(PathOf(c.name), kBound);
      EXPECT_EQ(read.error, c.error) << c.name;
      EXPECT_EQ(read.bytes, c.bytes) << c.name;
    }
  }
};

TEST_F(ReadFileTest, ReadsAPlainFileWholeUpToTheBound) {
  Put(PathOf("plain"), "line\r\n");
  Put(PathOf("empty"), "");
  Put(PathOf("at-bound"), std::string(kBound, 'x'));
  Put(PathOf("past-bound"), std::string(kBound + 1, 'x'));
  // The link's target is relative and resolves from the link's own folder, so it names the file
  // beside it.
  ASSERT_EQ(::symlink("plain", PathOf("link").c_str()), 0);
  // A sparse file of 3 GiB: refused by its size, not read.
  ASSERT_EQ(::truncate((Put(PathOf("huge"), ""), PathOf("huge")).c_str(), 3LL << 30), 0);
  ExpectReads({
      {"plain", ReadError::None, "line\r\n"},
      {"empty", ReadError::None, ""},
      {"link", ReadError::None, "line\r\n"},
      {"at-bound", ReadError::None, std::string(kBound, 'x')},
      {"past-bound", ReadError::TooLarge, ""},
      {"huge", ReadError::TooLarge, ""},
  });
}

TEST_F(ReadFileTest, RefusesWhatIsNoPlainFileWithoutBlocking) {
  // Nothing opens this FIFO for writing, so a plain blocking open for reading would hang the test
  // instead of failing it.
  ASSERT_TRUE(MakeFifo(PathOf("fifo")));
  ASSERT_EQ(::symlink("fifo", PathOf("to-fifo").c_str()), 0);
  ASSERT_EQ(::symlink("nowhere", PathOf("dangling").c_str()), 0);
  ASSERT_EQ(::mkdir(PathOf("folder").c_str(), 0755), 0);
  // The length 7 keeps the NUL and the x after it in the name; the literal alone would end at
  // "plain".
  ExpectReads({
      {"fifo", ReadError::NotRegularFile, ""},
      {"to-fifo", ReadError::NotRegularFile, ""},
      {"folder", ReadError::NotRegularFile, ""},
      {"missing", ReadError::NotFound, ""},
      {"dangling", ReadError::NotFound, ""},
      {std::string("plain\0x", 7), ReadError::NotFound, ""},
  });
}

TEST_F(ReadFileTest, RefusesADeviceOfZerosAndALinkToIt) {
  // Such a device never reaches an end of file, so reading until the end would not stop by itself.
  if (!MakeDeviceNode(PathOf("zero"), 1, 5)) {
    GTEST_SKIP() << "mknod needs root: no private device node";
  }
  ASSERT_EQ(::symlink("zero", PathOf("to-zero").c_str()), 0);
  ExpectReads({
      {"zero", ReadError::NotRegularFile, ""},
      {"to-zero", ReadError::NotRegularFile, ""},
  });
}

TEST_F(ReadFileTest, AFileThisUserMayNotReadIsUnreadable) {
  Put(PathOf("locked"), "secret");
  ::chmod(PathOf("locked").c_str(), 0);
  // Mode 0 does not stop a privileged user, so this object must live until the read is done.
  const varneth::testing::PermissionChecksOn checks;
  ExpectReads({{"locked", ReadError::Unreadable, ""}});
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::fileio
