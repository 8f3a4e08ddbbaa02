// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace varneth::calc {
namespace VARNETH_UNITY_ID {

// Checks the cost of a stat, the points granted by a level and the lowest level that pays a cost
// against slow loops that add up one raise or level at a time. Tables fix the edges, running sums
// cover long whole ranges, and the loops are repeated for fractions and a few large values. Where
// looping would take too long, 64-bit integer formulas take over near 2^53, and beyond that only
// order and the pay or not pay relation between the functions are tested.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The counting rules, as the game states them.
double CountedSpent(double stat) {
  double spent = 0;
  // Needs a finite stat below 2^53, since v would stop growing there and the loop never end. The
  // raises to 2 through 11 cost 2 each, so 11 gives 20, and the raise to 12 costs 3, giving 23.
  for (double v = 2; v <= stat; v += 1) spent += std::floor((v - 2) / 10) + 2;
  return spent;
}

double CountedGranted(double level) {
  double granted = 48;
  // A begun level counts in full, as the grant for leaving level n is added once level exceeds n:
  // 5 gives 60, 5.01 already 64.
  for (double n = 1; level > n; n += 1) granted += std::floor(n / 5) + 3;
  return granted;
}

double CountedLowestLevel(double spent) {
  double level = 1;
  double granted = 48;
  // An exact match pays: 51 points stop at level 2, 52 go on to level 3.
  while (granted < spent) {
    granted += std::floor(level / 5) + 3;
    level += 1;
  }
  return level;
}

struct Case {
  double in;
  double expected;
};

TEST(PointsSpent, PricesOfTheRaises) {
  // A stat counts only completed raises, so 2.7 costs the same as 2. NaN expects 0 because it
  // fails each comparison, like a stat below 2.
  const std::vector<Case> cases = {{1, 0},   {-5, 0},   {1.9, 0},   {2, 2},      {2.7, 2},
                                   {11, 20}, {12, 23},  {21, 50},   {30, 86},    {99, 628},
                                   {0, 0},   {kNaN, 0}, {-kInf, 0}, {kInf, kInf}};
  for (const Case& c : cases) EXPECT_EQ(PointsSpent(c.in), c.expected) << c.in;
}

TEST(PointsGranted, GrantsOfTheLevels) {
  const std::vector<Case> cases = {{1, 48},   {0, 48},    {-3, 48},   {2, 51},     {1.5, 51},
                                   {5, 60},   {6, 64},    {5.01, 64}, {10, 80},    {11, 85},
                                   {50, 420}, {99, 1273}, {kNaN, 48}, {-kInf, 48}, {kInf, kInf}};
  for (const Case& c : cases) EXPECT_EQ(PointsGranted(c.in), c.expected) << c.in;
}

TEST(LowestLevel, FirstLevelThatPays) {
  // 49 points need level 2, 86 level 12 (granted 90).
  const std::vector<Case> cases = {{0, 1},     {48, 1},      {49, 2},     {51, 2}, {52, 3},
                                   {86, 12},   {1273, 99},   {1274, 100}, {-1, 1}, {kNaN, 1},
                                   {-kInf, 1}, {kInf, kInf}, {48.5, 2}};
  for (const Case& c : cases) EXPECT_EQ(LowestLevel(c.in), c.expected) << c.in;
}

TEST(Points, EqualTheCountingForEveryWholeValueUpTo1e5) {
  double spent = 0;
  double granted = 48;
  for (double v = 1; v <= 1e5; v += 1) {
    if (v >= 2) spent += std::floor((v - 2) / 10) + 2;
    // Level v is reached by leaving level v - 1, hence (v - 1) / 5 here where CountedGranted has n
    // / 5. Carrying both sums along keeps the test linear in the range.
    if (v >= 2) granted += std::floor((v - 1) / 5) + 3;
    ASSERT_EQ(PointsSpent(v), spent) << v;
    ASSERT_EQ(PointsGranted(v), granted) << v;
  }
}

TEST(Points, EqualTheCountingForFractionalValues) {
  for (double v = -3.75; v < 300; v += 0.37) {
    ASSERT_EQ(PointsSpent(v), CountedSpent(v)) << v;
    ASSERT_EQ(PointsGranted(v), CountedGranted(v)) << v;
  }
}

TEST(Points, EqualTheCountingForLargerValues) {
  for (const double v : {123457.0, 999999.5, 3e6, 1e7 + 0.25, 2.5e7 + 3}) {
    EXPECT_EQ(PointsSpent(v), CountedSpent(v)) << v;
    EXPECT_EQ(PointsGranted(v), CountedGranted(v)) << v;
  }
}

TEST(LowestLevel, EqualsTheCountingUpTo2e5Points) {
  // The counting, carried on from one cost to the next.
  double level = 1;
  double granted = 48;
  // The cost only rises, so level and granted never have to step back; the negative start checks
  // that level 1 is the floor.
  for (double spent = -2; spent <= 2e5; spent += 1) {
    while (granted < spent) {
      granted += std::floor(level / 5) + 3;
      level += 1;
    }
    ASSERT_EQ(LowestLevel(spent), level) << spent;
  }
  for (const double spent : {1e6 + 0.5, 7777777.0, 1e9, 3.3e11}) {
    EXPECT_EQ(LowestLevel(spent), CountedLowestLevel(spent)) << spent;
  }
}

// The exact forms hold while the sums stay below 2^53; a 64-bit count checks them there and a
// little beyond, where they turn into the rounded true sums.
TEST(Points, ExactUpToTwoToThe53) {
  for (const double stat :
       {1e8 + 7, 424433707.0, 424433708.0, 424433709.0, 424433710.0, 1e9 + 5, 4e9 + 9}) {
    const auto raises = static_cast<unsigned long long>(stat) - 1;
    const unsigned long long r = raises % 10;
    // Closed form of the raise costs, with r correcting the last incomplete ten: 11 raises give
    // (121 + 330 + 9) / 20 = 23. The square has to fit 64 bits, which 4e9 + 8 raises still do.
    const unsigned long long exact = (raises * raises + 30 * raises + r * (10 - r)) / 20;
    const double expected = static_cast<double>(exact);
    if (exact < (1ULL << 53)) {
      EXPECT_EQ(PointsSpent(stat), expected) << stat;
    } else {
      EXPECT_NEAR(PointsSpent(stat) / expected, 1, 1e-15) << stat;
    }
  }
  for (const double level :
       {1e8 + 3, 300119950.5, 300119951.0, 300119952.0, 300119953.0, 1e9 + 2}) {
    const auto top = static_cast<unsigned long long>(std::ceil(level));
    const unsigned long long r = top % 5;
    // The same for grants, from the level rounded up: level 6 gives 45 + (36 + 150 + 4) / 10 = 64.
    const unsigned long long exact = 45 + (top * top + 25 * top + r * (5 - r)) / 10;
    const double expected = static_cast<double>(exact);
    if (exact < (1ULL << 53)) {
      EXPECT_EQ(PointsGranted(level), expected) << level;
    } else {
      EXPECT_NEAR(PointsGranted(level) / expected, 1, 1e-15) << level;
    }
  }
}

std::vector<double> Spread() {
  std::vector<double> values;
  for (double v = 1e3; v < 1e300; v *= 7.3) values.push_back(v);
  for (const double v : {424433708.0, 424433709.0, 300119951.0, 300119952.0, 0x1p53, 0x1p53 + 2,
                         1.7e308, std::numeric_limits<double>::max()}) {
    values.push_back(v);
  }
  return values;
}

TEST(Points, RiseWithTheValueAtEveryScale) {
  for (const double v : Spread()) {
    // For the largest double the neighbour is infinity, so the comparison must also hold when the
    // sum overflows.
    const double next = std::nextafter(v, kInf);
    EXPECT_LE(PointsSpent(v), PointsSpent(next)) << v;
    // From about 2^53 on, v - 1 can round back to v; equality therefore has to pass.
    EXPECT_LE(PointsSpent(v - 1), PointsSpent(v)) << v;
    EXPECT_LE(PointsGranted(v), PointsGranted(next)) << v;
    EXPECT_LE(PointsGranted(v - 1), PointsGranted(v)) << v;
  }
}

// The level shown in "Lv可変" pays for the stats, and one level less does not.
TEST(LowestLevel, PaysAndOneLevelLessDoesNot) {
  std::vector<double> spents = Spread();
  for (double s = 49; s < 5000; s += 3) spents.push_back(s);
  for (const double stat : {50.0, 99.0, 5000.0, 1e6, 1e9, 1e15, 1e100}) {
    // Six equal stats, a cost as a whole character would have it.
    spents.push_back(6 * PointsSpent(stat));
  }
  for (const double spent : spents) {
    const double level = LowestLevel(spent);
    // Even the largest double needs only a level near 4e154, since grants grow with the square of
    // the level; an infinite result would mean an intermediate overflow.
    ASSERT_TRUE(std::isfinite(level)) << spent;
    EXPECT_EQ(level, std::floor(level)) << spent;
    EXPECT_GE(PointsGranted(level), spent) << spent;
    // Above 2^53 the level below is the next smaller double.
    const double lower = level - 1 < level ? level - 1 : std::nextafter(level, 0);
    if (level > 1) {
      EXPECT_LT(PointsGranted(lower), spent) << spent;
    }
  }
}

TEST(LowestLevel, OfInfiniteStatsIsInfinite) {
  // The cost of 1e300 is about 1e600 / 20, beyond the double range, so LowestLevel receives
  // infinity from a finite stat.
  EXPECT_EQ(LowestLevel(PointsSpent(1e300)), kInf);
  EXPECT_EQ(LowestLevel(6 * PointsSpent(kInf)), kInf);
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::calc
