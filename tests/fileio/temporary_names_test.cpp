// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The writer's named temporary files: what they are called, which of them the next save or
// start may remove (only those of a writer that is gone), and that nothing else goes.
#include "fileio/temporary_names.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "convert/convert.h"
#include "fileio/interrupted_saves.h"
#include "tests/fileio/fileio_fixture.h"

namespace varneth::fileio {
namespace VARNETH_UNITY_ID {

class TemporaryNamesTest : public FolderTest {};

const std::string kOwn = convert::NumberToText(::getpid());

TEST_F(TemporaryNamesTest, NamesTheTargetAndTheWriterWhileTheNameFits) {
  EXPECT_EQ(TemporaryNameFor("char.ary", 3), ".char.ary.varneth-" + kOwn + "-3");
  EXPECT_EQ(TemporaryNameFor(std::string(250, 'a'), 0), ".varneth-" + kOwn + "-0");
}

TEST_F(TemporaryNamesTest, OnlyAWriterThatIsGoneMakesAStray) {
  const std::string ended = convert::NumberToText(EndedProcess());
  struct Case {
    std::string name;
    bool stray;
  };
  const std::vector<Case> cases = {
      {".char.ary.varneth-" + ended + "-0", true},
      {".varneth-" + ended + "-12", true},  // a long target's, and earlier versions'
      {".a.b.txt.varneth-" + ended + "-1", true},
      {".char.ary.varneth-" + kOwn + "-0", false},  // a writer still running
      {".char.ary.varneth-1-0", false},             // init never ends
      {"char.ary.varneth-" + ended + "-0", false},  // not hidden: a user's file
      {".char.ary-varneth-" + ended + "-0", false},
      {".char.ary.varneth-" + ended, false},
      {".char.ary.varneth-" + ended + "-", false},
      {".char.ary.varneth-x" + ended + "-0", false},
      {".char.ary.varneth--0", false},
      {".char.ary.varneth-0-0", false},
      {"varneth-" + ended + "-0", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsStrayTemporary(c.name), c.stray) << c.name;
}

TEST_F(TemporaryNamesTest, ASaveAndAStartRemoveTheStraysOfTheirFolderAndNothingElse) {
  const std::string ended = convert::NumberToText(EndedProcess());
  const std::string stray = ".char.ary.varneth-" + ended + "-0";
  const std::string running = ".char.ary.varneth-" + kOwn + "-0";
  const std::string folderLikeOne = ".memo.txt.varneth-" + ended + "-1";
  const std::string linkLikeOne = ".memo.txt.varneth-" + ended + "-2";
  ASSERT_EQ(::mkdir(PathOf("sub").c_str(), 0755), 0);
  const auto lay = [&](const std::string& folder) {
    Put(folder + "/char.ary", "old");
    Put(folder + "/" + stray, "cut short");
    Put(folder + "/" + running, "being written");
    ::mkdir((folder + "/" + folderLikeOne).c_str(), 0755);
    EXPECT_EQ(::symlink("char.ary", (folder + "/" + linkLikeOne).c_str()), 0);
  };
  lay(Folder());
  lay(PathOf("sub"));
  const OwnStateFolder state;
  FinishInterruptedSaves(Folder());
  const std::vector<std::string> kept = {running, folderLikeOne, linkLikeOne, "char.ary"};
  EXPECT_EQ(Names(Folder()),
            (std::vector<std::string>{running, folderLikeOne, linkLikeOne, "char.ary", "sub"}));
  // A start sees to its working folder only; a save to the folder it writes into.
  EXPECT_EQ(Names(PathOf("sub")).size(), 5u);
  EXPECT_EQ(WriteWholeFile(PathOf("sub/char.ary"), "new", 1024).error, WriteError::None);
  EXPECT_EQ(Names(PathOf("sub")), kept);
  EXPECT_EQ(Get(PathOf("sub/char.ary")), "new");
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::fileio
