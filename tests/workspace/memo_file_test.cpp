// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The memo file on disk: the bytes a save writes, what reading makes of any text file, and
// failures that leave the old file and the caller's text alone. One temporary folder per test.

#include "workspace/memo_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/support/file_bytes.h"
#include "tests/support/permission_checks.h"

namespace varneth::workspace {

namespace VARNETH_UNITY_ID {

class MemoFileTest : public ::testing::Test {
 protected:
  std::string PathOf(const std::string& name) const {
    return dir_.filePath(QString::fromStdString(name)).toStdString();
  }
  static void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
  }
  static std::string ReadBytes(const std::string& path) {
    return varneth::testing::FileBytes(path);
  }
  // Every name in the folder: a failed or finished save leaves no temporary file behind.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const QString& name :
         QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
      names.push_back(name.toStdString());
    }
    return names;
  }

 private:
  // Removes the folder and its contents when the fixture is destroyed, so its permissions must
  // allow deletion by then.
  QTemporaryDir dir_;
};

TEST_F(MemoFileTest, SaveWritesOneQuotedRecordThatReadsBack) {
  struct Case {
    std::string memo;
    std::string bytes;
  };
  // Inner quotes are written as they are, not doubled: a memo of 8 characters with its own quotes
  // becomes 10 characters plus the line break. Reading back must therefore strip just the outer
  // pair.
  const std::vector<Case> cases = {
      {"ab\r\ncd", "\"ab\r\ncd\"\r\n"},
      {"", "\"\"\r\n"},
      {"\"quoted\"", "\"\"quoted\"\"\r\n"},
      {"say \"hi\" twice", "\"say \"hi\" twice\"\r\n"},
      {"\r\nafter an empty line", "\"\r\nafter an empty line\"\r\n"},
      {"ends with a break\r\n", "\"ends with a break\r\n\"\r\n"},
      {"にょ\r\nにゅ", "\"\xE3\x81\xAB\xE3\x82\x87\r\n\xE3\x81\xAB\xE3\x82\x85\"\r\n"},
  };
  const std::string path = PathOf("text.txt");
  for (const Case& c : cases) {
    // Every case saves to the same path, so from the second on a save replaces an existing file. A
    // failed save has to stop the test, or the reads below would see the previous case's bytes.
    ASSERT_TRUE(WriteMemoRecord(path, c.memo, MemoForm{}).Saved()) << c.memo;
    EXPECT_EQ(ReadBytes(path), c.bytes) << c.memo;
    const MemoRead read = ReadMemo(path);
    EXPECT_EQ(read.error, fileio::ReadError::None) << c.memo;
    EXPECT_EQ(read.text, c.memo);
  }
  EXPECT_EQ(Names(), std::vector<std::string>{"text.txt"});
}

// ASCII as UTF-16, low byte first.
std::string Utf16Le(const std::string& ascii) {
  std::string units;
  for (const char c : ascii) units += {c, '\0'};
  return units;
}

TEST_F(MemoFileTest, ReadingJoinsLinesOfAnyTextFile) {
  struct Case {
    std::string bytes;
    std::string memo;
  };
  const std::vector<Case> cases = {
      {"a\r\nb\r\nc", "a\r\nb\r\nc"},
      {"a\nb\n", "a\r\nb"},
      {"a\rb\r", "a\r\nb"},
      {"a\r\r\nb\n\rc", "a\r\n\r\nb\r\n\r\nc"},
      {"\r\nsecond\r\nthird\r\n", "\r\nsecond\r\nthird"},
      {"a\r\n\r\n", "a\r\n"},
      {"\n\nab\r", "\r\n\r\nab"},
      {"\r", ""},
      {"\n\r\r\n\n", "\r\n\r\n\r\n"},
      {"", ""},
      {"\"", "\""},
      {"\"\"", ""},
      {"\"a", "\"a"},
      {"\"\"a\"\"\r\n", "\"a\""},
      {"\xEF\xBB\xBFwith a byte order mark", "with a byte order mark"},
      // Shift_JIS, as older Japanese Windows systems wrote it: "にょ", "にゅ".
      {"\"\x82\xC9\x82\xE5\r\n\x82\xC9\x82\xE3\"\r\n", "にょ\r\nにゅ"},
      // UTF-16 behind its mark, either byte order: "にょ", a line end, "a", "😀".
      {std::string("\xFF\xFE\x6B\x30\x87\x30\r\0\n\0a\0\x3D\xD8\x00\xDE", 16), "にょ\r\na😀"},
      {std::string("\xFE\xFF\x30\x6B\x30\x87\0\n\0a\xD8\x3D\xDE\x00\0\n", 16), "にょ\r\na😀"},
      {"\xFF\xFE", ""},
      // Its UTF-8 is made 65 536 units at a time: a pair across that edge stays one character.
      {"\xFF\xFE" + Utf16Le(std::string(65535, 'a')) + std::string("\x3D\xD8\x00\xDE", 4),
       std::string(65535, 'a') + "😀"},
  };
  const std::string path = PathOf("in.txt");
  for (const Case& c : cases) {
    WriteBytes(path, c.bytes);
    const MemoRead read = ReadMemo(path);
    EXPECT_EQ(read.error, fileio::ReadError::None) << c.bytes;
    EXPECT_FALSE(read.notText) << c.bytes;
    EXPECT_EQ(read.text, c.memo) << c.bytes;
  }
}

