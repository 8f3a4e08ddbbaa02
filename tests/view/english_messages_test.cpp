// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The messages the form builds around file names, figures and share codes, in the English
// window: every one is English but for the name it quotes, which stays as it is; the Japanese
// window shows them as the form wrote them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QTranslator>

#include "charfile/messages.h"
#include "charfile/share_code.h"
#include "fileio/messages.h"
#include "tests/view/japanese_text.h"
#include "toolkit/q_string.h"
#include "view/controls/translated_message.h"
#include "view/features/chart_module.h"
#include "workspace/memo_file.h"

namespace varneth::view::testing {

namespace VARNETH_UNITY_ID {

using ::testing::IsEmpty;

// Every message naming a file, for one name: each fault a character file, a memo and a save
// can have, with the reasons the system gives.
std::vector<std::string> MessagesNaming(const std::string& name) {
  using charfile::Problem;
  std::vector<std::string> all;
  for (const Problem problem : {Problem::ValueCount, Problem::TooManyValues, Problem::VersionMark,
                                Problem::Comma, Problem::Utf16, Problem::NotANumber,
                                Problem::OutOfRange, Problem::NotUtf8, Problem::Unwritable}) {
    charfile::ParseError error{
        .line = 12, .problem = problem, .valueCount = 40, .low = 0, .high = 9999, .value = "12a"};
    all.push_back(charfile::BadFileMessage(name, error));
  }
  all.push_back(charfile::BadFileMessage(name, {.valueCount = 0}));
  for (const fileio::ReadError error :
       {fileio::ReadError::NotFound, fileio::ReadError::NotRegularFile, fileio::ReadError::TooLarge,
        fileio::ReadError::Unreadable}) {
    all.push_back(charfile::ReadFailedMessage(name, error));
    // The memo names its file "ファイル「memo.txt」", as the chart's export does.
    all.push_back(
        fileio::ReadFailureMessage("ファイル「" + name + "」", error, workspace::kMemoFileBound));
  }
  all.push_back(charfile::NotACharacterFileMessage(name));
  all.push_back(charfile::RefusedNameMessage(name));
  all.push_back(charfile::UnwritableValueMessage(name, true));
  all.push_back(charfile::UnwritableValueMessage(name, false));
  using fileio::WriteError;
  for (const WriteError error :
       {WriteError::NotRegularFile, WriteError::ReadOnly, WriteError::NameRefused,
        WriteError::Failed, WriteError::NoJournal, WriteError::NotRestored}) {
    for (const int cause : {0, EROFS, EACCES, EPERM, ENOSPC, EDQUOT, EFBIG, ENAMETOOLONG, EILSEQ,
                            ELOOP, ENOENT, ENOTDIR, EIO, EXDEV}) {
      all.push_back(charfile::SaveFailedMessage(name, {error, cause, true}));
      all.push_back(fileio::WriteFailureMessage("ファイル「" + name + "」", {error, cause, false}));
    }
  }
  // Built inside the form, as the driver prints them: a memo saved over a file it did not
  // open or that another program changed, a memo that is no text, the last session missing.
  for (const char* said : {"は開いていないファイルです。上書きしますか？",
                           "はほかのプログラムが変更しました。上書きしますか？"}) {
    all.push_back("「" + name + "」" + said);
  }
  all.push_back("ファイル「" + name + "」はテキストファイルではありません。");
  all.push_back("ファイル「" + name +
                "」はオフセット 1234 のバイトで UTF-8 として壊れています (Shift_JIS としても読め"
                "ません)。");
  all.push_back("ファイル「" + name +
                "」に保存できません: 「♥」は Shift_JIS で書けない文字です。"
                "何も書き込んでいません。");
  all.push_back("ドライブ「" + name + "」を読み込めません。");
  all.push_back(ChartModuleFailedMessage(name));  // the system's reason names the module
  return all;
}

// The messages that name no file: each fault of a share code, and the last session's record
// missing or holding a bad code (as the driver prints them).
std::vector<std::string> MessagesOfCodes() {
  using charfile::CodeFault;
  std::vector<std::string> all;
  for (const CodeFault fault :
       {CodeFault::Empty, CodeFault::NotACode, CodeFault::NewerVersion, CodeFault::BadCharacter,
        CodeFault::Cut, CodeFault::ExtraText, CodeFault::Mistyped, CodeFault::BadContent}) {
    all.push_back(charfile::CodeErrorMessage({fault, 7, "9"}));
  }
  all.push_back("前回の終了時の記録がありません。何も変えていません。");
  all.push_back("前回の終了時の記録の列 2: " + charfile::CodeErrorMessage({CodeFault::Cut, 0, {}}));
  return all;
}

std::vector<std::string> EveryMessage(const std::string& name) {
  std::vector<std::string> all = MessagesOfCodes();
  const std::vector<std::string> naming = MessagesNaming(name);
  all.insert(all.end(), naming.begin(), naming.end());
  return all;
}

class EnglishMessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(english_.load(QStringLiteral("varneth_en"), QStringLiteral(VARNETH_TRANSLATIONS)));
    QCoreApplication::installTranslator(&english_);
  }
  void TearDown() override { QCoreApplication::removeTranslator(&english_); }

 private:
  QTranslator english_;
};

TEST_F(EnglishMessagesTest, AreEnglishButForTheNamesTheyQuote) {
  std::vector<std::string> wrong;
  for (const std::string& message : EveryMessage("char.ary")) {
    const QString shown = TranslatedMessage(message);
    if (LeftInJapanese(shown)) wrong.push_back(message + " -> " + shown.toStdString());
  }
  EXPECT_THAT(wrong, IsEmpty());
}

// A name is never translated, whatever it holds: Japanese, quotes, a figure alone, the end of a
// sentence, "%1" or a word the window translates elsewhere.
TEST_F(EnglishMessagesTest, KeepTheNameAsItIs) {
  for (const std::string name : {"キャラ「1」.ary", "職業 1", "a。b: c", "%1 %2", "「", "100"}) {
    for (const std::string& message : MessagesNaming(name)) {
      const QString shown = TranslatedMessage(message);
      EXPECT_TRUE(shown.contains(toolkit::Q(name))) << message << " -> " << shown.toStdString();
    }
  }
  charfile::ParseError bad{.line = 12, .problem = charfile::Problem::NotANumber, .value = "12a"};
  EXPECT_EQ(TranslatedMessage(charfile::BadFileMessage("char.ary", bad)),
            QStringLiteral("“char.ary”, line 12, “12a”: Not a number. Nothing was loaded."));
  EXPECT_EQ(TranslatedMessage(charfile::NotACharacterFileMessage("職業 1")),
            QStringLiteral("“職業 1” is not a character file (*.ary). Nothing was loaded."));
}

TEST(JapaneseMessagesTest, AreShownAsTheFormWroteThem) {
  for (const std::string& message : EveryMessage("キャラ「1」.ary")) {
    EXPECT_EQ(TranslatedMessage(message), toolkit::Q(message));
  }
}

}  // namespace VARNETH_UNITY_ID

}  // namespace varneth::view::testing
