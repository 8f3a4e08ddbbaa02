// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "保存" onto a file the memo does not hold asks first: a file it never opened, one it clicked
// in the file list, one "開く" refused, one another program changed since. A new file and the
// memo's own file are saved at once. いいえ writes nothing.

#include <fcntl.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/sheet/panel_fixture.h"

namespace varneth::workspace {
namespace VARNETH_UNITY_ID {

// Checks when 保存 asks before it overwrites, which question it asks, and that the answer decides
// what the file holds afterwards. A case first brings the memo and the files into some relation,
// then types "memo", sets answer_ and saves. The prepared files start as kOld, whose bytes differ
// from the saved memo's, so a replacement shows at once. The later tests cover a second save after
// はい and a window that has no one to ask.
constexpr std::string_view kOld = "\"the user's own\"\r\n";

// The two expected questions tell a file the memo does not hold from one it holds but which has
// changed on disk. Both name the bare file, although MemoPath is a full path.
class MemoQuestionTest : public PanelTest {
 protected:
  static std::string NotOpened(const std::string& name) {
    return "「" + name + "」は開いていないファイルです。上書きしますか？";
  }
  static std::string Changed(const std::string& name) {
    return "「" + name + "」はほかのプログラムが変更しました。上書きしますか？";
  }
  void OpenFile(const std::string& name) {
    form_.MemoPath = PathOf(name);
    Click(kOpen);
  }
  // Another program rewrites the file in place with bytes of the same length, a second later.
  void RewriteSameSize(const std::string& name) {
    // A zero replaces the letter o, so the length stays at the 18 bytes of kOld and the size gives
    // nothing away.
    WriteBytes(PathOf(name), "\"the user's 0wn\"\r\n");
    struct stat info {};
    ::stat(PathOf(name).c_str(), &info);
    // The access time is kept and the modification time moves on by one second. Without that, a
    // rewrite soon after the open could carry the same time stamp on a coarse clock and pass
    // unnoticed.
    const timespec times[2] = {info.st_atim, {info.st_mtim.tv_sec + 1, info.st_mtim.tv_nsec}};
    ::utimensat(AT_FDCWD, PathOf(name).c_str(), times, 0);
  }
};

TEST_F(MemoQuestionTest, SaveAsksBeforeItReplacesAFileTheMemoDoesNotHold) {
  struct Case {
    std::string what;
    std::string file;              // the file "保存" goes to; kOld there unless made by `before`
    std::function<void()> before;  // what the user (or another program) did first
    std::string question;          // empty: saved at once
    bool answer;
    bool replaced;
  };
  // Where no question is expected the answer is set to いいえ, so a question asked by mistake would
  // also leave the file unreplaced.
  const std::vector<Case> cases = {
      {"a new file", "new.txt", [&] { form_.MemoPath = PathOf("new.txt"); }, "", false, true},
      {"a file the memo opened", "opened.txt", [&] { OpenFile("opened.txt"); }, "", false, true},
      {"a file the memo saved", "saved.txt",
       [&] {
         // With the file gone, this first save creates it without a question, and from then on the
         // memo holds it.
         fs::remove(PathOf("saved.txt"));
         form_.MemoPath = PathOf("saved.txt");
         Click(kSave);
       },
       "", false, true},
      {"the user's text.txt, いいえ", "text.txt", [] {}, NotOpened("text.txt"), false, false},
      {"the user's text.txt, はい", "text.txt", [] {}, NotOpened("text.txt"), true, true},
      {"a file clicked in the list", "big.ary",
       [&] {
         OpenFile("opened.txt");
         form_.File2->Refresh();
         // The click moves the path to big.ary while the memo still holds the text of opened.txt.
         ASSERT_TRUE(form_.File2->UserPick("big.ary"));
       },
       NotOpened("big.ary"), false, false},
      {"a file 開く refused", "refused.txt",
       [&] {
         // The length is given because the text has a zero byte in the middle; without it the
         // string would end after the x.
         WriteBytes(PathOf("refused.txt"), std::string("\"x\0y\"", 5));
         OpenFile("refused.txt");
       },
       NotOpened("refused.txt"), false, false},
      {"the memo's own file, refused when opened again", "mine.txt",
       [&] {
         OpenFile("mine.txt");
         WriteBytes(PathOf("mine.txt"), std::string("\0\0", 2));
         // The refused second open also ends the memo's hold on its file, so the question is the
         // one for a file not opened, not the one for a changed file.
         Click(kOpen);
       },
       NotOpened("mine.txt"), false, false},
      {"its own file, grown elsewhere", "grown.txt",
       [&] {
         OpenFile("grown.txt");
         WriteBytes(PathOf("grown.txt"), "\"the user's own, longer\"\r\n");
       },
       Changed("grown.txt"), false, false},
      {"its own file, rewritten elsewhere to the same size", "touched.txt",
       [&] {
         OpenFile("touched.txt");
         RewriteSameSize("touched.txt");
       },
       Changed("touched.txt"), false, false},
      {"its own file, replaced by another", "swapped.txt",
       [&] {
         OpenFile("swapped.txt");
         WriteBytes(PathOf("other.txt"), kOld);
         // The other file has the same bytes and size as the opened one, so comparing contents or
         // lengths would not notice the exchange.
         fs::rename(PathOf("other.txt"), PathOf("swapped.txt"));
       },
       Changed("swapped.txt"), false, false},
      {"its own file, changed elsewhere, はい", "grown.txt",
       [&] {
         OpenFile("grown.txt");
         WriteBytes(PathOf("grown.txt"), "\"changed again\"\r\n");
       },
       Changed("grown.txt"), true, true},
      {"its own file after 新規", "text.txt",
       [&] {
         OpenFile("text.txt");
         // 新規 drops the hold on text.txt while the path still leads there, so even the file just
         // opened needs a question.
         Click(kNew);
       },
       NotOpened("text.txt"), false, false},
  };
  for (const Case& c : cases) {
    Click(kNew);
    for (const char* name : {"text.txt", "opened.txt", "big.ary", "mine.txt", "grown.txt",
                             "touched.txt", "swapped.txt"}) {
      // Written afresh for each case, since several share a name. new.txt is left out because its
      // case needs a file that does not exist.
      WriteBytes(PathOf(name), kOld);
    }
    c.before();
    // Read after c.before(), which may itself rewrite the file; what counts is that いいえ keeps
    // those bytes.
    const std::string before = fs::exists(PathOf(c.file)) ? ReadBytes(PathOf(c.file)) : "";
    TypeMemo("memo");
    answer_ = c.answer;
    // Cleared here because the preparation may already have brought up messages, such as a refused
    // 開く.
    questions_.clear();
    messages_.clear();
    Click(kSave);
    EXPECT_EQ(form_.Text12->Text(), PathOf(c.file)) << c.what;
    EXPECT_EQ(questions_, c.question.empty() ? std::vector<std::string>{}
                                             : std::vector<std::string>{c.question})
        << c.what;
    EXPECT_EQ(ReadBytes(PathOf(c.file)), c.replaced ? "\"memo\"\r\n" : before) << c.what;
    EXPECT_EQ(form_.Text13->Text(), "memo") << c.what;
    EXPECT_TRUE(messages_.empty()) << c.what;
  }
}

TEST_F(MemoQuestionTest, AFileReplacedAfterTheQuestionIsTheMemosOwn) {
  WriteBytes(PathOf("text.txt"), kOld);
  TypeMemo("first");
  Click(kSave);
  TypeMemo("second");
  // Drops the question of the first save. That save changed the file itself, and the second must
  // not take this for another program's change.
  questions_.clear();
  Click(kSave);
  EXPECT_TRUE(questions_.empty());
  EXPECT_EQ(ReadBytes(PathOf("text.txt")), "\"second\"\r\n");
}

TEST_F(MemoQuestionTest, WithoutAnyoneToAnswerNothingIsReplaced) {
  // With an empty sink no answer can come, and the save must treat that like いいえ.
  form_.window.SetQuestionSink({});
  WriteBytes(PathOf("text.txt"), kOld);
  TypeMemo("memo");
  Click(kSave);
  EXPECT_EQ(ReadBytes(PathOf("text.txt")), kOld);
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::workspace
