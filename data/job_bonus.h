// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The stat bonuses a job grants by job level. The job selection shows `JobBonusMax` when a job
// is chosen and the looked-up bonus when a job level is chosen; the recalculation adds the
// looked-up bonus to the stats. Stats s = 0..5 are STR, AGI, VIT, INT, DEX, LUK; the job level
// position j is the job level minus 1.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "data/column_layout.h"
#include "data/tables.h"

namespace varneth::data {

inline constexpr int TopJobLevel = 50;
inline constexpr int NoviceTopJobLevel = 10;
inline constexpr int JobBonusStride = TopJobLevel * kStats;  // entries per job

// Each table below ends with one zero entry past its last, as the job tables do.
inline constexpr std::size_t kJobBonusMaxSize = (kLastJob + 1) * kStats + 1;
inline constexpr std::size_t kJobBonusTableSize = kLastJob * JobBonusStride + 1;

// The bonus at the top job level, at 6 x job id + s. Each reader keeps to its own table:
// the "Wizerd" LUK entry here is 4, while `JobBonusTable` reaches only 2 at job level 50.
inline constexpr std::array<std::int16_t, kJobBonusMaxSize> JobBonusMax = {
    0, 0,  0,  0,  0,  0,  // Novice
    7, 2,  4,  0,  3,  2,  // Swordman
    4, 4,  2,  1,  4,  3,  // Thief
    3, 3,  1,  2,  7,  2,  // Archer
    0, 4,  0,  8,  3,  3,  // Magician
    3, 2,  3,  3,  3,  4,  // Acolyte
    5, 1,  4,  1,  5,  2,  // Marchant
    8, 2,  10, 0,  6,  4,  // Knight
    6, 10, 2,  4,  8,  0,  // Assasin
    4, 6,  2,  4,  10, 4,  // Hunter
    1, 8,  1,  12, 6,  4,  // Wizerd
    5, 4,  5,  5,  4,  7,  // Priest
    6, 2,  6,  2,  12, 2,  // BlackSmith
    0};

// "Novice" grants nothing at any of its 10 job levels; at 6 x j + s.
inline constexpr std::array<std::int16_t, JobBonusStride + 1> NoviceJobBonus{};

namespace detail {

// The job levels at which one stat's bonus rises by one, ascending; 0 ends the list.
using RiseLevels = std::array<std::uint8_t, 12>;
using JobRiseLevels = std::array<RiseLevels, kStats>;

// Jobs 1..12 (index = job id - 1); columns STR, AGI, VIT, INT, DEX, LUK.
inline constexpr std::array<JobRiseLevels, 12> JobBonusRiseLevels = {{
    {{{2, 14, 33, 40, 47, 49, 50}, {30, 46}, {6, 18, 38, 42}, {}, {10, 22, 36}, {26, 44}}},
    {{{6, 30, 38, 47}, {2, 33, 36, 50}, {14, 44}, {18}, {10, 22, 42, 49}, {26, 40, 46}}},
    {{{6, 38, 40}, {26, 33, 49}, {46}, {10, 47}, {2, 14, 18, 30, 36, 42, 50}, {22, 44}}},
    {{{}, {18, 26, 40, 47}, {}, {2, 14, 22, 33, 38, 44, 46, 50}, {6, 10, 36}, {30, 42, 49}}},
    {{{26, 42, 49}, {22, 40}, {6, 30, 44}, {10, 33, 46}, {14, 36, 47}, {2, 18, 38, 50}}},
    {{{10, 22, 40, 44, 49}, {33}, {2, 18, 30, 47}, {26}, {6, 14, 38, 42, 50}, {36, 46}}},
    {{{4, 10, 15, 21, 27, 33, 46, 47},
      {13, 38},
      {1, 3, 8, 12, 17, 18, 23, 29, 36, 43},
      {},
      {11, 19, 31, 40, 48, 49},
      {5, 20, 28, 37}}},
    {{{11, 25, 27, 32, 45, 48},
      {1, 2, 3, 15, 16, 17, 18, 19, 20, 21},
      {6, 8},
      {4, 14, 38, 42},
      {9, 24, 30, 31, 40, 41, 46, 50},
      {}}},
    {{{5, 10, 11, 44},
      {12, 19, 20, 31, 39, 47},
      {17, 23},
      {3, 34, 41, 46},
      {1, 4, 8, 14, 21, 27, 33, 38, 43, 49},
      {7, 15, 29, 42}}},
    {{{12},
      {6, 10, 24, 34, 41, 43, 46, 47},
      {38},
      {1, 4, 9, 18, 22, 29, 31, 33, 40, 45, 48, 50},
      {2, 5, 13, 26, 32, 39},
      {15, 36}}},
    {{{4, 11, 17, 27, 35},
      {6, 29, 37, 48},
      {7, 14, 34, 36, 46},
      {8, 9, 22, 42, 43},
      {16, 20, 25, 33},
      {1, 3, 10, 21, 31, 39, 50}}},
    {{{3, 8, 16, 23, 31, 44},
      {29, 38},
      {7, 13, 20, 32, 37, 49},
      {21, 34},
      {1, 4, 5, 9, 12, 19, 26, 28, 36, 39, 40, 47},
      {11, 46}}},
}};

// The bonus at job level L is the number of rise levels up to L.
constexpr std::array<std::int16_t, kJobBonusTableSize> BuildJobBonusTable() {
  std::array<std::int16_t, kJobBonusTableSize> table{};
  for (std::size_t job = 0; job < JobBonusRiseLevels.size(); ++job) {
    for (std::size_t stat = 0; stat < kStats; ++stat) {
      for (const std::uint8_t rise : JobBonusRiseLevels[job][stat]) {
        if (rise == 0) break;
        for (std::size_t level = rise; level <= TopJobLevel; ++level) {
          ++table[JobBonusStride * job + kStats * (level - 1) + stat];
        }
      }
    }
  }
  return table;
}

}  // namespace detail

// Jobs 1..12, at 300 x (job id - 1) + 6 x j + s.
inline constexpr std::array<std::int16_t, kJobBonusTableSize> JobBonusTable =
    detail::BuildJobBonusTable();

// The bonus as every reader looks it up: "Novice" from `NoviceJobBonus`, jobs 1..12 from
// `JobBonusTable`. The index is formed as the readers form it; no job, or an index outside
// the filled part of the table, gives no bonus.
constexpr std::optional<std::int16_t> JobBonus(int jobId, int jobLevelPosition, int stat) {
  const long long withinJob = static_cast<long long>(kStats) * jobLevelPosition + stat;
  if (jobId == 0) {
    if (withinJob < 0 || withinJob >= NoviceTopJobLevel * kStats) return std::nullopt;
    return NoviceJobBonus[static_cast<std::size_t>(withinJob)];
  }
  constexpr int kTableJobs = static_cast<int>(detail::JobBonusRiseLevels.size());
  if (jobId > 0 && jobId <= kTableJobs) {
    const long long index = static_cast<long long>(JobBonusStride) * (jobId - 1) + withinJob;
    if (index < 0 || index >= kTableJobs * JobBonusStride) return std::nullopt;
    return JobBonusTable[static_cast<std::size_t>(index)];
  }
  return std::nullopt;
}

}  // namespace varneth::data
