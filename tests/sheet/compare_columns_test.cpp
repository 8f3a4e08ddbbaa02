// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The comparison against a base column: better or worse, higher or lower, and the words
// assistive tools read, for the figures as they stand.

#include "sheet/compare_columns.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/sheet/form_fixture.h"

namespace varneth::charfile::testing {
namespace VARNETH_UNITY_ID {

using sheet::Standing;

// Each case types two texts into one kind of figure, compares the columns and looks up the entry
// for the other column's box; entries are matched by the address of the text box, not by name or
// position.
class CompareColumnsTest : public FormTest {
 protected:
  const sheet::FigureStanding& StandingOf(const std::vector<sheet::FigureStanding>& all,
                                          const toolkit::TextBox* figure) {
    // The figure must be in the list, as the search result is dereferenced directly. The reference
    // points into the list, so the list has to outlive it.
    return *std::find_if(all.begin(), all.end(), [&](const auto& s) { return s.figure == figure; });
  }
};

TEST_F(CompareColumnsTest, EachFigureAgainstTheBaseInSignAndWords) {
  struct Case {
    // A pointer to member lets one loop drive different figures; the index into the array is the
    // column.
    sheet::ControlArray<toolkit::TextBox> sheet::Form1::*array;
    std::string base, other;
    Standing standing;
    bool higher;
    std::string words;
  };
  using F = sheet::Form1;
  // Better does not imply higher: for Text18, 0.993 to 0.927 is lower by 0.066 yet better. From
  // 1E+308 to -1E+308 the difference exceeds a double's range, so the words drop the amount but
  // keep the direction. Text that is no finite number counts as Equal, with no words.
  const std::vector<Case> cases = {
      {&F::Text4, "29", "80", Standing::Better, true, "基準より 51 高い"},
      {&F::Text4, "80", "29", Standing::Worse, false, "基準より 51 低い"},
      {&F::Text15, "150.25", "160.2", Standing::Better, true, "基準より 9.95 高い"},
      {&F::Text18, "0.993", "0.927", Standing::Better, false, "基準より 0.066 低い (低いほど良い)"},
      {&F::Text18, "0.927", "0.993", Standing::Worse, true, "基準より 0.066 高い (低いほど良い)"},
      {&F::Text4, "1E+308", "-1E+308", Standing::Worse, false, "基準より 低い"},
      {&F::Text4, "7", "7", Standing::Equal, false, ""},
      {&F::Text4, "abc", "7", Standing::Equal, false, ""},
      {&F::Text4, "7", "Infinity", Standing::Equal, false, ""},
  };
  for (const Case& c : cases) {
    ((*form).*c.array)[0]->SetText(c.base);
    ((*form).*c.array)[2]->SetText(c.other);
    const auto all = sheet::CompareColumns(*form, 0);
    const sheet::FigureStanding& s = StandingOf(all, ((*form).*c.array)[2]);
    EXPECT_EQ(s.standing, c.standing) << c.base << " " << c.other;
    // Equal has no direction to check, so the flag in those rows is only a filler.
    if (c.standing != Standing::Equal) {
      EXPECT_EQ(s.higher, c.higher) << c.base << " " << c.other;
    }
    EXPECT_EQ(s.words, c.words) << c.base << " " << c.other;
  }
  // The base's own figures are not compared; every other column's are.
  const auto fromTheMiddle = sheet::CompareColumns(*form, 1);
  // With three columns, base 1 leaves columns 0 and 2, hence twice one column's count.
  EXPECT_EQ(fromTheMiddle.size(), 2 * sheet::ComparedFigures(*form, 0).size());
  for (const toolkit::TextBox* figure : sheet::ComparedFigures(*form, 1)) {
    EXPECT_TRUE(std::none_of(fromTheMiddle.begin(), fromTheMiddle.end(),
                             [&](const auto& s) { return s.figure == figure; }));
  }
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::charfile::testing
