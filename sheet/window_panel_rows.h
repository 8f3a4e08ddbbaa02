// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The workspace panel of the full edition, right of the rule at 9000: the memo pad with its
// file browser at the top, the pocket calculator at the bottom. The panel's controls use
// 2880 twips of width (9120 .. 12000) and the rows 120 .. 8520, the same margins as the
// columns.

#include "sheet/window_tables.h"

namespace varneth::sheet::window::panel_rows {

// clang-format off

using enum toolkit::Kind;
constexpr toolkit::Align kRight = toolkit::Align::Right;

// The calculator keys: a grid of four columns and five rows like a desk calculator.
constexpr int kKeyWidth = 675;
constexpr int kKeyHeight = 330;
constexpr int kKeyLeft[] = {9120, 9855, 10590, 11325};
constexpr int kKeyTop[] = {6690, 7065, 7440, 7815, 8190};

constexpr ControlRow Key(std::string_view name, int index, std::string_view caption, int column,
                         int row) {
  return {name, CommandButton, 0, index, {kKeyLeft[column], kKeyTop[row], kKeyWidth, kKeyHeight},
          caption};
}
// clang-format on

// The memo pad's buttons in one row of five.
constexpr ControlRow MemoButton(int index, std::string_view caption) {
  return {"Command5", CommandButton, 0, index, {9120 + 585 * index, 2370, 540, 315}, caption};
}

// clang-format off
inline constexpr ControlRow kWorkspacePanel[] = {
    {"Line1", Line, 0, 2, {9000, 120, 0, 8400}},
    {"Drive1", DriveList, 0, 0, {9120, 120, 2880, 300}},
    {"Dir1", DirList, 0, 0, {9120, 480, 1410, 1500}},
    {"File2", FileList, 0, 0, {10590, 480, 1410, 1500}, "*"},
    {"Text12", TextBox, 0, 0, {9120, 2040, 2880, 270}},
    MemoButton(0, "新規"),
    MemoButton(1, "開く"),
    MemoButton(2, "保存"),
    MemoButton(3, "にょ"),
    MemoButton(4, "にゅ"),
    {"Text13", TextBox, 0, 0, {9120, 2745, 2880, 3180}, "", FontSize::Default,
     toolkit::Align::Left, "", kMultiLine},
    {"CalcCheck1", CheckBox, 0, 0, {9120, 5985, 1335, 255}, "モニタする"},
    {"CalcText1", TextBox, 0, 0, {9120, 6300, 2880, 300}, "0", FontSize::Default, kRight},
    Key("CalcC3", 0, "CA", 0, 0),
    Key("CalcC3", 1, "C", 1, 0),
    Key("CalcC2", 6, "^", 2, 0),
    Key("CalcC2", 5, "%", 3, 0),
    Key("CalcC1", 7, "7", 0, 1),
    Key("CalcC1", 8, "8", 1, 1),
    Key("CalcC1", 9, "9", 2, 1),
    Key("CalcC2", 4, "/", 3, 1),
    Key("CalcC1", 4, "4", 0, 2),
    Key("CalcC1", 5, "5", 1, 2),
    Key("CalcC1", 6, "6", 2, 2),
    Key("CalcC2", 3, "*", 3, 2),
    Key("CalcC1", 1, "1", 0, 3),
    Key("CalcC1", 2, "2", 1, 3),
    Key("CalcC1", 3, "3", 2, 3),
    Key("CalcC2", 2, "-", 3, 3),
    Key("CalcC1", 0, "0", 0, 4),
    Key("CalcC1", 10, ".", 1, 4),
    Key("CalcC2", 0, "=", 2, 4),
    Key("CalcC2", 1, "+", 3, 4),
};
// clang-format on

}  // namespace varneth::sheet::window::panel_rows
