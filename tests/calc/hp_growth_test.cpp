// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/hp_growth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "data/tables.h"

namespace varneth::calc {
namespace VARNETH_UNITY_ID {

constexpr double kInf = std::numeric_limits<double>::infinity();

double Term(double i, double hf) { return std::floor(i * hf + 0.5); }

double CountedSum(double level, double hf) {
  double sum = 0;
  for (double i = 2; i <= level; i += 1) sum = sum + Term(i, hf);
  return sum;
}

struct Case {
  double level;
  double hf;
  double expected;
};

TEST(HpGrowthSum, WorkedExamples) {
  // Exact fractions would give the Swordman 726, 894 and 3469.
  const std::vector<Case> cases = {{45, 0.7, 725},    {50, 0.7, 893}, {99, 0.7, 3467},
                                   {50, 1.5, 1923},   {1, 1.5, 0},    {1.99, 0.7, 0},
                                   {0, 0.9, 0},       {-7, 0.9, 0},   {2, 0.7, 1},
                                   {50.9, 1.5, 1923}, {1e9, 0, 0},    {kInf, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(HpGrowthSum(c.level, c.hf), c.expected) << c.level << " x " << c.hf;
  }
}

TEST(HpGrowthSum, HalfCasesTheDoubleProductRoundsDown) {
  EXPECT_EQ(HpGrowthSum(45, 0.7) - HpGrowthSum(44, 0.7), 31);
  EXPECT_EQ(HpGrowthSum(85, 0.7) - HpGrowthSum(84, 0.7), 59);
  EXPECT_EQ(HpGrowthSum(55, 0.7) - HpGrowthSum(54, 0.7), 39);  // 38.5 rounds up as exact
}

TEST(HpGrowthSum, UnreadableLevelsGiveAnEmptySum) {
  EXPECT_EQ(HpGrowthSum(std::numeric_limits<double>::quiet_NaN(), 1.5), 0);
  EXPECT_EQ(HpGrowthSum(-kInf, 1.5), 0);
}

// Every job factor against the counting loop: every level up to 10^5, and a spread of levels
// up to 10^7 on the way.
TEST(HpGrowthSum, EqualsTheCountingForEveryJobFactor) {
  for (const double hf : data::JobHpFactor) {
    double sum = 0;
    for (double level = 2; level <= 1e7; level += 1) {
      sum = sum + Term(level, hf);
      if (level <= 1e5 || std::fmod(level, 99991) == 0 || level == 1e6 || level == 1e7) {
        ASSERT_EQ(HpGrowthSum(level, hf), sum) << level << " x " << hf;
      }
    }
  }
}

TEST(HpGrowthSum, FractionalLevelsSumUpToTheirFloor) {
  for (const double hf : {0.7, 0.85, 1.1}) {
    for (const double level : {2.5, 45.999, 99.5, 100.25, 12345.75}) {
      EXPECT_EQ(HpGrowthSum(level, hf), CountedSum(level, hf)) << level << " x " << hf;
    }
  }
}

// While the sums stay below 2^53 the difference of two sums is the term between them, so
// windows of levels up to 10^8 show every term, half cases included, against the double
// product.
TEST(HpGrowthSum, TermsOfHighLevelsFollowTheDoubleProduct) {
  for (const double hf : data::JobHpFactor) {
    for (const double start : {0x1p20 - 600, 0x1p24 - 600, 3e7, 0x1p26 - 600, 1e8 - 1200}) {
      double previous = HpGrowthSum(start - 1, hf);
      for (double level = start; level < start + 1200; level += 1) {
        const double sum = HpGrowthSum(level, hf);
        ASSERT_EQ(sum - previous, Term(level, hf)) << level << " x " << hf;
        previous = sum;
      }
    }
  }
}

TEST(HpGrowthSum, RisesWithTheLevelAtEveryScale) {
  std::vector<double> levels = {1e9, 0x1p40, 0x1p53 - 2, 0x1p53 - 1, 0x1p53, 0x1p53 + 2, 1e20};
  for (double level = 1e3; level < 1e300; level *= 9.1) levels.push_back(level);
  for (const double hf : data::JobHpFactor) {
    if (hf == 0) continue;
    for (const double level : levels) {
      const double sum = HpGrowthSum(level, hf);
      EXPECT_LE(HpGrowthSum(std::nextafter(level, 0), hf), sum) << level << " x " << hf;
      EXPECT_LE(sum, HpGrowthSum(std::nextafter(level, kInf), hf)) << level << " x " << hf;
      // The sum of roughly i x hf grows like hf x level^2 / 2.
      if (level >= 1e9 && level < 1e150) {
        EXPECT_NEAR(sum / (hf * level * level / 2), 1, 1e-8) << level << " x " << hf;
      }
    }
    EXPECT_EQ(HpGrowthSum(1e200, hf), kInf) << hf;
    EXPECT_EQ(HpGrowthSum(kInf, hf), kInf) << hf;
  }
}

// A factor that is no small fraction keeps the counting loop up to level 99 and then follows
// the real-valued sum.
TEST(HpGrowthSum, OtherFactorsFollowTheRealValuedSum) {
  const double hf = 0.123456789;
  EXPECT_EQ(HpGrowthSum(99, hf), CountedSum(99, hf));
  EXPECT_NEAR(HpGrowthSum(1e5, hf) / CountedSum(1e5, hf), 1, 1e-6);
  EXPECT_LE(HpGrowthSum(99, hf), HpGrowthSum(100, hf));
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::calc
