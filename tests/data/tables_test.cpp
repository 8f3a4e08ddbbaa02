// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The job, weapon and modifier tables: the weapon lists they produce and spot checks of values
// that other parts depend on.
#include "data/tables.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace varneth::data {
namespace VARNETH_UNITY_ID {

// The weapon types a job's weapon lists offer, in list order.
std::vector<std::string_view> WeaponList(int job) {
  std::vector<std::string_view> names;
  for (int type = 0; type < WeaponTypeCount; ++type) {
    // The table is flat, one row of weapon types per job, and a zero means the job can't use that
    // type. For job 8, type 11 is at 13 * 8 + 11 = 115 and holds 150, so it is listed.
    if (WeaponAspdBase[WeaponTypeCount * job + type] != 0) names.push_back(WeaponTypeName[type]);
  }
  return names;
}

TEST(WeaponAspdBase, WeaponListsOfJobs) {
  struct Case {
    int job;
    std::vector<std::string_view> expected;
  };
  // Jobs 1 and 7 share this list. The vectors are compared in order, so the order of the types
  // matters as much as their presence.
  const std::vector<std::string_view> swordsTilMace = {
      "素手", "短剣", "片手剣", "両手剣", "片手槍", "両手槍", "片手斧", "両手斧", "鈍器"};
  const std::vector<Case> cases = {
      {5, {"素手", "鈍器", "杖"}},
      {11, {"素手", "鈍器", "杖", "本"}},
      {8, {"素手", "短剣", "片手剣", "片手斧", "カタール"}},
      {7, swordsTilMace},
      {1, swordsTilMace},
  };
  for (const Case& c : cases) EXPECT_EQ(WeaponList(c.job), c.expected) << JobName[c.job];
  // The first type must be nonzero in every row, which also means that none of the 13 jobs has an
  // empty list.
  for (int job = 0; job < 13; ++job) EXPECT_EQ(WeaponList(job).front(), "素手") << JobName[job];
}

TEST(Tables, SpotChecks) {
  EXPECT_EQ(JobName[0], "Novice");
  EXPECT_EQ(JobName[8], "Assasin");
  EXPECT_EQ(JobName[12], "BlackSmith");
  // Jobs end at index 12; the entry after them is an empty name.
  EXPECT_EQ(JobName[13], "");
  EXPECT_EQ(JobHpFactor[0], 0.0);
  EXPECT_EQ(JobHpFactor[9], 0.85);
  EXPECT_EQ(JobSpFactor[10], 9.0);
  EXPECT_EQ(JobMaxLevel[0], 10);
  EXPECT_EQ(JobMaxLevel[12], 50);
  EXPECT_EQ(WeaponTypeName[11], "カタール");
  EXPECT_EQ(WeaponAspdBase[13 * 8 + 11], 150);  // Assasin, katar
  EXPECT_EQ(WeaponAspdBase[13 * 2 + 10], 115);  // Thief, bow
  EXPECT_EQ(WeaponAspdBase[13 * 12 + 12], 0);   // BlackSmith, book
  // 169 is 13 * 13, the first index past the rows of jobs 0 to 12.
  EXPECT_EQ(WeaponAspdBase[169], 0);
  EXPECT_EQ(SpeedPotionRate[2], 0.15);
  EXPECT_EQ(CavalryName[0], "ペコ無");
  // Index 0 is the state without a mount, so level n stands at index n + 1: level 5 is at index 6.
  EXPECT_EQ(CavalryName[1], "騎兵Lv0");
  EXPECT_EQ(CavalryName[6], "騎兵Lv5");
  EXPECT_EQ(CavalryAspdDivisor[1], 1.5);
  EXPECT_EQ(CavalryAspdDivisor[6], 1.0);
  EXPECT_EQ(ElementRate[0], 200);
  EXPECT_EQ(ElementRate[4], 100);
  EXPECT_EQ(ElementRate[8], 0);
}

TEST(WindowSize, FourPairsThenTheEndMark) {
  const std::vector<std::pair<int, int>> expected = {
      {9045, 12240}, {9045, 9120}, {5265, 9120}, {4545, 9120}};
  std::vector<std::pair<int, int>> pairs;
  // Declared outside the loop because the place where the walk stopped is checked too.
  std::size_t i = 0;
  // A negative width ends the list; the size check keeps both halves of a pair inside the array.
  // Four pairs of two entries leave i at 8.
  for (; i + 1 < WindowSize.size() && WindowSize[i] >= 0; i += 2) {
    pairs.emplace_back(WindowSize[i], WindowSize[i + 1]);
  }
  EXPECT_EQ(pairs, expected);
  EXPECT_EQ(i, 8u);
}

TEST(CalcKeyText, KeyTextsByteForByte) {
  EXPECT_EQ(CalcKeyText[0], "0");
  EXPECT_EQ(CalcKeyText[9], "9");
  EXPECT_EQ(CalcKeyText[10], ".");
  EXPECT_EQ(CalcKeyText[11], " = ");
  EXPECT_EQ(CalcKeyText[17], " ^ ");
  // Codes 18 to 29 have no text of their own, but they hold their places so that the later codes
  // keep their index.
  for (std::size_t code = 18; code <= 29; ++code) EXPECT_EQ(CalcKeyText[code], "") << code;
  // The text includes its leading space and ends in carriage return and line feed; both must stay
  // for the comparison to hold.
  EXPECT_EQ(CalcKeyText[30], std::string_view(" ClearAll\x0d\x0a"));
  EXPECT_EQ(CalcKeyText[31], " Clear ");
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::data
