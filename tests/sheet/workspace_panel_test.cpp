// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The workspace panel through the full edition's Form1, as the user clicks it: the memo
// buttons, the drive, folder and file lists, and the calculator keys logging into the memo.
// Each test works in a temporary folder that serves as the working folder.

#include "sheet/workspace_panel.h"

#include <string>
#include <vector>

#include "tests/sheet/panel_fixture.h"
#include "tests/support/listed.h"
#include "tests/support/permission_checks.h"

namespace varneth::workspace {
namespace VARNETH_UNITY_ID {

// Drives the memo, the file browser and the calculator by clicks and key presses, then reads back
// the controls, the bytes on disk and the collected messages. Two paths matter throughout:
// MemoPath, which Save and Open use, and the text in Text12, which shows it but turns into the
// folder's path when the user moves to another folder. The two can therefore differ until a memo
// button writes MemoPath back into Text12. The calculator meets the memo when CalcCheck1 is
// ticked, as its results are then inserted at the caret.
TEST_F(PanelTest, MemoPathStartsAsTextTxtInTheWorkingFolder) {
  EXPECT_EQ(form_.MemoPath, PathOf("text.txt"));
  EXPECT_EQ(form_.Text12->Text(), PathOf("text.txt"));
  EXPECT_EQ(DefaultMemoPath(form_), PathOf("text.txt"));
}

TEST_F(PanelTest, SaveAndOpenGiveTheMemoBack) {
  TypeMemo("ab\r\ncd");
  Click(kSave);
  // The file holds the memo between double quotes with one CR LF after it; the line break inside
  // the memo is written as it is. Opening takes the quotes and the final line break off again.
  EXPECT_EQ(ReadBytes(PathOf("text.txt")), "\"ab\r\ncd\"\r\n");
  // A different text in the memo makes sure the next check sees what Open read, not what was left
  // from before the save.
  TypeMemo("changed");
  Click(kOpen);
  EXPECT_EQ(form_.Text13->Text(), "ab\r\ncd");
  EXPECT_EQ(form_.Text12->Text(), PathOf("text.txt"));
  EXPECT_EQ(form_.window.Focus(), form_.Text13);
  EXPECT_TRUE(messages_.empty());
}

TEST_F(PanelTest, EveryButtonShowsTheMemoPathAndFocusesTheMemo) {
  WriteBytes(PathOf("notes.txt"), "\"first\"\r\n");
  // notes.txt was written after the form had filled its list, so the list is read again before the
  // pick can find it.
  form_.File2->Refresh();
  ASSERT_TRUE(form_.File2->UserPick("notes.txt"));
  EXPECT_EQ(form_.MemoPath, PathOf("notes.txt"));
  EXPECT_EQ(form_.Text12->Text(), PathOf("notes.txt"));  // what "保存" would write

  TypeMemo("ab");
  // The arguments are a start and a length: this selects "b", which the insert then replaces,
  // giving "aにょ". The caret ends up behind the inserted text, so the second insert follows it.
  form_.Text13->SetSelection(1, 1);
  // Focus is moved away first, so that finding it on the memo afterwards shows the button's
  // effect.
  form_.window.SetFocus(*form_.CalcText1);
  Click(kNyo);
  EXPECT_EQ(form_.Text13->Text(), "aにょ");
  EXPECT_EQ(form_.Text12->Text(), PathOf("notes.txt"));
  EXPECT_EQ(form_.window.Focus(), form_.Text13);
  Click(kNyu);
  EXPECT_EQ(form_.Text13->Text(), "aにょにゅ");

  Click(kOpen);
  EXPECT_EQ(form_.Text13->Text(), "first");
  Click(kNew);
  EXPECT_EQ(form_.Text13->Text(), "");
  EXPECT_EQ(form_.MemoPath, PathOf("text.txt"));
  EXPECT_EQ(form_.Text12->Text(), PathOf("text.txt"));
  EXPECT_FALSE(fs::exists(PathOf("text.txt")));  // "新規" writes nothing
}

TEST_F(PanelTest, WithoutAMemoPathOnlyTheInsertsWork) {
  // With no path, Save and Open leave everything alone: the memo keeps its text, no file appears,
  // and Text12 still shows the path from start-up. The insert works because it needs no file.
  form_.MemoPath.clear();
  TypeMemo("keep");
  Click(kSave);
  Click(kOpen);
  Click(kNyo);
  EXPECT_EQ(form_.Text13->Text(), "keepにょ");
  EXPECT_EQ(form_.Text12->Text(), PathOf("text.txt"));
  EXPECT_TRUE(fs::is_empty(folder_));
}

TEST_F(PanelTest, FailedOpenWarnsAndKeepsTheMemo) {
  struct Case {
    const char* name;
    const char* bytes;  // nullptr: no file at all
    std::string message;
  };
  // In the last row "にょ" takes three bytes per character in UTF-8, at offsets 0 to 5, so the first
  // bad byte, 0x80, is at offset 6.
  const std::vector<Case> cases = {
      {"missing.txt", nullptr, "ファイル「" + PathOf("missing.txt") + "」が見つかりません。"},
      {"binary.dat", "\xFF\xFE\x80",
       "ファイル「" + PathOf("binary.dat") + "」はテキストファイルではありません。"},
      {"broken.txt", "にょ\x80\xFF",
       "ファイル「" + PathOf("broken.txt") +
           "」はオフセット 6 のバイトで UTF-8 として壊れています (Shift_JIS としても読めません)。"},
  };
  for (const Case& c : cases) {
    if (c.bytes != nullptr) WriteBytes(PathOf(c.name), c.bytes);
    form_.MemoPath = PathOf(c.name);
    TypeMemo("typed by the user");
    // Messages pile up across the cases; clearing them lets each case demand exactly one.
    messages_.clear();
    Click(kOpen);
    EXPECT_EQ(messages_, std::vector<std::string>{c.message}) << c.name;
    EXPECT_EQ(form_.Text13->Text(), "typed by the user") << c.name;
    EXPECT_EQ(form_.Text12->Text(), PathOf(c.name)) << c.name;
  }
}

TEST_F(PanelTest, FailedSaveWarnsAndKeepsTheOldFile) {
  const std::string locked = PathOf("locked");
  fs::create_directory(locked);
  WriteBytes(locked + "/text.txt", "\"old\"\r\n");
  // No temporary file beside it, and the file itself may not be written by its owner either
  // (a write bit for the group only, so it is not read-only).
  fs::permissions(locked + "/text.txt", fs::perms::owner_read | fs::perms::group_write);
  // The write permission goes last, since text.txt had to be created in the folder first.
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  form_.MemoPath = locked + "/text.txt";
  TypeMemo("new");
  {
    const varneth::testing::PermissionChecksOn checks;
    Click(kSave);
  }
  // Removing a folder's entries takes write permission on it, so it is given back before the test
  // ends.
  fs::permissions(locked, fs::perms::owner_all);
  EXPECT_EQ(messages_, std::vector<std::string>{"ファイル「" + locked +
                                                "/text.txt」に保存できませんでした。"
                                                "書き込む権限がありません。"
                                                "元のファイルはそのままです。"});
  EXPECT_EQ(ReadBytes(locked + "/text.txt"), "\"old\"\r\n");
  EXPECT_EQ(form_.Text13->Text(), "new");
}

TEST_F(PanelTest, OpeningAFolderMovesTheFileListButNotTheMemoPath) {
  fs::create_directory(PathOf("sub"));
  WriteBytes(PathOf("sub/inside.txt"), "x");
  ASSERT_TRUE(form_.Dir1->SetPath(PathOf("sub")));
  EXPECT_EQ(form_.File2->Folder(), PathOf("sub"));
  EXPECT_EQ(Listed(form_.File2->Items()), std::vector<std::string>{"inside.txt"});
  EXPECT_EQ(form_.Text12->Text(), PathOf("sub") + "/");
  TypeMemo("still here");
  // MemoPath has not moved with the folder list, so the save goes to the working folder although
  // Text12 shows "sub/".
  Click(kSave);
  EXPECT_EQ(ReadBytes(PathOf("text.txt")), "\"still here\"\r\n");
  // New builds its path from the folder now open, so this is the step that takes MemoPath to
  // "sub".
  Click(kNew);
  EXPECT_EQ(form_.MemoPath, PathOf("sub/text.txt"));
}

TEST_F(PanelTest, AtTheRootTheSeparatorIsNotDoubledInThePath) {
  ASSERT_TRUE(form_.Dir1->SetPath("/"));
  // Text12 shows the folder's path with "/" appended, which for the root gives "//". New joins the
  // same folder and file name with a single separator.
  EXPECT_EQ(form_.Text12->Text(), "//");
  form_.Text12->SetText("typed");
  form_.Dir1->UserClickEntry();
  EXPECT_EQ(form_.Text12->Text(), "//");
  Click(kNew);
  EXPECT_EQ(form_.MemoPath, "/text.txt");
  EXPECT_EQ(form_.Text12->Text(), "/text.txt");
}

TEST_F(PanelTest, ChoosingADriveMovesTheListsToItsRoot) {
  fs::create_directory(PathOf("volume"));
  const std::string volume = PathOf("volume");
  // A made-up list replaces the mounted drives, so the test does not depend on the machine; "gone"
  // names a folder that does not exist.
  form_.Drive1->SetItems({"/", volume, PathOf("gone")});
  // Of the three entries just "/" contains folder_; volume lies below it.
  form_.Drive1->SelectDriveOf(folder_);
  ASSERT_TRUE(form_.Drive1->SetListIndex(1));
  EXPECT_EQ(form_.Dir1->Path(), volume);
  EXPECT_EQ(form_.File2->Folder(), volume);
  EXPECT_EQ(form_.Text12->Text(), volume + "/");
  EXPECT_TRUE(messages_.empty());

  // Choosing the entry itself succeeds, but its root cannot be read: one message appears, the
  // lists stay where they were and Drive1 goes back to volume.
  ASSERT_TRUE(form_.Drive1->SetListIndex(2));
  EXPECT_EQ(messages_,
            std::vector<std::string>{"ドライブ「" + PathOf("gone") + "」を読み込めません。"});
  EXPECT_EQ(form_.Dir1->Path(), volume);
  EXPECT_EQ(form_.File2->Folder(), volume);
  EXPECT_EQ(form_.Drive1->Drive(), volume);
  EXPECT_EQ(form_.Text12->Text(), volume + "/");

  ASSERT_TRUE(form_.Drive1->SetListIndex(0));
  EXPECT_EQ(form_.Dir1->Path(), "/");
  EXPECT_EQ(form_.Text12->Text(), "/");
}

TEST_F(PanelTest, KeysShowTheirResultAndLogAtTheCaretWhenTicked) {
  // 12 + 34 = 46 shows in CalcText1, and nothing reaches the memo while CalcCheck1 is not ticked.
  Keys("1 2 + 3 4 =");
  EXPECT_EQ(form_.CalcText1->Text(), "46");
  EXPECT_EQ(form_.Text13->Text(), "");

  TypeMemo("[old]");
  form_.Text13->SetSelection(1, 3);
  form_.CalcCheck1->UserClick();
  // The earlier result serves as the left operand, 46 * 2 = 92. The log line replaces the selected
  // "old" and ends in CR LF, which pushes "]" to the next line.
  Keys("* 2 =");
  EXPECT_EQ(form_.CalcText1->Text(), "92");
  EXPECT_EQ(form_.Text13->Text(), "[46 * 2 = 92\r\n]");
  // The value is logged before it is cleared, so the memo says 92 while the display already shows
  // 0. The caret stood behind the previous log line, so this one also lands before "]".
  Keys("CA");
  EXPECT_EQ(form_.Text13->Text(), "[46 * 2 = 92\r\n92 ClearAll\r\n]");
  EXPECT_EQ(form_.CalcText1->Text(), "0");
}

TEST_F(PanelTest, AColumnResetClearsTheCalculationUnderWay) {
  Keys("5 +");
  // The reset leaves the 5 on display but drops the pending "5 +". The next "3 =" therefore gives
  // 3, where a surviving addition would give 8.
  form_.Command4[1]->UserClick();
  EXPECT_EQ(form_.CalcText1->Text(), "5");
  Keys("3 =");
  EXPECT_EQ(form_.CalcText1->Text(), "3");
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::workspace
