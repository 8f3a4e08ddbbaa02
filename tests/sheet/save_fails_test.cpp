// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A Save that cannot finish shows one message naming the file, leaves the previous file as
// it was and no temporary file beside it, and leaves the window as it was: the caption of
// the last good Save, a negative stat not yet repaired.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include <QFile>

#include "charfile/messages.h"
#include "form_fixture.h"
#include "tests/support/file_system.h"

namespace varneth::charfile::testing {
namespace VARNETH_UNITY_ID {

// Writes past `bytes` fail while this lives, as on a full disk.
class FileSizeLimit {
 public:
  // Only the soft limit is lowered. The hard limit stays, because a process without privileges
  // could not raise it again afterwards.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    const rlimit limit{bytes, old_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
    // SIGXFSZ ends the process by default. While it is ignored, a write past the limit returns an
    // error that the code under test can handle.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  }
  ~FileSizeLimit() {
    // The limit goes back before the handler, so no write can meet the low limit with the default
    // action in force. Both are settings of the whole process, so an object should live only
    // around the click.
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  // A copy would restore the old settings a second time, perhaps in the middle of another limit's
  // life.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

using Click = std::function<void()>;

class SaveFails : public FormTest {
 protected:
  // A file that its owner may not write (a write bit for the group only, so it is not
  // read-only) in a folder that takes no new file: no new file beside it, no write in place.
  void UnwritableFileAndFolder(const Click& click) {
    const QString file = folder.filePath(QStringLiteral("build1.ary"));
    const auto permissions = QFile::permissions(folder.path());
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteGroup);
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
    {
      const PermissionChecksOn checks;
      click();
    }
    QFile::setPermissions(folder.path(), permissions);
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
  }
  // No write bit for anyone, in a folder that takes new files; refused even as root.
  void ReadOnlyFile(const Click& click) {
    const QString file = folder.filePath(QStringLiteral("build1.ary"));
    QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    click();
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
  }
  // The click changes nothing in the window and shows the one message.
  void ExpectRefused(const Click& click, const std::string& message, const std::string& what) {
    const auto before = Snapshot(*form);
    click();
    EXPECT_EQ(messages, std::vector<std::string>{message}) << what;
    messages.clear();
    EXPECT_EQ(Differences(before, Snapshot(*form)), std::vector<std::string>{}) << what;
  }
};

TEST_F(SaveFails, KeepsTheOldFileAndLeavesNothingBehind) {
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub")));
  struct Case {
    std::string name;
    std::string stem;  // typed into Text6
    std::function<void(const Click&)> around;
    std::string message;
    std::string vit = "-5";  // a Save that went through would repair "-5" to "1"
  };
  const auto plain = [](const Click& click) { click(); };
  const std::vector<Case> cases = {
      {"a folder in the name", "sub/build1", plain, RefusedNameMessage("sub/build1")},
      {"a backslash in the name", "..\\build1", plain, RefusedNameMessage("..\\build1")},
      {"a NUL in the name", std::string("nul\0byte", 8), plain,
       RefusedNameMessage(std::string("nul\0byte", 8))},
      {"a name too long for the file system", std::string(300, 'a'), plain,
       RefusedNameMessage(std::string(300, 'a'))},
      {"a file its owner may not write in a read-only folder", "build1",
       [this](const Click& click) { UnwritableFileAndFolder(click); },
       "「build1."
       "ary」に保存できませんでした。書き込む権限がありません。元のファイルはそのままです。"},
      {"a read-only file", "build1", [this](const Click& click) { ReadOnlyFile(click); },
       "「build1.ary」は読み取り専用のため保存できません。元のファイルはそのままです。"},
      {"the file size limit in the middle of writing", "build1",
       [](const Click& click) {
         FileSizeLimit limit(100);
         click();
       },
       "「build1."
       "ary」に保存できませんでした。ファイルが大きすぎます。元のファイルはそのままです。"},
      {"a stat beyond the range of numbers", "build1", plain,
       UnwritableValueMessage("build1.ary", true), "1e999"},
  };
  for (const Case& c : cases) {
    form = NewForm();
    Save(*form, "build1");
    ASSERT_TRUE(messages.empty()) << c.name;
    const std::string old = ReadFile("build1.ary");
    const std::vector<std::string> entries = FolderEntries();
    form->Text1[2]->SetText(c.vit);
    form->Text6->SetText(c.stem);
    ExpectRefused([&] { c.around([&] { form->Command3[0]->UserClick(); }); }, c.message, c.name);
    EXPECT_EQ(ReadFile("build1.ary"), old) << c.name;
    EXPECT_EQ(FolderEntries(), entries) << c.name;
    EXPECT_TRUE(QDir(folder.filePath(QStringLiteral("sub"))).isEmpty()) << c.name;
    EXPECT_EQ(form->window.Caption(), "Varneth ver.3 save : build1.ary") << c.name;
  }
}

TEST_F(SaveFails, AFullDiskKeepsTheOldFileAndSaysSoOnce) {
  const QString disk = folder.filePath(QStringLiteral("disk"));
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("disk")));
  const varneth::testing::TmpfsMount mount(disk.toStdString(), 64);
  if (!mount.Available()) GTEST_SKIP() << mount.Why();
  sheet::Form1 onDisk(sheet::Edition::Full, disk.toStdString());
  onDisk.Load();
  onDisk.window.SetMessageSink([this](std::string_view text) { messages.emplace_back(text); });
  Save(onDisk, "build1");
  ASSERT_TRUE(messages.empty());
  const QString path = QDir(disk).filePath(QStringLiteral("build1.ary"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray old = file.readAll();
  file.close();
  mount.Fill("filler");
  onDisk.Text1[1]->SetText("123456789");  // a longer file than the old one
  Save(onDisk, "build1");
  EXPECT_EQ(messages,
            std::vector<std::string>{"「build1.ary」に保存できませんでした。"
                                     "ディスクに空きがありません。元のファイルはそのままです。"});
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), old);
  messages.clear();
  Save(onDisk, "fresh");
  EXPECT_EQ(messages, std::vector<std::string>{
                          "「fresh.ary」に保存できませんでした。ディスクに空きがありません。"});
  EXPECT_EQ(QDir(disk).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{QStringLiteral("build1.ary"), QStringLiteral("filler")}));
}

