// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Names that are not UTF-8: the bytes the folder gave reach the file through Load, a file
// named from outside (the command line, a drop), the memo's "開く" and "保存"; what the window
// shows (the lists, the caption, Text6, the path box, messages) is the name decoded: as
// Shift_JIS where that reads cleanly, else with \xFF for each byte that is no UTF-8.

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "sheet/open_file.h"
#include "tests/support/listed.h"
#include "toolkit/shown_name.h"

namespace varneth::charfile::testing {
namespace VARNETH_UNITY_ID {

struct Name {
  std::string bytes;  // without ".ary"
  std::string shown;
};

const std::vector<Name> kNames = {
    {"bad\xFF", "bad\\xFF"},
    {"\x95\x5C", "表"},  // Shift_JIS: its second byte is the one of "\"
    {"にょ\xE3\x81", "にょ\\xE3\\x81"},
    {"\x82\xA0\xFF", "\\x82\\xA0\\xFF"},  // no clean Shift_JIS either
    {"plain", "plain"},
};

class FileNames : public FormTest {
 protected:
  // An empty working folder and a window started in it, for the next name.
  void Afresh() {
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
      std::filesystem::remove(entry.path());
    }
    messages.clear();
    form = NewForm();
  }
  // Counted by the bytes: QDir leaves out names it cannot decode.
  std::size_t EntryCount() const {
    const std::filesystem::directory_iterator entries(Folder());
    return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
  }
  // A Knight with STR 80, saved by the program and then renamed, as a user's archive tool
  // would leave it.
  void SaveAs(const std::string& bytes) {
    form->Combo1[0]->SetListIndex(7);
    form->Text1[1]->SetText("80");
    Save(*form, "saved");
    ASSERT_EQ(std::rename(PathOf("saved.ary").c_str(), PathOf(bytes).c_str()), 0);
    form = NewForm();
  }
};

TEST(ShownName, DecodesWhatItCanAndMarksEveryOtherByte) {
  for (const Name& name : kNames) EXPECT_EQ(toolkit::ShownName(name.bytes), name.shown);
  EXPECT_EQ(toolkit::ShownName("a\xC0\xAF\xFF"), "a\\xC0\\xAF\\xFF");  // an overlong "/"
}

TEST_F(FileNames, EveryNameLoadsFromFile1AndSavesBackToItself) {
  for (const Name& name : kNames) {
    Afresh();
    const std::string file = name.bytes + ".ary";
    SaveAs(file);
    form->File1->Refresh();
    EXPECT_EQ(Listed(form->File1->Items()), std::vector<std::string>{file}) << name.shown;
    // The view picks by row, that is by the bytes; the driver by the name shown.
    ASSERT_TRUE(form->File1->UserPick(file)) << name.shown;
    EXPECT_EQ(toolkit::ShownText(*form->File1), name.shown + ".ary");
    form->Command3[1]->UserClick();
    EXPECT_EQ(messages, std::vector<std::string>{}) << name.shown;
    EXPECT_EQ(form->window.Caption(), "Varneth ver.3 open : " + name.shown + ".ary");
    EXPECT_EQ(form->Text6->Text(), name.shown);
    EXPECT_EQ(form->Text1[1]->Text(), "80") << name.shown;

    form->Text1[1]->SetText("81");
    form->Command3[0]->UserClick();
    EXPECT_EQ(messages, std::vector<std::string>{}) << name.shown;
    EXPECT_EQ(EntryCount(), 1u) << name.shown;
    EXPECT_EQ(SplitLines(ReadFile(file))[HeadAt(3, 0, 3)], "81") << name.shown;
    EXPECT_EQ(form->window.Caption(), "Varneth ver.3 save : " + name.shown + ".ary");
  }
}

TEST_F(FileNames, EveryNameOpensFromOutsideAndIsNamedAsShownInMessages) {
  for (const Name& name : kNames) {
    Afresh();
    const std::string file = name.bytes + ".ary";
    SaveAs(file);
    sheet::OpenCharacterFile(*form, PathOf(file));
    EXPECT_EQ(messages, std::vector<std::string>{}) << name.shown;
    EXPECT_EQ(form->Text1[1]->Text(), "80") << name.shown;

    WriteFile(file, "no character file\r\n");
    form->File1->Refresh();
    ASSERT_TRUE(form->File1->UserPick(file));
    form->Command3[1]->UserClick();
    ASSERT_EQ(messages.size(), 1u) << name.shown;
    EXPECT_NE(messages[0].find("「" + name.shown + ".ary」"), std::string::npos) << messages[0];
    messages.clear();
    sheet::OpenCharacterFile(*form, PathOf(name.bytes + ".txt"));
    ASSERT_EQ(messages.size(), 1u) << name.shown;
    EXPECT_NE(messages[0].find(toolkit::ShownName(PathOf(name.bytes + ".txt"))), std::string::npos)
        << messages[0];
  }
}

TEST_F(FileNames, TheMemoOpensAndSavesEveryName) {
  for (const Name& name : kNames) {
    Afresh();
    const std::string file = name.bytes + ".txt";
    WriteFile(file, "\"old memo\"\r\n");
    form->File2->Refresh();
    ASSERT_TRUE(form->File2->UserPick(file)) << name.shown;
    EXPECT_EQ(form->Text12->Text(), PathOf(name.shown + ".txt"));
    form->Command5[1]->UserClick();
    EXPECT_EQ(form->Text13->Text(), "old memo") << name.shown;
    form->Text13->SetText("new memo");
    form->Command5[2]->UserClick();
    EXPECT_EQ(messages, std::vector<std::string>{}) << name.shown;
    EXPECT_EQ(ReadFile(file), "\"new memo\"\r\n") << name.shown;
    EXPECT_EQ(EntryCount(), 1u) << name.shown;
  }
}

TEST_F(FileNames, AFolderOfEveryNameOpensInTheFolderList) {
  for (const Name& name : kNames) {
    Afresh();
    std::filesystem::create_directory(PathOf(name.bytes));
    WriteFile(name.bytes + "/inside.txt", "\"inside\"\r\n");
    form->Dir1->Refresh();
    ASSERT_TRUE(form->Dir1->SetPath(name.bytes)) << name.shown;
    EXPECT_EQ(form->Text12->Text(), PathOf(name.shown) + "/") << name.shown;
    EXPECT_EQ(Listed(form->File2->Items()), std::vector<std::string>{"inside.txt"}) << name.shown;
    ASSERT_TRUE(form->File2->UserPick("inside.txt"));
    form->Command5[1]->UserClick();
    EXPECT_EQ(form->Text13->Text(), "inside") << name.shown;
    EXPECT_EQ(messages, std::vector<std::string>{}) << name.shown;
    ASSERT_TRUE(form->Dir1->SetPath(".."));
    EXPECT_EQ(form->Dir1->Path(), Folder());
    std::filesystem::remove_all(PathOf(name.bytes));
  }
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::charfile::testing
