// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The wildcard of the file lists: "*.ary" takes the extension in either case, as the
// classic file list does; and the byte order the lists show their names in.
#include "fileio/folder_entries.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <QFile>
#include <QTemporaryDir>

#include "fileio/byte_order.h"

namespace varneth::fileio {
namespace VARNETH_UNITY_ID {

TEST(MatchesPattern, TakesStarsAndQuestionMarksInEitherCase) {
  struct Case {
    std::string_view name;
    std::string_view pattern;
    bool matches;
  };
  const std::vector<Case> cases = {
      {"char.ary", "*.ary", true},
      {"CHAR.ARY", "*.ary", true},
      {"char.ary.txt", "*.ary", false},
      {".ary", "*.ary", true},
      {"chary", "*.ary", false},
      {"a.ary.ary", "*.ary", true},
      {"anything", "*", true},
      {"", "*", true},
      {"ab", "a?", true},
      {"a", "a?", false},
      {"abc", "a*c", true},
      {"abcbd", "a*b?", true},
      {"テスト.ary", "*.ary", true},
      {"ary", "*.ary", false},
      {"x.ar", "*.ary", false},
      {"a.b.ary", "a*.ary", true},
      {"ab.ary", "a?*.ary", true},
      {"a.ary", "a?*.ary", false},
      {"abc", "*?", true},
      {"", "?*", false},
      {"*xa", "*a*", true},  // a star in the name is a byte like any other
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
  }
}

std::vector<std::string> SortedByOrder(const std::vector<std::string>& names) {
  std::string block;
  std::vector<NameSpan> spans;
  for (const std::string& name : names) {
    const auto offset = static_cast<std::uint32_t>(block.size());
    block += name;
    spans.push_back(SpanOf(block, offset, static_cast<std::uint32_t>(name.size())));
  }
  SortInByteOrder(spans, block);
  std::vector<std::string> sorted;
  for (const NameSpan& span : spans) sorted.push_back(block.substr(span.offset, span.length));
  return sorted;
}

TEST(SortInByteOrder, OrdersAsTheBytesCompare) {
  // Heads that tie, a name that is the start of another, bytes above 0x7F (UTF-8) after
  // every ASCII byte, capitals before small letters, digits of different lengths.
  const std::vector<std::string> names = {
      "abcdefgh2", "abcdefgh", "abcdefgh10", "abcdefg", "テスト.ary", "Zeta",      "alpha",
      "a",         "ab",       "abcdefgh1",  "b",       "テ",         "10",        "9",
      "abcdefgh1", "ｱ",        "~tilde",     "A",       "abcdefghz",  "abcdefgha",
  };
  std::vector<std::string> expected = names;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(SortedByOrder(names), expected);
  EXPECT_EQ(SortedByOrder({}), std::vector<std::string>{});
}

TEST(SortInByteOrder, AgreesWithTheLibrarySortOnRandomNames) {
  // Few distinct bytes and shared starts, so that heads tie and every digit pass is used;
  // runs of tied heads small and large, so that both ways of sorting heads are used.
  std::mt19937 random(20261224);
  for (int round = 0; round < 20; ++round) {
    std::vector<std::string> names(1 + random() % 12000);
    const std::string start(random() % 12, 'x');
    for (std::string& name : names) {
      name = start;
      for (std::size_t n = random() % 14; n > 0; --n) {
        constexpr std::string_view kBytes = "AZaz09.\x01\x7f\x80\xe3\xff";
        name += kBytes[random() % kBytes.size()];
      }
    }
    std::vector<std::string> expected = names;
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(SortedByOrder(names), expected) << "round " << round;
  }
}

std::vector<std::string> Taken(const FolderNames& read, EntryKind kind, std::string_view pattern,
                               std::string_view prefix, std::size_t first,
                               std::vector<std::string> names) {
  TakeNames(read, kind, pattern, prefix, first, names);
  return names;
}

TEST(TakeNames, ReplacesTheNamesFromItsPositionOn) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string root = dir.path().toStdString();
  for (const char* name : {"b", "a", "c"}) ASSERT_EQ(::mkdir((root + "/" + name).c_str(), 0755), 0);
  const FolderNames read = ReadFolder(root);
  EXPECT_EQ(Taken(read, EntryKind::Folder, "*", "/x/", 1,
                  {"kept", "old 1", "old 2", "old 3", "old 4", "old 5"}),
            (std::vector<std::string>{"kept", "/x/a", "/x/b", "/x/c"}));
  EXPECT_EQ(Taken(read, EntryKind::Folder, "*", "", 2, {"kept", "old 1"}),
            (std::vector<std::string>{"kept", "old 1", "a", "b", "c"}));
  EXPECT_EQ(Taken(read, EntryKind::Folder, "*", "", 2, {}),
            (std::vector<std::string>{"", "", "a", "b", "c"}))
      << "places in front that were not there are made empty";
  EXPECT_EQ(Taken(ReadFolder(root + "/missing"), EntryKind::Folder, "*", "", 1, {"kept", "old"}),
            std::vector<std::string>{"kept"})
      << "an unreadable folder gives none";
}

// One read serves every list of the folder: each takes its kind and its pattern.
TEST(TakeNames, TakesOneKindOfOneReadAndSaysWhatWasKept) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string root = dir.path().toStdString();
  for (const char* name : {"z.ary", "a.txt", "b.ARY", ".hidden.ary"}) {
    QFile file(QString::fromStdString(root + "/" + name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  ASSERT_EQ(::mkdir((root + "/m.ary").c_str(), 0755), 0);
  ASSERT_EQ(::symlink("z.ary", (root + "/link.ary").c_str()), 0);
  ASSERT_EQ(::symlink("m.ary", (root + "/folder link").c_str()), 0);
  const FolderNames read = ReadFolder(root);
  struct Case {
    EntryKind kind;
    std::string_view pattern;
    std::vector<std::string> before;
    std::vector<std::string> after;
    std::size_t kept;
  };
  const std::vector<Case> cases = {
      {EntryKind::File, "*.ary", {}, {"b.ARY", "link.ary", "z.ary"}, 0},
      {EntryKind::File, "*", {"a.txt", "b.ARY"}, {"a.txt", "b.ARY", "link.ary", "z.ary"}, 2},
      {EntryKind::File, "*", {"a.txt", "old", "z.ary"}, {"a.txt", "b.ARY", "link.ary", "z.ary"}, 1},
      {EntryKind::File, "*.ary", {"b.ARY", "link.ary", "z.ary"}, {"b.ARY", "link.ary", "z.ary"}, 3},
      {EntryKind::File,
       "*.ary",
       {"b.ARY", "link.ary", "z.ary", "zz.ary"},
       {"b.ARY", "link.ary", "z.ary"},
       3},
      {EntryKind::Folder, "*", {"m.ary"}, {"folder link", "m.ary"}, 0},
  };
  for (const Case& c : cases) {
    std::vector<std::string> names = c.before;
    EXPECT_EQ(TakeNames(read, c.kind, c.pattern, "", 0, names), c.kept) << c.pattern;
    EXPECT_EQ(names, c.after) << c.pattern;
  }
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::fileio
