// The wildcard of the file lists: "*.ary" takes the extension in either case, as the
// classic file list does; and the byte order the lists show their names in.
#include "fileio/folder_entries.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <QTemporaryDir>

#include "fileio/byte_order.h"

namespace varneth::fileio {
namespace {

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
    spans.push_back(SpanOf(block + name, static_cast<std::uint32_t>(block.size()),
                           static_cast<std::uint32_t>(name.size())));
    block += name;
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
  // Few distinct bytes and shared starts, so that heads tie and every digit pass is used.
  std::mt19937 random(20261224);
  for (int round = 0; round < 20; ++round) {
    std::vector<std::string> names(1 + random() % 3000);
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

TEST(ListFolder, ReplacesTheNamesFromItsPositionOn) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string root = dir.path().toStdString();
  for (const char* name : {"b", "a", "c"}) ASSERT_EQ(::mkdir((root + "/" + name).c_str(), 0755), 0);
  std::vector<std::string> names = {"kept", "old 1", "old 2", "old 3", "old 4", "old 5"};
  ListFolder(root, EntryKind::Folder, "*", "/x/", 1, names);
  EXPECT_EQ(names, (std::vector<std::string>{"kept", "/x/a", "/x/b", "/x/c"}));
  names = {"kept", "old 1"};
  ListFolder(root, EntryKind::Folder, "*", "", 2, names);
  EXPECT_EQ(names, (std::vector<std::string>{"kept", "old 1", "a", "b", "c"}));
  ListFolder(root + "/missing", EntryKind::Folder, "*", "", 1, names);
  EXPECT_EQ(names, std::vector<std::string>{"kept"}) << "an unreadable folder gives none";
}

}  // namespace
}  // namespace varneth::fileio
