// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The job bonus tables: the shape every job's bonuses must have, the top-level table, the
// known job levels, and the lookup rule.
#include "data/job_bonus.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "data/tables.h"

namespace varneth::data {
namespace VARNETH_UNITY_ID {

using Bonuses = std::array<int, kStats>;

// The six bonuses at job level `level` (1..50) of job 1..12, straight from the table.
Bonuses TableBonuses(int job, int level) {
  Bonuses bonuses{};
  for (int s = 0; s < kStats; ++s) {
    bonuses[s] = JobBonusTable[JobBonusStride * (job - 1) + kStats * (level - 1) + s];
  }
  return bonuses;
}

// The job levels at which some stat of the job rises; checks the per-level shape on the way.
std::set<int> RiseLevelsOf(int job) {
  std::set<int> rises;
  Bonuses previous{};
  for (int level = 1; level <= TopJobLevel; ++level) {
    const Bonuses current = TableBonuses(job, level);
    int risingStats = 0;
    for (int s = 0; s < kStats; ++s) {
      const int step = current[s] - previous[s];
      EXPECT_TRUE(step == 0 || step == 1) << JobName[job] << " level " << level << " stat " << s;
      risingStats += step != 0 ? 1 : 0;
    }
    EXPECT_LE(risingStats, 1) << JobName[job] << " level " << level;
    if (risingStats > 0) rises.insert(level);
    previous = current;
  }
  return rises;
}

int SumAtTopLevel(int job) {
  int sum = 0;
  for (int bonus : TableBonuses(job, TopJobLevel)) sum += bonus;
  return sum;
}

TEST(JobBonusTable, FirstJobsRiseAtTheSame18Levels) {
  const std::set<int> expected = {2,  6,  10, 14, 18, 22, 26, 30, 33,
                                  36, 38, 40, 42, 44, 46, 47, 49, 50};
  for (int job = 1; job <= 6; ++job) {
    EXPECT_EQ(RiseLevelsOf(job), expected) << JobName[job];
    EXPECT_EQ(SumAtTopLevel(job), 18) << JobName[job];
  }
}

TEST(JobBonusTable, SecondJobsRiseAt30LevelsFromLevel1) {
  for (int job = 7; job <= 12; ++job) {
    const std::set<int> rises = RiseLevelsOf(job);
    EXPECT_EQ(rises.size(), 30u) << JobName[job];
    EXPECT_TRUE(rises.contains(1)) << JobName[job];
    EXPECT_EQ(SumAtTopLevel(job), 30) << JobName[job];
  }
}

TEST(JobBonusTable, NothingPastTheFilledEntries) {
  EXPECT_EQ(JobBonusTable[3600], 0);
  EXPECT_EQ(JobBonusMax[78], 0);
  for (std::int16_t bonus : NoviceJobBonus) EXPECT_EQ(bonus, 0);
}

TEST(JobBonusMax, IsTheTopLevelBonusExceptWizerdLuk) {
  constexpr int kWizerd = 10;
  constexpr int kLuk = 5;
  for (int job = 1; job <= 12; ++job) {
    const Bonuses top = TableBonuses(job, TopJobLevel);
    for (int s = 0; s < kStats; ++s) {
      if (job == kWizerd && s == kLuk) continue;
      EXPECT_EQ(JobBonusMax[kStats * job + s], top[s]) << JobName[job] << " stat " << s;
    }
  }
  EXPECT_EQ(JobBonusMax[kStats * kWizerd + kLuk], 4);
  EXPECT_EQ(TableBonuses(kWizerd, TopJobLevel)[kLuk], 2);
  for (int s = 0; s < kStats; ++s) EXPECT_EQ(JobBonusMax[s], 0);
}

TEST(JobBonus, KnownJobLevels) {
  struct Case {
    int job;
    int level;
    Bonuses expected;
  };
  const std::vector<Case> cases = {
      {0, 10, {0, 0, 0, 0, 0, 0}},  // Novice
      {7, 10, {2, 0, 3, 0, 0, 1}},  // Knight
      {1, 1, {0, 0, 0, 0, 0, 0}},   // Swordman
      {1, 2, {1, 0, 0, 0, 0, 0}},   {1, 50, {7, 2, 4, 0, 3, 2}},
      {8, 3, {0, 3, 0, 0, 0, 0}},                                   // Assasin
      {8, 21, {1, 10, 2, 2, 1, 0}}, {10, 50, {1, 8, 1, 12, 6, 2}},  // Wizerd
      {12, 1, {0, 0, 0, 0, 1, 0}},                                  // BlackSmith
  };
  for (const Case& c : cases) {
    for (int s = 0; s < kStats; ++s) {
      EXPECT_EQ(JobBonus(c.job, c.level - 1, s), c.expected[s])
          << JobName[c.job] << " level " << c.level << " stat " << s;
    }
  }
}

TEST(JobBonusTable, EntriesOfKnownLevels) {
  const std::array<std::int16_t, 6> swordman50 = {7, 2, 4, 0, 3, 2};
  const std::array<std::int16_t, 6> blackSmith1 = {0, 0, 0, 0, 1, 0};
  for (int s = 0; s < kStats; ++s) {
    EXPECT_EQ(JobBonusTable[294 + s], swordman50[s]) << s;
    EXPECT_EQ(JobBonusTable[3300 + s], blackSmith1[s]) << s;
  }
}

TEST(JobBonus, NoBonusWithoutAJobOrOutsideTheTable) {
  struct Case {
    int job;
    int position;
    int stat;
    std::optional<std::int16_t> expected;
  };
  const std::vector<Case> cases = {
      {-1, 0, 0, std::nullopt},
      {13, 0, 0, std::nullopt},
      {0, 9, 5, 0},              // last Novice entry
      {0, 10, 0, std::nullopt},  // Novice has 10 levels only
      {0, -1, 0, std::nullopt},
      {1, -1, 0, std::nullopt},
      {12, 49, 4, 12},  // last BlackSmith entry: DEX at level 50
      {12, 50, 0, std::nullopt},
      // The index is formed as the readers form it: a position before level 1 of the
      // Thief lands on the Swordman's level 50.
      {2, -1, 0, 7},
      {1, 2147483647, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JobBonus(c.job, c.position, c.stat), c.expected)
        << "job " << c.job << " position " << c.position << " stat " << c.stat;
  }
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::data
