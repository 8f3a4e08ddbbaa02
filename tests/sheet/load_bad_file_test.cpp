// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A file that is missing, unreadable or bad in any value shows one message naming the file
// (and the line of the first bad value) and changes nothing in the window: not the caption,
// not Text6, not one control of any column.
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <QFile>

#include "charfile/messages.h"
#include "form_fixture.h"
#include "tests/support/file_system.h"
#include "tests/support/listed.h"

namespace varneth::charfile::testing {
namespace VARNETH_UNITY_ID {

// Loads files that must be refused and checks two things: the one message shown, and a window that
// has not moved. SetUp saves a changed window as keep.ary, then keeps that file's lines in good
// and the window's state in before. The tests spoil a copy of good, or the file behind a picked
// name, load it, and compare a new snapshot with before. Messages pile up from one load to the
// next, so a test that loads several files clears them after each.
class LoadBadFile : public FormTest {
 protected:
  // A window away from its start: other jobs and values, a caption and name from a Save.
  void SetUp() override {
    FormTest::SetUp();
    form->Combo1[1]->SetListIndex(7);
    form->Combo2[1]->SetListIndex(30);
    form->Text1[2]->SetText("25");
    form->Check[5][2]->SetValue(2);
    form->Text11[0]->SetText("7.5");
    Save(*form, "keep");
    ASSERT_TRUE(messages.empty());
    good = SplitLines(ReadFile("keep.ary"));
    // Taken after the Save, so the caption and name it set count as the state to keep.
    before = Snapshot(*form);
  }

  // Loads the bytes as "bad.ary"; expects the one message and an unchanged window.
  void ExpectRefused(const std::string& bytes, int line, const std::string& what) {
    WriteFile("bad.ary", bytes);
    Load(*form, "bad.ary");
    // An ASSERT, because the next check reads messages[0], which must not happen when no message
    // came.
    ASSERT_EQ(messages.size(), 1u) << what;
    // Only the file and line are matched here; whole message texts are compared in
    // MessagesNameTheLineTheValueAndTheFault.
    EXPECT_NE(messages[0].find("「bad.ary」の " + std::to_string(line) + " 行目"),
              std::string::npos)
        << what << ": " << messages[0];
    messages.clear();
    EXPECT_EQ(Differences(before, Snapshot(*form)), std::vector<std::string>{}) << what;
  }

  std::vector<std::string> WithValue(std::size_t index, const std::string& text) const {
    std::vector<std::string> values = good;
    values[index] = text;
    return values;
  }

