// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/matk_atk.h"

#include <gtest/gtest.h>

#include <vector>

namespace varneth::calc {
namespace VARNETH_UNITY_ID {

// Exact comparison of hand-worked tables against Matk and Atk. The rows with staff 2 matter: from
// 99 INT the high end goes 498, 569, 641, in steps of 71 and 72, so a staff share rounded once and
// added twice would miss by one.
TEST(Matk, RangeWithAndWithoutStaff) {
  struct Case {
    double magicInt;
    int staff;
    double low;
    double high;
  };
  const std::vector<Case> cases = {
      {1, 0, 1, 1},      {1, 1, 1, 1},      {7, 0, 22, 28},     {7, 1, 25, 32},
      {99, 0, 309, 498}, {99, 1, 353, 569}, {130, 0, 400, 676}, {130, 1, 457, 773},
      {0, 0, 0, 0},      {-1, 0, -16, -22}, {99, 2, 397, 641},
  };
  for (const Case& c : cases) {
    const MatkRange range = Matk(c.magicInt, c.staff);
    EXPECT_EQ(range.low, c.low) << c.magicInt << " staff " << c.staff;
    EXPECT_EQ(range.high, c.high) << c.magicInt << " staff " << c.staff;
  }
}

TEST(Atk, StrPlusTheSquareOfItsTenth) {
  struct Case {
    double attackStr;
    double atk;
  };
  // Floor, not truncation: the tenth of -1 becomes -1, its square 1, and the sum 0; truncating
  // would leave -1. 99 gives 99 + 9 x 9 = 180.
  const std::vector<Case> cases = {{9, 9},     {10, 11},  {99, 180},  {100, 200},
                                   {130, 299}, {80, 144}, {110, 231}, {-1, 0}};
  for (const Case& c : cases) EXPECT_EQ(Atk(c.attackStr), c.atk) << c.attackStr;
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::calc
