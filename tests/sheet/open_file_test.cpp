// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A character file named from outside the window (the command line, a drop): the window
// moves to the file's folder, selects the file in File1 and loads it as the Load button does;
// a path that is no character file gets one message naming it and changes nothing.
#include "sheet/open_file.h"

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <QDir>
#include <QTemporaryDir>

#include "charfile/messages.h"
#include "form_fixture.h"
#include "tests/support/listed.h"

namespace varneth::charfile::testing {
namespace VARNETH_UNITY_ID {

using sheet::Form1;

// The window starts in one folder; the files to open lie in another.
class OpenFile : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    ASSERT_TRUE(other.isValid());
    // A Knight with STR 80 saved from a window in the other folder, twice, and a neighbour.
    Form1 saver(sheet::Edition::Full, Other());
    saver.Load();
    saver.Combo1[0]->SetListIndex(7);
    saver.Text1[1]->SetText("80");
    for (const char* stem : {"knight", "KNIGHT2", "neighbour"}) Save(saver, stem);
    QDir(other.path()).rename(QStringLiteral("KNIGHT2.ary"), QStringLiteral("KNIGHT2.ARY"));
  }

  // The memo pad keeps the folder the window started in.
  static std::map<std::string, std::string> WithoutMemoPath(Form1& f) {
    auto state = Snapshot(f);
    state.erase("Text12(0)");
    return state;
  }

  std::string Other() const { return other.path().toStdString(); }
  std::string InOther(const std::string& name) const { return Other() + "/" + name; }

  QTemporaryDir other;
};

TEST_F(OpenFile, MovesToTheFilesFolderAndLoadsItAsLoadDoes) {
  for (const std::string name : {"knight.ary", "KNIGHT2.ARY"}) {
    form = NewForm();
    sheet::OpenCharacterFile(*form, InOther(name));
    EXPECT_EQ(messages, std::vector<std::string>{}) << name;
    EXPECT_EQ(form->workingFolder, Other()) << name;
    EXPECT_EQ(form->File1->Folder(), Other()) << name;
    EXPECT_EQ(Listed(form->File1->Items()),
              (std::vector<std::string>{"KNIGHT2.ARY", "knight.ary", "neighbour.ary"}));
    EXPECT_EQ(form->File1->FileName(), name);
    EXPECT_EQ(form->window.Caption(), "Varneth ver.3 open : " + name);
    EXPECT_EQ(form->Text1[1]->Text(), "80") << name;

    // The same file loaded with the Load button by a window started in its folder.
    Form1 there(sheet::Edition::Full, Other());
    there.Load();
    Load(there, name);
    EXPECT_EQ(Differences(WithoutMemoPath(there), WithoutMemoPath(*form)),
              std::vector<std::string>{})
        << name;

    // A Save writes beside the file, not into the folder the window started in.
    Save(*form, "again");
    EXPECT_TRUE(QFile::exists(QString::fromStdString(InOther("again.ary")))) << name;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(PathOf("again.ary")))) << name;
    QFile::remove(QString::fromStdString(InOther("again.ary")));
  }
}

TEST_F(OpenFile, APathThatIsNoCharacterFileChangesNothing) {
  struct Case {
    std::string path;
    std::string message;
  };
  WriteFile("notes.txt", "3\r\n");
  const std::vector<Case> cases = {
      {InOther("missing.ary"),
       ReadFailedMessage(InOther("missing.ary"), fileio::ReadError::NotFound)},
      {Other(), ReadFailedMessage(Other(), fileio::ReadError::NotRegularFile)},
      {InOther("nowhere/knight.ary"),
       ReadFailedMessage(InOther("nowhere/knight.ary"), fileio::ReadError::NotFound)},
      {PathOf("notes.txt"), NotACharacterFileMessage(PathOf("notes.txt"))},
  };
  const auto before = Snapshot(*form);
  const std::vector<std::string> listed = Listed(form->File1->Items());
  for (const Case& c : cases) {
    sheet::OpenCharacterFile(*form, c.path);
    EXPECT_EQ(messages, std::vector<std::string>{c.message}) << c.path;
    messages.clear();
    EXPECT_EQ(Differences(before, Snapshot(*form)), std::vector<std::string>{}) << c.path;
    EXPECT_EQ(form->workingFolder, Folder()) << c.path;
    EXPECT_EQ(Listed(form->File1->Items()), listed) << c.path;
  }
}

TEST_F(OpenFile, ABadCharacterFileGetsLoadsMessageInItsFolder) {
  std::ofstream(InOther("bad.ary"), std::ios::binary) << "3\r\nx\r\n";
  Form1 there(sheet::Edition::Full, Other());
  there.Load();
  std::vector<std::string> loadSays;
  there.window.SetMessageSink([&](std::string_view text) { loadSays.emplace_back(text); });
  Load(there, "bad.ary");
  ASSERT_EQ(loadSays.size(), 1u);

  // The window shows a file loaded in its own folder, in capitals.
  Save(*form, "KEEP");
  QFile::rename(QString::fromStdString(PathOf("KEEP.ary")),
                QString::fromStdString(PathOf("KEEP.ARY")));
  Load(*form, "KEEP.ARY");
  messages.clear();
  const auto before = Snapshot(*form);
  sheet::OpenCharacterFile(*form, InOther("bad.ary"));
  EXPECT_EQ(messages, loadSays);
  EXPECT_EQ(Differences(before, Snapshot(*form)), std::vector<std::string>{});
  // The user went to the file's folder: a Save writes there, by its own name, not by that of
  // the file loaded in the folder left behind.
  EXPECT_EQ(form->workingFolder, Other());
  EXPECT_EQ(form->File1->FileName(), "bad.ary");
  form->Command3[0]->UserClick();
  EXPECT_TRUE(QFile::exists(QString::fromStdString(InOther("KEEP.ary"))));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(InOther("KEEP.ARY"))));
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::charfile::testing
