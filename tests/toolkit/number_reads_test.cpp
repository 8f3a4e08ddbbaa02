// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A field's kept readings follow its text through every way the text changes: a stale
// reading would feed the recalculation the number of a text no longer shown.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "toolkit/simple_controls.h"
#include "toolkit/state_copy.h"
#include "toolkit/text_box.h"

namespace varneth::toolkit {
namespace VARNETH_UNITY_ID {

void ExpectReads(const convert::NumberReads& reads, double leading, bool strict) {
  EXPECT_EQ(reads.leading, leading);
  ASSERT_EQ(reads.strict.has_value(), strict);
  if (strict) {
    EXPECT_EQ(*reads.strict, leading);
  }
}

TEST(NumberReads, TextBoxReadingsFollowEveryChange) {
  struct Case {
    const char* name;
    std::function<void(TextBox&)> change;
    double leading;
    bool strict;
  };
  const Case cases[] = {
      {"SetText", [](TextBox& box) { box.SetText("7x"); }, 7, false},
      {"Replace", [](TextBox& box) { box.Replace(0, 1, "4"); }, 42, true},
      {"InsertAtCaret", [](TextBox& box) { box.InsertAtCaret(".5"); }, 12.5, true},
      {"CopyState",
       [](TextBox& box) {
         TextBox other("Text1", 1);
         other.SetText(" 3 ");
         CopyState(other, box);
       },
       3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextBox box("Text1", 0);
    box.SetText("12");
    ExpectReads(box.Numbers(), 12, true);  // read once before the change
    c.change(box);
    ExpectReads(box.Numbers(), c.leading, c.strict);
  }
}

TEST(NumberReads, CaptionReadingsFollowTheCaption) {
  Label label("Label6", 0);
  ExpectReads(label.CaptionNumbers(), 0, false);  // the empty caption
  label.SetCaption("+5");
  ExpectReads(label.CaptionNumbers(), 5, true);
  label.SetCaption("1e999");  // beyond the doubles: no strict number, an infinite leading one
  EXPECT_FALSE(label.CaptionNumbers().strict.has_value());
  EXPECT_TRUE(std::isinf(label.CaptionNumbers().leading));
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::toolkit
