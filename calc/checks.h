// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Values of a column's check boxes Check1 .. Check32, indexed by the box number (index 0
// is unused). A Value is used as it is: 0 clear, 1 ticked, 2 greyed counts twice.

#include <array>

namespace varneth::calc {

// Box numbers, named after the caption beside each box. An "Extra" box is one of the narrow
// boxes without caption; it repeats the effect of the captioned box to its right once more.
inline constexpr int kStaff = 1;              // "杖(15%Up)"
inline constexpr int kXylophone = 2;          // "木琴"
inline constexpr int kFlee30 = 3;             // "回避+30"
inline constexpr int kBless = 4;              // "ブレス10"
inline constexpr int kSpeed10 = 5;            // "速度10"
inline constexpr int kGloria = 6;             // "ｸﾞﾛﾘｱ"
inline constexpr int kOwl = 7;                // "梟"
inline constexpr int kEagle = 8;              // "鷲"
inline constexpr int kConcentration = 9;      // "集中力向上"
inline constexpr int kTwoHandQuicken = 10;    // "2HQ"
inline constexpr int kWeaponResearch = 11;    // "武器研究"
inline constexpr int kSpRegenCard = 12;       // "江吉良"
inline constexpr int kSelfAdrenaline = 13;    // "自AR"
inline constexpr int kOtherAdrenaline = 14;   // "他AR"
inline constexpr int kCastCardExtra = 15;     // left of "ﾋﾟｱﾚｽ"
inline constexpr int kCastCard = 16;          // "ﾋﾟｱﾚｽ"
inline constexpr int kSlowCastCard = 17;      // "ﾌｪﾝ"
inline constexpr int kHpRegenCardExtra = 18;  // left of "ﾑｶｰ"
inline constexpr int kHpRegenCard = 19;       // "ﾑｶｰ"
inline constexpr int kZombieCard = 20;        // "ｿﾞﾝﾋﾞ"
inline constexpr int kCrit9Extra1 = 21;       // left of "+9%"
inline constexpr int kCrit9Extra2 = 22;
inline constexpr int kCrit9Extra3 = 23;
inline constexpr int kCrit9 = 24;       // "+9%"
inline constexpr int kCrit5Extra = 25;  // left of "+5%"
inline constexpr int kCrit5 = 26;       // "+5%"
inline constexpr int kCrit1 = 27;       // "+1%"
inline constexpr int kMataCard = 28;    // "ﾏﾀ"
inline constexpr int kSoheeCard = 29;   // "ｿﾋｰ"
inline constexpr int kBerithCard = 30;  // "ﾍﾞﾘｯﾄ"
inline constexpr int kEggCard = 31;     // "卵"
inline constexpr int kMagicMode = 32;   // damage mode of the target block

using CheckValues = std::array<int, kMagicMode + 1>;

// What a buff adds for each step of its box's Value: "ブレス10" to STR, INT and DEX, "速度10"
// to AGI.
inline constexpr double kBlessBonus = 10;
inline constexpr double kSpeed10Bonus = 12;

}  // namespace varneth::calc
