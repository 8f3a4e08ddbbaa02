// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "開く" and "保存" on real file systems, as the user clicks them: a full disk, a folder
// that takes no new file, a hard link, FIFOs, device nodes, a file past the bound, and the
// form of the file the memo came from. Each refusal is one message; the memo and the old
// file stay as they were.

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/sheet/panel_fixture.h"
#include "tests/support/file_system.h"

namespace varneth::workspace {
namespace VARNETH_UNITY_ID {

using varneth::testing::ImmutableFolder;
using varneth::testing::MakeDeviceNode;
using varneth::testing::MakeFifo;
using varneth::testing::TmpfsMount;

// Clicks 開く and 保存 against real files and checks the message, the bytes left on disk and the text
// still in the memo. A test sets form_.MemoPath, types with TypeMemo, clicks, and reads messages_,
// which has to be cleared between cases that share a test. File gives the words that the expected
// messages begin with. What a machine may not allow, such as a mount, an immutable folder or a
// device node, ends in a skip and not in a failure.
std::string File(const std::string& path) { return "ファイル「" + path + "」"; }

TEST_F(PanelTest, AFullDiskKeepsTheOldMemoFileAndSaysSoOnce) {
  const std::string disk = PathOf("disk");
  fs::create_directory(disk);
  const TmpfsMount mount(disk, 64);
  if (!mount.Available()) GTEST_SKIP() << mount.Why();
  const std::string old = "\"" + std::string(8000, 'o') + "\"\r\n";
  WriteBytes(disk + "/text.txt", old);
  // Filled after the old memo is written, so that file has its place and nothing more fits beside
  // it.
  mount.Fill("filler");
  struct Case {
    std::string memo;
    std::string path;
    std::string message;
  };
  // The first two memos are longer than the 8004 bytes of the old file, so its own space cannot
  // hold them. The third goes to a name that does not exist yet, and its message therefore says
  // nothing about an original file.
  const std::vector<Case> cases = {
      {std::string(16 * 1024, 'n'), disk + "/text.txt",
       File(disk + "/text.txt") +
           "に保存できませんでした。ディスクに空きがありません。元のファイルはそのままです。"},
      {std::string(15000, 'n'), disk + "/text.txt",
       File(disk + "/text.txt") +
           "に保存できませんでした。ディスクに空きがありません。元のファイルはそのままです。"},
      {"short", disk + "/new.txt",
       File(disk + "/new.txt") + "に保存できませんでした。ディスクに空きがありません。"},
  };
  for (const Case& c : cases) {
    form_.MemoPath = c.path;
    TypeMemo(c.memo);
    messages_.clear();
    Click(kSave);
    EXPECT_EQ(messages_, std::vector<std::string>{c.message}) << c.path;
    // Checked for the new name too: a failed save there must not touch its neighbour.
    EXPECT_EQ(ReadBytes(disk + "/text.txt"), old) << c.path;
    EXPECT_EQ(form_.Text13->Text(), c.memo) << c.path;
  }
  EXPECT_FALSE(fs::exists(disk + "/new.txt"));
  // The two entries are text.txt and filler; a temporary file left by a failed save would be a
  // third.
  EXPECT_EQ(std::distance(fs::directory_iterator(disk), fs::directory_iterator()), 2);
}

TEST_F(PanelTest, AWritableMemoInALockedFolderOrWithAHardLinkIsSaved) {
  WriteBytes(PathOf("linked.txt"), "\"old\"\r\n");
  fs::create_hard_link(PathOf("linked.txt"), PathOf("other-name.txt"));
  form_.MemoPath = PathOf("linked.txt");
  TypeMemo("both names");
  Click(kSave);
  EXPECT_TRUE(messages_.empty());
  // Read through the other name: had the save put a new file in place of linked.txt, this name
  // would still show the old text.
  EXPECT_EQ(ReadBytes(PathOf("other-name.txt")), "\"both names\"\r\n");

  const std::string locked = PathOf("locked");
  fs::create_directory(locked);
  // 36 bytes, against 7 for the new memo. The save has to cut the file to its new length, or 29
  // old bytes would follow the new text.
  WriteBytes(locked + "/text.txt", "\"an old memo, longer than the new\"\r\n");
  // An immutable folder takes no new entry and no rename, so the memo can be saved only by writing
  // into the existing file.
  const ImmutableFolder immutable(locked);
  if (!immutable.Available()) GTEST_SKIP() << immutable.Why();
  form_.MemoPath = locked + "/text.txt";
  TypeMemo("new");
  Click(kSave);
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(ReadBytes(locked + "/text.txt"), "\"new\"\r\n");
}

TEST_F(PanelTest, AFailedWriteInPlaceLeavesTheOldFileByteForByte) {
  const std::string disk = PathOf("disk");
  fs::create_directory(disk);
  const TmpfsMount mount(disk, 64);
  if (!mount.Available()) GTEST_SKIP() << mount.Why();
  const std::string old = "\"" + std::string(5000, 'o') + "\"\r\n";
  WriteBytes(disk + "/text.txt", old);
  // With a second name on the file, replacing it would part the two names, so the save has to
  // write in place, where a failure halfway could destroy the old text.
  fs::create_hard_link(disk + "/text.txt", disk + "/other-name.txt");
  mount.Fill("filler");
  form_.MemoPath = disk + "/text.txt";
  TypeMemo(std::string(20000, 'n'));  // more than the old file's blocks hold
  Click(kSave);
  EXPECT_EQ(
      messages_,
      std::vector<std::string>{
          File(disk + "/text.txt") +
          "に保存できませんでした。ディスクに空きがありません。元のファイルはそのままです。"});
  EXPECT_EQ(ReadBytes(disk + "/text.txt"), old);
  // Both names are read, since a replaced file would show the old bytes under one of them only.
  EXPECT_EQ(ReadBytes(disk + "/other-name.txt"), old);
}

TEST_F(PanelTest, WhatIsNoPlainFileOrTooLargeIsRefusedAtOnce) {
  using Make = std::function<bool(const std::string& path)>;
  struct Case {
    std::string name;
    Make make;
    std::string reason;  // after the file's name
    // Marks the cases whose file may fail to be made, because mknod needs rights that the process
    // may lack.
    bool device = false;
  };
  const Make fifo = [](const std::string& path) { return MakeFifo(path); };
  const Make zero = [](const std::string& path) { return MakeDeviceNode(path, 1, 5); };
  // Makes the target beside the link, as path + ".target", and links to it only if that worked.
  // The maker is captured by value, so the returned function does not depend on linkTo's
  // parameter.
  const auto linkTo = [](const Make& make) {
    return [make](const std::string& path) {
      return make(path + ".target") && ::symlink((path + ".target").c_str(), path.c_str()) == 0;
    };
  };
  const std::vector<Case> cases = {
      {"fifo", fifo, "は通常のファイルではありません。"},
      {"link-to-fifo", linkTo(fifo), "は通常のファイルではありません。"},
      {"zero", zero, "は通常のファイルではありません。", true},
      {"link-to-zero", linkTo(zero), "は通常のファイルではありません。", true},
      {"large",
       [](const std::string& path) {
         WriteBytes(path, "");
         // One byte past the bound, the smallest size that must be refused; truncate reaches it
         // without writing 64 MiB.
         return ::truncate(path.c_str(), static_cast<off_t>(kMemoFileBound) + 1) == 0;
       },
       "は大きすぎます (64 MiB まで)。"},
  };
  bool skippedDevices = false;
  for (const Case& c : cases) {
    const std::string path = PathOf(c.name);
    if (!c.make(path)) {
      // Only a device case may be passed over; any other file that cannot be made ends the test as
      // a failure.
      ASSERT_TRUE(c.device) << c.name;
      skippedDevices = true;
      continue;
    }
    form_.MemoPath = path;
    // Typed before 開く, so that a refused open that still emptied or replaced the memo would show.
    TypeMemo("typed by the user");
    messages_.clear();
    Click(kOpen);
    EXPECT_EQ(messages_, std::vector<std::string>{File(path) + c.reason}) << c.name;
    EXPECT_EQ(form_.Text13->Text(), "typed by the user") << c.name;
    if (c.name == "large") continue;  // a plain file: saving over it is fine
    messages_.clear();
    Click(kSave);
    EXPECT_EQ(messages_,
              std::vector<std::string>{File(path) + "は通常のファイルではないため保存できません。"})
        << c.name;
    EXPECT_EQ(questions_, std::vector<std::string>{}) << c.name;  // nothing it could replace
    struct stat info {};
    // lstat looks at the name itself and does not follow a link. A save that had put a plain file
    // in place of the link or the FIFO would be seen here as a regular file.
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << c.name;
    EXPECT_FALSE(S_ISREG(info.st_mode)) << c.name;
  }
  if (skippedDevices) GTEST_SKIP() << "mknod needs root: the device node cases did not run";
}

TEST_F(PanelTest, ASavedMemoKeepsTheFormOfItsFile) {
  struct Case {
    std::string name;
    std::string bytes;  // as another program wrote the file
    std::string saved;  // after "開く", a typed line at the end, "保存"
  };
  // The saved text stands in quotes, while encoding, mark and line end follow the file. The last
  // line end is not part of the memo: "ab" CR LF opens as "ab", and the added line directly
  // follows it. The UTF-16 strings need their lengths, 8, 22, 6 and 18, because a plain literal
  // would end at its first zero byte.
  const std::vector<Case> cases = {
      {"Shift_JIS, CR LF", "\x82\xC9\x82\xE5\r\nab\r\n", "\"\x82\xC9\x82\xE5\r\nab\r\nend\"\r\n"},
      {"Shift_JIS, LF", "\x82\xC9\x82\xE5\nab\n", "\"\x82\xC9\x82\xE5\nab\nend\"\n"},
      {"UTF-8, LF", "にょ\nab", "\"にょ\nab\nend\"\n"},
      {"UTF-8, CR", "にょ\rab\r", "\"にょ\rab\rend\"\r"},
      {"UTF-8 with a mark, CR LF", "\xEF\xBB\xBFにょ\r\n", "\xEF\xBB\xBF\"にょ\r\nend\"\r\n"},
      {"no line end at all", "ab", "\"ab\r\nend\"\r\n"},
      {"UTF-16, low byte first, CR LF", std::string("\xFF\xFE\x61\0\r\0\n\0", 8),
       std::string("\xFF\xFE\"\0a\0\r\0\n\0e\0n\0d\0\"\0\r\0\n\0", 22)},
      {"UTF-16, high byte first, LF", std::string("\xFE\xFF\x30\x6B\0\n", 6),
       std::string("\xFE\xFF\0\"\x30\x6B\0\n\0e\0n\0d\0\"\0\n", 18)},
  };
  for (const Case& c : cases) {
    WriteBytes(PathOf("memo.txt"), c.bytes);
    form_.MemoPath = PathOf("memo.txt");
    Click(kOpen);
    // The new line is typed with CR LF even where the file uses LF or CR, so the save has to
    // convert it.
    TypeMemo(form_.Text13->Text() + "\r\nend");
    Click(kSave);
    EXPECT_TRUE(messages_.empty()) << c.name;
    EXPECT_EQ(ReadBytes(PathOf("memo.txt")), c.saved) << c.name;
  }
  // A new memo is UTF-8 with CR LF, whatever was opened before.
  Click(kNew);
  TypeMemo("にょ\r\nab");
  Click(kSave);
  // The last case left a UTF-16 file with LF open, and none of that may carry over. The path has
  // changed as well, from memo.txt back to text.txt.
  EXPECT_EQ(ReadBytes(PathOf("text.txt")), "\"にょ\r\nab\"\r\n");
}

TEST_F(PanelTest, ACharacterShiftJisCannotHoldIsNamedAndNothingIsWritten) {
  const std::string old = "\"\x82\xC9\x82\xE5\"\r\n";
  WriteBytes(PathOf("memo.txt"), old);
  form_.MemoPath = PathOf("memo.txt");
  Click(kOpen);
  // Must hold before the save means anything: it shows that the file was read as Shift_JIS and its
  // quotes were dropped.
  ASSERT_EQ(form_.Text13->Text(), "にょ");
  // Shift_JIS has neither 😀 nor é; the message names the first one only.
  TypeMemo("にょ😀é");
  Click(kSave);
  EXPECT_EQ(messages_, std::vector<std::string>{File(PathOf("memo.txt")) +
                                                "に保存できません: 「😀」は Shift_JIS で書けない"
                                                "文字です。何も書き込んでいません。"});
  EXPECT_EQ(ReadBytes(PathOf("memo.txt")), old);
}

TEST_F(PanelTest, AReadOnlyMemoIsRefusedEvenWhereItCouldBeReplaced) {
  // The folder takes new files and the process is root: only the file's mode says no.
  const std::string path = PathOf("read-only.txt");
  WriteBytes(path, "\"kept\"\r\n");
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  form_.MemoPath = path;
  TypeMemo("new");
  Click(kSave);
  EXPECT_EQ(messages_, std::vector<std::string>{File(path) + "は読み取り専用のため保存できません。"
                                                             "元のファイルはそのままです。"});
  EXPECT_EQ(ReadBytes(path), "\"kept\"\r\n");
  EXPECT_EQ(form_.Text13->Text(), "new");
  // Not the memo's own file, yet nothing to ask: it is refused whatever the answer.
  EXPECT_EQ(questions_, std::vector<std::string>{});
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::workspace
