// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "charfile/places.h"

#include <array>
#include <cstddef>

#include "data/tables.h"

namespace varneth::charfile {

namespace {

// How many check boxes the second group of a column holds in each version.
constexpr int CheckCount(int version) { return version == 3 ? 32 : version == 2 ? 20 : 6; }

// Walks the columns twice: first job, level, stats and bonuses, then checks and lists. The counts
// come out as 1 + 3 × (15 + 41) = 169, 3 × (15 + 27) = 126 and 3 × (15 + 6) = 63. This order is
// the file format: moving a line makes existing files load into the wrong controls.
std::vector<Place> BuildPlaces(int version) {
  std::vector<Place> places;
  if (version == 3) places.push_back({Field::VersionMark, 0, 0});
  for (int c = 0; c < kColumns; ++c) {
    places.push_back({Field::Job, c, 0});
    places.push_back({Field::JobLevel, c, 0});
    for (int k = 0; k < kLevelAndStats; ++k) places.push_back({Field::LevelOrStat, c, k});
    for (int s = 0; s < kStats; ++s) places.push_back({Field::ExtraBonus, c, s});
  }
  for (int c = 0; c < kColumns; ++c) {
    for (int n = 1; n <= CheckCount(version); ++n) places.push_back({Field::Check, c, n});
    if (version == 1) continue;
    for (int n = 3; n <= 8; ++n) places.push_back({Field::List, c, n});
    places.push_back({Field::SpeedPotion, c, 0});
    if (version == 2) continue;
    places.push_back({Field::Weapon, c, 0});
    places.push_back({Field::WeaponPlus, c, 0});
  }
  return places;
}

// The weapon types the job can use, which follow "無し" in its weapon lists.
int WeaponTypesOf(int job) {
  int count = 0;
  for (int t = 0; t < data::WeaponTypeCount; ++t) {
    // The table holds one row of WeaponTypeCount entries per job; a zero marks a type the job
    // cannot use.
    const auto entry = static_cast<std::size_t>(data::WeaponTypeCount * job + t);
    if (data::WeaponAspdBase[entry] != 0) ++count;
  }
  return count;
}

}  // namespace

const std::vector<Place>& Places(int version) {
  // Built once, at the first call, and never changed, so the returned references stay valid. The
  // version must be 1, 2 or 3, as it picks the index.
  static const std::array<std::vector<Place>, 3> kPlaces{BuildPlaces(1), BuildPlaces(2),
                                                         BuildPlaces(3)};
  return kPlaces[static_cast<std::size_t>(version - 1)];
}

std::optional<Range> AcceptedRange(const Place& place, int job, const KeptLists& kept) {
  const bool hasJob = job >= 0;
  switch (place.field) {
    case Field::Job: return Range{-1, data::kLastJob};
    case Field::JobLevel:
      // A kept list of n entries takes -1 (nothing selected) to n - 1; an empty one takes only -1.
      if (!hasJob) return Range{-1, kept.jobLevels - 1};
      // The job is an index here, so it must have passed the range of Field::Job first.
      return Range{0, data::JobMaxLevel[static_cast<std::size_t>(job)] - 1};
    case Field::Check: return Range{0, 2};
    case Field::List:
      if (place.slot == 3) return Range{0, data::kLastCavalry};
      if (place.slot == 6) return Range{0, data::kTopMastery};
      if (place.slot == 7 || place.slot == 8) return Range{0, data::kTopRefine};
      if (!hasJob) return Range{-1, kept.weapons - 1};
      // Slots 4 and 5 get here. "無し" holds position 0, so five usable types make 5 the highest
      // position, not 4.
      return Range{0, WeaponTypesOf(job)};
    case Field::SpeedPotion: return Range{0, kSpeedPotions - 1};
    case Field::VersionMark:
    case Field::LevelOrStat:
    case Field::ExtraBonus:
    case Field::Weapon:
    case Field::WeaponPlus: break;
  }
  return std::nullopt;
}

}  // namespace varneth::charfile
