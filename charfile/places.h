// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The places of a character file: which control each value fills, in file order, for the
// three versions, and which numbers each place accepts.

#include <optional>
#include <vector>

#include "data/column_layout.h"

namespace varneth::charfile {

using data::kColumns;
using data::kLevelAndStats;
using data::kSpeedPotions;
using data::kStats;

// The version Save writes; its file begins with this number.
inline constexpr int kWrittenVersion = 3;

// What one value of the file fills.
enum class Field {
  VersionMark,  // the leading 3 of version 3
  Job,          // Combo1(c), -1 for a column without a job
  JobLevel,     // Combo2(c)
  LevelOrStat,  // Text1(7c + slot): slot 0 base level, 1..6 STR..LUK
  ExtraBonus,   // Label6(6c + slot), slot 0..5 STR..LUK
  Check,        // Check<slot>(c), slot 1..32
  List,         // Combo<slot>(c), slot 3..8
  SpeedPotion,  // the position p of the selected Option2(4c + p)
  Weapon,       // Text11(c)
  WeaponPlus,   // Text19(c)
};

struct Place {
  Field field;
  int column;
  int slot;
};

// Every value of a file of the version (1, 2 or 3), in file order.
const std::vector<Place>& Places(int version);
inline int ValueCount(int version) { return static_cast<int>(Places(version).size()); }

// Loading a column stored without a job rebuilds neither its job level list nor its weapon
// lists, so its stored positions must fit the lists the column keeps: their sizes.
struct KeptLists {
  int jobLevels = 0;
  int weapons = 0;
};

struct Range {
  int low;
  int high;
};

// The whole numbers (after rounding to 16 bits) a place accepts, given the job stored for
// its column; none for the places that take any number or text.
std::optional<Range> AcceptedRange(const Place& place, int job, const KeptLists& kept);

}  // namespace varneth::charfile