TEST_F(MemoFileTest, FilesThatAreNoTextAreRefused) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"nul", std::string("ab\0cd", 5)},
      {"nul and bytes neither UTF-8 nor Shift_JIS", std::string("ab\0\xFF", 4)},
      {"UTF-16 cut in a character", "\xFF\xFE\x80"},
      {"UTF-16 with a lone surrogate", std::string("\xFE\xFF\xD8\x3D\0a", 6)},
      {"UTF-16 holding NUL", std::string("\xFF\xFE\x61\0\0\0", 6)},
  };
  for (const Case& c : cases) {
    const std::string path = PathOf("file");
    WriteBytes(path, c.bytes);
    EXPECT_TRUE(ReadMemo(path).notText) << c.name;
  }
}

TEST_F(MemoFileTest, BytesNeitherUtf8NorShiftJisAreNamedByTheirOffset) {
  struct Case {
    const char* name;
    std::string bytes;
    std::size_t offset;  // of the first byte that begins no UTF-8 character
  };
  const std::vector<Case> cases = {
      {"cut off", "ab\x82", 2},  // a Shift_JIS lead byte without its second byte
      {"a lone 0xFF after UTF-8", "にょ\xFF", 6},
      {"an overlong slash", "a/\xC0\xAF\xFF", 2},
      {"an overlong three-byte form", "\xE0\x80\xAF\xFF", 0},
      {"a surrogate", "ok\xED\xA0\x80\xFF", 2},
      {"past U+10FFFF", "\xF4\x90\x80\x80\xFF", 0},
      {"a character cut at the end", "にょ\xE3\x81", 6},
      {"after eight ASCII bytes", "12345678\xFF", 8},
      {"after nine ASCII bytes", "123456789\xFF", 9},
      {"a character cut after a long ASCII run", "abcdefghijklmnopqにょ\xE3\x81", 23},
  };
  for (const Case& c : cases) {
    const std::string path = PathOf("file");
    WriteBytes(path, c.bytes);
    const MemoRead read = ReadMemo(path);
    EXPECT_FALSE(read.notText) << c.name;
    EXPECT_EQ(read.brokenAt, c.offset) << c.name;
    EXPECT_FALSE(read.Read()) << c.name;
  }
}

TEST_F(MemoFileTest, MissingAndUnreadablePathsAreReported) {
  EXPECT_EQ(ReadMemo(PathOf("missing.txt")).error, fileio::ReadError::NotFound);
  std::filesystem::create_directory(PathOf("folder"));
  EXPECT_EQ(ReadMemo(PathOf("folder")).error, fileio::ReadError::NotRegularFile);

  const std::string locked = PathOf("locked.txt");
  WriteBytes(locked, "secret");
  std::filesystem::permissions(locked, std::filesystem::perms::none);
  // Root ignores mode bits on POSIX systems, so the expected error depends on the bits being
  // enforced while the read runs.
  const varneth::testing::PermissionChecksOn checks;
  EXPECT_EQ(ReadMemo(locked).error, fileio::ReadError::Unreadable);
}

TEST_F(MemoFileTest, FailedSaveLeavesTheOldFile) {
  const std::string folder = PathOf("read-only");
  std::filesystem::create_directory(folder);
  const std::string path = folder + "/text.txt";
  WriteBytes(path, "\"old\"\r\n");
  // Neither a temporary file beside it nor a write into it (a write bit for the group only,
  // so it is not read-only).
  std::filesystem::permissions(
      path, std::filesystem::perms::owner_read | std::filesystem::perms::group_write);
  std::filesystem::permissions(
      folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  {
    const varneth::testing::PermissionChecksOn checks;
    EXPECT_EQ(WriteMemoRecord(path, "new", MemoForm{}).written.error, fileio::WriteError::Failed);
  }
  EXPECT_EQ(ReadBytes(path), "\"old\"\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                          std::filesystem::directory_iterator()),
            1);
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::workspace