TEST_F(SaveFails, WhatIsNoRegularFileIsNeverReplaced) {
  ASSERT_TRUE(varneth::testing::MakeFifo(PathOf("fifo.ary")));
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.ary")));
  // The target is relative and is looked up from the link's own folder, so it needs no path.
  ASSERT_EQ(::symlink("fifo.ary", PathOf("to-fifo.ary").c_str()), 0);
  std::vector<std::string> stems = {"fifo", "folder", "to-fifo"};
  // Device 1, 3 is the null device on Linux. Where it cannot be made, its two names stay off the
  // list and the other three still run.
  if (varneth::testing::MakeDeviceNode(PathOf("null.ary"), 1, 3)) {
    ASSERT_EQ(::symlink("null.ary", PathOf("to-null.ary").c_str()), 0);
    stems.insert(stems.end(), {"null", "to-null"});
  }
  const fileio::WriteResult notRegular{.error = fileio::WriteError::NotRegularFile,
                                       .hadOldFile = true};
  const std::vector<std::string> entries = FolderEntries();
  for (const std::string& stem : stems) {
    form->Text6->SetText(stem);
    ExpectRefused([&] { form->Command3[0]->UserClick(); },
                  SaveFailedMessage(stem + ".ary", notRegular), stem);
  }
  // This compares the entries before and after all the clicks; the lstat below adds that fifo.ary
  // is still a FIFO, which a name alone would not tell.
  EXPECT_EQ(FolderEntries(), entries);
  struct stat info {};
  ASSERT_EQ(::lstat(PathOf("fifo.ary").c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// The value is refused as in the case with "1e999" above, but new.ary does not exist. The text is
// spelled out here to fix the wording without a sentence about an old file.
TEST_F(SaveFails, TheOldFileIsMentionedOnlyWhereThereWasOne) {
  form->Text1[1]->SetText("1e999");
  form->Text6->SetText("new");
  ExpectRefused([&] { form->Command3[0]->UserClick(); },
                "「new.ary」に保存できません: 大きすぎて書けない値があります。",
                "a value beyond the range");
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::charfile::testing
