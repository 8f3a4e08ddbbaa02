// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The planner's fixed game data: constants compiled in, read by start-up (list items), the
// job selection (job levels, weapon lists), the recalculation, the layout cycling and the
// calculator. Nothing writes them, so there is no fill order to get wrong.
//
// Every table keeps its full number of entries, index 0 upwards; the entries past the filled
// ones are 0 or empty and no reader reaches them. Texts are UTF-8.

#include <array>
#include <cstdint>
#include <string_view>

#include "data/column_layout.h"

namespace varneth::data {

// The last job id the job list offers.
inline constexpr int kLastJob = 12;
// The tables by job id hold one empty entry behind the last job.
inline constexpr std::size_t kJobEntries = kLastJob + 2;

// Indexed by job id, the list position of the job list (0 "Novice", 1..6 first jobs,
// 7..12 second jobs).
// clang-format off
inline constexpr std::array<std::string_view, kJobEntries> JobName = {
    "Novice",   "Swordman", "Thief",   "Archer", "Magician", "Acolyte",    "Marchant",
    "Knight",   "Assasin",  "Hunter",  "Wizerd", "Priest",   "BlackSmith", ""};

// HP growth per base level; the "Novice" factor is exactly 0.
inline constexpr std::array<double, kJobEntries> JobHpFactor = {
    0, 0.7, 0.5, 0.5, 0.3, 0.4, 0.4, 1.5, 1.1, 0.85, 0.55, 0.75, 0.9, 0};

// SP growth per base level, whole numbers held as doubles.
inline constexpr std::array<double, kJobEntries> JobSpFactor = {1, 2, 2, 3, 6, 5, 2, 3, 4, 4, 9, 7, 4, 0};

// The top job level: the job level list offers "1" up to it.
inline constexpr std::array<std::int16_t, kJobEntries> JobMaxLevel = {
    10, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 0};

inline constexpr int WeaponTypeCount = 13;
// A column's WeaponSlotMap holds a slot for every weapon type its job may use.
static_assert(kWeaponSlots == WeaponTypeCount);

// Indexed by weapon type id, with one empty entry behind the last type; the weapon lists show
// the usable ones in this order.
inline constexpr std::array<std::string_view, WeaponTypeCount + 1> WeaponTypeName = {
    "素手", "短剣", "片手剣", "両手剣", "片手槍", "両手槍", "片手斧",
    "両手斧", "鈍器", "杖", "弓", "カタール", "本", ""};

// Base attack speed per job and weapon type, at WeaponTypeCount x job id + weapon type id, and
// one entry behind them; 0 where the job cannot use the type. Bare hands (type 0) is nonzero
// for every job.
inline constexpr std::array<std::int16_t, WeaponTypeCount * (kLastJob + 1) + 1> WeaponAspdBase = {
    // 素手 短剣 片手剣 両手剣 片手槍 両手槍 片手斧 両手斧 鈍器 杖 弓 カタール 本
    150, 135, 130, 0,   0,   0,   120, 0,   130, 135, 0,   0,   0,    // Novice
    160, 150, 145, 140, 135, 130, 130, 125, 135, 0,   0,   0,   0,    // Swordman
    160, 150, 135, 0,   0,   0,   0,   0,   0,   0,   115, 0,   0,    // Thief
    160, 140, 0,   0,   0,   0,   0,   0,   0,   0,   130, 0,   0,    // Archer
    150, 140, 0,   0,   0,   0,   0,   0,   0,   130, 0,   0,   0,    // Magician
    165, 0,   0,   0,   0,   0,   0,   0,   140, 140, 0,   0,   0,    // Acolyte
    160, 140, 130, 0,   0,   0,   130, 125, 130, 0,   0,   0,   0,    // Marchant
    160, 150, 150, 145, 140, 135, 130, 125, 135, 0,   0,   0,   0,    // Knight
    160, 150, 135, 0,   0,   0,   120, 0,   0,   0,   0,   150, 0,    // Assasin
    160, 140, 0,   0,   0,   0,   0,   0,   0,   0,   140, 0,   0,    // Hunter
    150, 140, 0,   0,   0,   0,   0,   0,   0,   130, 0,   0,   0,    // Wizerd
    165, 0,   0,   0,   0,   0,   0,   0,   140, 140, 0,   0,   140,  // Priest
    160, 140, 130, 0,   0,   0,   130, 125, 130, 0,   0,   0,   0,    // BlackSmith
    0};

// Indexed by the checked speed potion option, "0%", "10%", "15%", "20%", and kSpeedPotions
// where none is checked.
inline constexpr std::array<double, kSpeedPotions + 1> SpeedPotionRate = {0, 0.10, 0.15, 0.20, 0};

// Indexed by the cavalry list position; the attack speed value is divided by the divisor.
inline constexpr std::array<std::string_view, 8> CavalryName = {
    "ペコ無", "騎兵Lv0", "騎兵Lv1", "騎兵Lv2", "騎兵Lv3", "騎兵Lv4", "騎兵Lv5", ""};
inline constexpr int kLastCavalry = 6;  // "騎兵Lv5"
inline constexpr std::array<double, 8> CavalryAspdDivisor = {1.0, 1.5, 1.4, 1.3,
                                                             1.2, 1.1, 1.0, 0};

// The weapon mastery list "0" .. "50" and the two refine lists "5" .. "0".
inline constexpr int kTopMastery = 50;
inline constexpr int kTopRefine = 5;

// Damage percentages, indexed by the element list position; the list shows them as texts.
inline constexpr std::array<std::int16_t, 10> ElementRate = {200, 175, 150, 125, 100,
                                                             75,  50,  25,  0,   0};
inline constexpr int kLastElement = 8;  // "0"

// (window height, window width) pairs in twips, walked by the Title label's Click; the
// negative entry ends the walk, the entries after it are never reached.
inline constexpr std::array<std::int16_t, 12> WindowSize = {9045, 12240, 9045, 9120, 5265, 9120,
                                                            4545, 9120,  -1,   0,    0,    0};

// What the pocket calculator logs for each key code: digit keys 0..10, operator keys 11..17,
// "CA" 30 (ends the log line), "C" 31. The codes 18..29 belong to no key.
inline constexpr std::array<std::string_view, 32> CalcKeyText = {
    "0",   "1",   "2",   "3",   "4",   "5",   "6",   "7",   "8",   "9",   ".",
    " = ", " + ", " - ", " * ", " / ", " % ", " ^ ", "",    "",    "",    "",
    "",    "",    "",    "",    "",    "",    "",    "",    " ClearAll\r\n", " Clear "};

}  // namespace varneth::data
// clang-format on