  std::vector<std::string> good;
  std::map<std::string, std::string> before;
};

TEST_F(LoadBadFile, EachKindOfBadValueNamesItsLine) {
  struct Case {
    std::string name;
    std::vector<std::string> values;
  };
  std::vector<std::string> tooMany = good;
  tooMany.push_back("0");
  const std::vector<Case> cases = {
      {"169 values not beginning with 3", WithValue(0, "2")},
      {"170 values", tooMany},
      {"job 13", WithValue(HeadAt(3, 0, 0), "13")},
      {"Knight's job level 51", WithValue(HeadAt(3, 1, 1), "50")},
      {"check box value 3", WithValue(TailAt(3, 1, 4), "3")},
      {"check box value not whole", WithValue(TailAt(3, 1, 4), "1.5x")},
      {"cavalry -1", WithValue(TailAt(3, 2, 32), "-1")},
      {"a weapon the Novice lists do not hold", WithValue(TailAt(3, 0, 33), "7")},
      {"mastery beyond 16 bits", WithValue(TailAt(3, 0, 35), "40000")},
      {"speed potion 4", WithValue(TailAt(3, 2, 38), "4")},
      {"weapon text not UTF-8", WithValue(TailAt(3, 1, 40), "\xc3")},
  };
  for (const Case& c : cases) {
    // The first value that differs from the good file is the bad one.
    std::size_t index = 0;
    while (index < good.size() && good[index] == c.values[index]) ++index;
    ExpectRefused(Lines(c.values), static_cast<int>(index) + 1, c.name);
  }
}

TEST_F(LoadBadFile, ATruncatedFileOrAnXOnAnyLineLoadsNothing) {
  for (std::size_t count = 0; count < good.size(); ++count) {
    // 126 and 63 values are the older versions' files, whatever they hold.
    if (count == 126 || count == 63) continue;
    const std::vector<std::string> head(good.begin(), good.begin() + static_cast<long>(count));
    // Reported at the line the file ends at.
    ExpectRefused(Lines(head), static_cast<int>(std::max<std::size_t>(count, 1)),
                  "truncated to " + std::to_string(count));
  }
  for (std::size_t index = 0; index < good.size(); ++index) {
    // Counted from the first tail value, the values come in groups of 41 whose last two, 39 and
    // 40, are text: distance 80 gives 80 % 41 = 39 and is left out, distance 82 gives 0 and is
    // tried. The first comparison must stay in front, since the unsigned subtraction would wrap
    // for a smaller index.
    const bool text = index >= TailAt(3, 0, 0) && (index - TailAt(3, 0, 0)) % 41 >= 39;
    if (text) continue;  // Text11 and Text19 take any text
    ExpectRefused(Lines(WithValue(index, "x")), static_cast<int>(index) + 1,
                  "x on line " + std::to_string(index + 1));
  }
}

TEST_F(LoadBadFile, AFileThatVanishedOrCannotBeReadLoadsNothing) {
  WriteFile("gone.ary", Lines(good));
  // The list is read while the file still exists, so the pick succeeds and the loss is first met
  // by the click.
  form->File1->Refresh();
  ASSERT_TRUE(form->File1->UserPick("gone.ary"));
  QFile::remove(folder.filePath(QStringLiteral("gone.ary")));
  form->Command3[1]->UserClick();
  EXPECT_EQ(messages,
            std::vector<std::string>{ReadFailedMessage("gone.ary", fileio::ReadError::NotFound)});
  // After the failed load the list no longer offers the vanished name.
  EXPECT_EQ(Listed(form->File1->Items()), std::vector<std::string>{"keep.ary"});
  messages.clear();
  EXPECT_EQ(Differences(before, Snapshot(*form)), std::vector<std::string>{});

  WriteFile("locked.ary", Lines(good));
  const QString locked = folder.filePath(QStringLiteral("locked.ary"));
  QFile::setPermissions(locked, {});
  form->File1->Refresh();
  ASSERT_TRUE(form->File1->UserPick("locked.ary"));
  {
    // Root may read a file whatever its mode, so the refusal depends on permission checks being in
    // force during the click. The block ends the guard before the results are compared.
    const PermissionChecksOn checks;
    form->Command3[1]->UserClick();
  }
  EXPECT_EQ(messages, std::vector<std::string>{
                          ReadFailedMessage("locked.ary", fileio::ReadError::Unreadable)});
  EXPECT_EQ(Differences(before, Snapshot(*form)), std::vector<std::string>{});
}

// Opening a FIFO for reading normally waits for a writer, and a device of zeros has no end, so a
// load that did not look at the kind of file first could hang here instead of failing.
TEST_F(LoadBadFile, AListedFileSwappedForNoPlainFileEndsAtOnce) {
  using varneth::testing::MakeDeviceNode;
  using varneth::testing::MakeFifo;
  struct Case {
    std::string name;
    std::function<bool(const std::string& path)> swap;
    fileio::ReadError error;
  };
  const auto link = [this](const std::string& to) {
    return [this, to](const std::string& path) {
      return ::symlink(PathOf(to).c_str(), path.c_str()) == 0;
    };
  };
  ASSERT_TRUE(MakeFifo(PathOf("fifo")));
  // False where the node cannot be made; the two device cases are then left out.
  const bool devices = MakeDeviceNode(PathOf("zero"), 1, 5);
  std::vector<Case> cases = {
      {"a FIFO", [](const std::string& path) { return MakeFifo(path); },
       fileio::ReadError::NotRegularFile},
      {"a link to a FIFO", link("fifo"), fileio::ReadError::NotRegularFile},
      {"a folder",
       [](const std::string& path) { return QDir().mkdir(QString::fromStdString(path)); },
       fileio::ReadError::NotRegularFile},
      {"a sparse file of 3 GiB",
       [](const std::string& path) {
         // The stream creates an empty file and truncate stretches it to 3 * 2^30 bytes without
         // writing data, so the test needs no 3 GiB of disk. The LL matters: the shifted value
         // does not fit a 32-bit int.
         std::ofstream{path};
         return ::truncate(path.c_str(), 3LL << 30) == 0;
       },
       fileio::ReadError::TooLarge},
  };
  if (devices) {
    cases.push_back({"a device of zeros",
                     [](const std::string& path) { return MakeDeviceNode(path, 1, 5); },
                     fileio::ReadError::NotRegularFile});
    cases.push_back(
        {"a link to a device of zeros", link("zero"), fileio::ReadError::NotRegularFile});
  }
  for (const Case& c : cases) {
    WriteFile("swapped.ary", Lines(good));
    // List and pick need the plain file; the swap happens between the pick and the click.
    form->File1->Refresh();
    ASSERT_TRUE(form->File1->UserPick("swapped.ary")) << c.name;
    ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("swapped.ary")))) << c.name;
    ASSERT_TRUE(c.swap(PathOf("swapped.ary"))) << c.name;
    form->Command3[1]->UserClick();
    EXPECT_EQ(messages, std::vector<std::string>{ReadFailedMessage("swapped.ary", c.error)})
        << c.name;
    messages.clear();
    EXPECT_EQ(Differences(before, Snapshot(*form)), std::vector<std::string>{}) << c.name;
    QFile::remove(folder.filePath(QStringLiteral("swapped.ary")));
    // remove does not delete a folder and rmdir deletes nothing else, so both are called and one
    // of them has no effect. A leftover would stand in the way of the next case's plain file.
    QDir().rmdir(folder.filePath(QStringLiteral("swapped.ary")));
  }
  // Placed last so that the other cases have run before the test is marked as skipped.
  if (!devices) GTEST_SKIP() << "mknod needs root: the device node cases did not run";
}

