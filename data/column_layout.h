// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How the window's three character columns are laid out, stated once: every per-column
// control array holds the same number of elements in each column, and element j of column c
// stands at index perColumn * c + j (InColumn).

#include <cstddef>
#include <string_view>

namespace varneth::data {

inline constexpr int kColumns = 3;
inline constexpr int kColumnShift = 3000;  // twips: column c is column 0 moved c times this far

inline constexpr int kStats = 6;                   // STR .. LUK: Label2 (job bonus), Label6
inline constexpr int kLevelAndStats = 1 + kStats;  // Text1: the base level, then the stats
// The words of Text1's slots, as the labels above the fields show them.
inline constexpr std::string_view kLevelAndStatNames[kLevelAndStats] = {"LV",  "STR", "AGI", "VIT",
                                                                        "INT", "DEX", "LUK"};
// A field's "+" and "-" stand side by side: button i steps field i / 2, up when i is even.
inline constexpr int kButtonsPerField = 2;
inline constexpr int kLevelAndStatButtons = kButtonsPerField * kLevelAndStats;  // Command1
inline constexpr int kExtraBonusButtons = kButtonsPerField * kStats;            // Command2
inline constexpr int kLevelModes = 2;      // Option1: "Lv可変", "Lv固定"
inline constexpr int kLevelFixedMode = 1;  // "Lv固定": LevelFixed holds the mode selected
inline constexpr int kSpeedPotions = 4;    // Option2: "0%", "10%", "15%", "20%"
inline constexpr int kOutputPairs = 2;     // Text3: HP, SP; Text7: lowest and highest MATK
inline constexpr int kWeaponSlots = 13;    // WeaponSlotMap entries per column

// Element j of column c of an array that holds perColumn elements a column.
template <class Array>
decltype(auto) InColumn(Array& array, int perColumn, int c, int j) {
  return array[static_cast<std::size_t>(perColumn * c + j)];
}

}  // namespace varneth::data
