// The wildcard of the file lists: "*.ary" takes the extension in either case, as the
// classic file list does.
#include "fileio/folder_entries.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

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
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
  }
}

}  // namespace
}  // namespace varneth::fileio