TEST_F(LoadBadFile, MessagesNameTheLineTheValueAndTheFault) {
  struct Case {
    std::string bytes;
    std::string message;
  };
  const std::vector<Case> cases = {
      {Lines(WithValue(85, "1e309")),
       "「bad.ary」の 86 行目「1e309」: 値が大きすぎて、保存し直すことができません。"
       "何も読み込んでいません。"},
      {Lines(WithValue(19, "1,5")),
       "「bad.ary」の 20 行目「1,5」: カンマがあります。値は 1 行に 1 つ、小数点は「.」です。"
       "何も読み込んでいません。"},
      {"3\r\n7\r\n",
       "「bad.ary」の 2 行目: ファイルがここで終わっています。値が 2 個しかありません。"
       "キャラクターファイルの値は 169 個 (ver.3)、126 個 (ver.2) または 63 個 (ver.1) です。"
       "何も読み込んでいません。"},
      {std::string(70000, '1'),
       "「bad.ary」は大きすぎます (64 KiB まで)。何も読み込んでいません。"},
  };
  for (const Case& c : cases) {
    WriteFile("bad.ary", c.bytes);
    Load(*form, "bad.ary");
    EXPECT_EQ(messages, std::vector<std::string>{c.message});
    messages.clear();
    EXPECT_EQ(Differences(before, Snapshot(*form)), std::vector<std::string>{}) << c.message;
  }
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::charfile::testing
