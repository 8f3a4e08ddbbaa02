// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The top bar, the column separators, the per-column inputs and the output fields of Form1.
// Positions and sizes in twips, column 0.

#include "data/column_layout.h"
#include "sheet/window_tables.h"

namespace varneth::sheet::window::field_rows {

using data::kExtraBonusButtons;
using data::kLevelAndStatButtons;
using data::kLevelAndStats;
using data::kLevelModes;
using data::kOutputPairs;
using data::kSpeedPotions;
using data::kStats;
using enum toolkit::Kind;
// This constant and the four after it are constexpr without inline, so each translation unit that
// includes the header gets its own copy. The tables below are inline and must be the same
// definition in every unit; that holds because they only read the values of these constants. Keep
// it so: a row that stored a pointer or reference to one would differ from unit to unit. Among the
// rows here only the Command4 button takes this size.
constexpr FontSize k9 = FontSize::Pt9;
// Rows are filled by position in the member order of ControlRow, so a font can be given only once
// the content before it has been given. Combo1 therefore fills its content to reach this size,
// while Combo2 stops after its rectangle and gets the defaults of ControlRow for everything that
// follows, the window's own font included.
constexpr FontSize k975 = FontSize::Pt975;
// The same value ControlRow uses when a row gives no font. It is spelled out where a later member
// has to be reached, as in Text11, which needs an alignment. If the default in ControlRow changed,
// the rows that stop earlier would follow it, but the rows that name this constant would not.
constexpr FontSize kDefault = FontSize::Default;
// Also equal to the default of ControlRow, and written to reach the frame or the traits behind it.
// The second Option1 row passes it only to name Frame1. Once a row names a frame, its rectangle
// counts from that frame: Option1 slot 0 lies at (120, 120) inside Frame1, which itself stands at
// (840, 840). In later columns the frame moves and the button keeps its (120, 120).
constexpr toolkit::Align kLeft = toolkit::Align::Left;
// The six text boxes of the target take this after kDefault; of the fields built by Output only
// Text14 and Text9 do, as the last argument. The panel_rows namespace has a constant of the same
// name. window_rows.cpp includes both headers and picks the tables by single using-declarations;
// opening both namespaces there would make a plain kRight ambiguous.
constexpr toolkit::Align kRight = toolkit::Align::Right;

// Zero elements per column marks single controls: the slot is the final index and no column shift
// applies. The indexes matter to the wiring, which gives Command3 index 0 the save and index 1 the
// load. Line1 goes on with index 2 in the workspace panel, so another rule here needs an unused
// index, or the check in window_rows.cpp stops the build. Width 0 makes a rule vertical: it runs
// from 720 down to 720 + 7800 = 8520.
inline constexpr ControlRow kTopBar[] = {
    {"Title", Label, 0, 0, {120, 120, 1095, 255}, "ぽるみ", k975},
    {"Command3", CommandButton, 0, 0, {1440, 120, 615, 255}, "Save"},
    {"Text6", TextBox, 0, 0, {2160, 120, 2175, 270}, "char"},
    {"Title", Label, 0, 1, {4440, 120, 495, 255}, ".ary", k975},
    {"Command3", CommandButton, 0, 1, {5160, 120, 735, 255}, "Load"},
    {"File1", FileList, 0, 0, {6000, 120, 2895, 270}, "*.ary"},
    // The rules between the columns.
    {"Line1", Line, 0, 0, {3000, 720, 0, 7800}},
    {"Line1", Line, 0, 1, {6000, 720, 0, 7800}},
};

// clang-format off
inline constexpr ControlRow kColumnInputs[] = {
    {"Combo1", ComboBox, 1, 0, {120, 480, 1815, 315}, "", k975},
    {"Combo2", ComboBox, 1, 0, {2040, 480, 855, 300}},
    // Base level, then STR, AGI, VIT on the left and INT, DEX, LUK on the right.
    {"Text1", TextBox, kLevelAndStats, 0, {120, 1080, 375, 270}, "1"},
    {"Text1", TextBox, kLevelAndStats, 1, {120, 1680, 375, 270}, "1"},
    {"Text1", TextBox, kLevelAndStats, 2, {120, 2280, 375, 270}, "1"},
    {"Text1", TextBox, kLevelAndStats, 3, {120, 2880, 375, 270}, "1"},
    {"Text1", TextBox, kLevelAndStats, 4, {1560, 1680, 375, 270}, "1"},
    {"Text1", TextBox, kLevelAndStats, 5, {1560, 2280, 375, 270}, "1"},
    {"Text1", TextBox, kLevelAndStats, 6, {1560, 2880, 375, 270}, "1"},
    // Step buttons in pairs: slot 2k is the "+" above, slot 2k + 1 the "-" below it.
    {"Command1", CommandButton, kLevelAndStatButtons, 0, {480, 960, 255, 255}, "+", k975},
    {"Command1", CommandButton, kLevelAndStatButtons, 1, {480, 1200, 255, 255}, "-", k975},
    {"Command1", CommandButton, kLevelAndStatButtons, 2, {480, 1560, 255, 255}, "+", k975},
    {"Command1", CommandButton, kLevelAndStatButtons, 3, {480, 1800, 255, 255}, "-", k975},
    {"Command1", CommandButton, kLevelAndStatButtons, 4, {480, 2160, 255, 255}, "+", k975},
    {"Command1", CommandButton, kLevelAndStatButtons, 5, {480, 2400, 255, 255}, "-", k975},
    {"Command1", CommandButton, kLevelAndStatButtons, 6, {480, 2760, 255, 255}, "+", k975},
    {"Command1", CommandButton, kLevelAndStatButtons, 7, {480, 3000, 255, 255}, "-", k975},
    {"Command1", CommandButton, kLevelAndStatButtons, 8, {1920, 1560, 255, 255}, "+", k975},
    {"Command1", CommandButton, kLevelAndStatButtons, 9, {1920, 1800, 255, 255}, "-", k975},
    {"Command1", CommandButton, kLevelAndStatButtons, 10, {1920, 2160, 255, 255}, "+", k975},
    {"Command1", CommandButton, kLevelAndStatButtons, 11, {1920, 2400, 255, 255}, "-", k975},
    {"Command1", CommandButton, kLevelAndStatButtons, 12, {1920, 2760, 255, 255}, "+", k975},
    {"Command1", CommandButton, kLevelAndStatButtons, 13, {1920, 3000, 255, 255}, "-", k975},
    // The job bonus; "+0" until the job selection writes the number.
    {"Label2", Label, kStats, 0, {780, 1680, 255, 255}, "+0", k975},
    {"Label2", Label, kStats, 1, {780, 2280, 255, 255}, "+0", k975},
    {"Label2", Label, kStats, 2, {780, 2880, 255, 255}, "+0", k975},
    {"Label2", Label, kStats, 3, {2220, 1680, 255, 255}, "+0", k975},
    {"Label2", Label, kStats, 4, {2220, 2280, 255, 255}, "+0", k975},
    {"Label2", Label, kStats, 5, {2220, 2880, 255, 255}, "+0", k975},
    {"Command2", CommandButton, kExtraBonusButtons, 0, {960, 1560, 255, 255}, "+"},
    {"Command2", CommandButton, kExtraBonusButtons, 1, {960, 1800, 255, 255}, "-"},
    {"Command2", CommandButton, kExtraBonusButtons, 2, {960, 2160, 255, 255}, "+"},
    {"Command2", CommandButton, kExtraBonusButtons, 3, {960, 2400, 255, 255}, "-"},
    {"Command2", CommandButton, kExtraBonusButtons, 4, {960, 2760, 255, 255}, "+"},
    {"Command2", CommandButton, kExtraBonusButtons, 5, {960, 3000, 255, 255}, "-"},
    {"Command2", CommandButton, kExtraBonusButtons, 6, {2400, 1560, 255, 255}, "+"},
    {"Command2", CommandButton, kExtraBonusButtons, 7, {2400, 1800, 255, 255}, "-"},
    {"Command2", CommandButton, kExtraBonusButtons, 8, {2400, 2160, 255, 255}, "+"},
    {"Command2", CommandButton, kExtraBonusButtons, 9, {2400, 2400, 255, 255}, "-"},
    {"Command2", CommandButton, kExtraBonusButtons, 10, {2400, 2760, 255, 255}, "+"},
    {"Command2", CommandButton, kExtraBonusButtons, 11, {2400, 3000, 255, 255}, "-"},
    // The extra bonus.
    {"Label6", Label, kStats, 0, {1245, 1680, 255, 255}, "0", k975},
    {"Label6", Label, kStats, 1, {1245, 2280, 255, 255}, "0", k975},
    {"Label6", Label, kStats, 2, {1245, 2880, 255, 255}, "0", k975},
    {"Label6", Label, kStats, 3, {2700, 1680, 255, 255}, "0", k975},
    {"Label6", Label, kStats, 4, {2700, 2280, 255, 255}, "0", k975},
    {"Label6", Label, kStats, 5, {2700, 2880, 255, 255}, "0", k975},
    // The level mode.
    {"Frame1", Frame, 1, 0, {840, 840, 1215, 615}},
    {"Option1", OptionButton, kLevelModes, 0, {120, 120, 975, 255}, "Lv可変", k975, kLeft, "Frame1",
     kSelected},
    {"Option1", OptionButton, kLevelModes, 1, {120, 360, 975, 255}, "Lv固定", k975, kLeft, "Frame1"},
    {"Text2", TextBox, 1, 0, {2160, 1200, 375, 270}, "48", k975, kLeft, "", kOutput},
    {"Command4", CommandButton, 1, 0, {2520, 840, 375, 615}, "初期化", k9},
    // Cavalry, the two hands with their "5" .. "0" lists, the weapon mastery.
    {"Combo3", ComboBox, 1, 0, {1800, 6720, 1095, 300}},
    {"Combo4", ComboBox, 1, 0, {360, 6960, 975, 300}},
    {"Combo7", ComboBox, 1, 0, {1320, 6960, 495, 300}},
    {"Combo5", ComboBox, 1, 0, {360, 7200, 975, 300}},
    {"Combo8", ComboBox, 1, 0, {1320, 7200, 495, 300}},
    {"Combo6", ComboBox, 1, 0, {2280, 7080, 615, 300}},
    // The speed potion.
    {"Frame2", Frame, 1, 0, {120, 7485, 2775, 255}, "", kDefault, kLeft, "", kNoBorder},
    {"Option2", OptionButton, kSpeedPotions, 0, {480, 0, 495, 255}, "0%", kDefault, kLeft, "Frame2",
     kSelected},
    {"Option2", OptionButton, kSpeedPotions, 1, {960, 0, 615, 255}, "10%", kDefault, kLeft, "Frame2"},
    {"Option2", OptionButton, kSpeedPotions, 2, {1560, 0, 615, 255}, "15%", kDefault, kLeft, "Frame2"},
    {"Option2", OptionButton, kSpeedPotions, 3, {2160, 0, 615, 255}, "20%", kDefault, kLeft, "Frame2"},
    // The target.
    {"Text10", TextBox, 1, 0, {720, 7800, 495, 270}, "", kDefault, kRight, "", kEditionText},
    {"Text11", TextBox, 1, 0, {1680, 7800, 615, 270}, "0", kDefault, kRight},
    {"Text19", TextBox, 1, 0, {2400, 7800, 375, 270}, "0", kDefault, kRight},
    {"Text20", TextBox, 1, 0, {720, 8040, 495, 270}, "10", kDefault, kRight},
    {"Text21", TextBox, 1, 0, {1680, 8040, 615, 270}, "5", kDefault, kRight},
    {"Text22", TextBox, 1, 0, {2400, 8040, 375, 270}, "0", kDefault, kRight},
    {"Combo9", ComboBox, 1, 0, {480, 8280, 855, 300}},
};
// clang-format on

// The fields RecalcColumn writes; all 270 high, no font of their own.
constexpr ControlRow Output(std::string_view name, int perColumn, int slot, int left, int top,
                            int width, std::string_view text, toolkit::Align align = kLeft) {
  // Text3 slot 1 becomes a box of 615 by 270 at (1440, 3480), aligned left; in column 2 its index
  // is kOutputPairs × 2 + 1, since the indexing member stays at Slot. The values must keep the
  // member order of ControlRow, with the frame between alignment and traits. Name and text are
  // views, not copies, so pass string literals, which outlive the table. Line2 is written out in
  // full because this function makes text boxes only.
  return {name, TextBox,  perColumn, slot, {left, top, width, 270},
          text, kDefault, align,     "",   kOutput};
}

// clang-format off
inline constexpr ControlRow kOutputFields[] = {
    Output("Text3", kOutputPairs, 0, 360, 3480, 735, "1"),  // HP
    Output("Text3", kOutputPairs, 1, 1440, 3480, 615, "1"),  // SP
    Output("Text15", 1, 0, 2400, 3480, 495, "0"),
    Output("Text4", 1, 0, 480, 3840, 615, "2"),
    Output("Text5", 1, 0, 1560, 3840, 495, "2"),
    Output("Text14", 1, 0, 2400, 3840, 375, "1", kRight),
    Output("Text16", 1, 0, 360, 4200, 435, "1"),
    Output("Text17", 1, 0, 1320, 4200, 435, "1"),
    Output("Text18", 1, 0, 2400, 4200, 495, "1"),
    Output("Text7", kOutputPairs, 0, 600, 4560, 615, "1"),  // MATK low
    Output("Text7", kOutputPairs, 1, 1320, 4560, 615, "1"),  // MATK high
    Output("Text8", 1, 0, 2280, 4560, 615, "1"),
    Output("Text9", 1, 0, 2040, 8280, 735, "0", kRight),
    // The dash between the two MATK fields.
    {"Line2", Line, 1, 0, {1200, 4680, 120, 0}},
};
// clang-format on

// The job bonus and extra bonus of STR, AGI and VIT in the later columns sit 15 twips off the
// column shift; so does the Cri label pair.
// clang-format off
inline constexpr Placement kColumnExceptions[] = {
    {"Label2", 6, 3765, 1680},  {"Label2", 7, 3765, 2280},  {"Label2", 8, 3765, 2880},
    {"Label6", 6, 4260, 1680},  {"Label6", 7, 4260, 2280},  {"Label6", 8, 4260, 2880},
    {"Label6", 12, 7260, 1680}, {"Label6", 13, 7260, 2280}, {"Label6", 14, 7260, 2880},
    {"Label16", 1, 5160, 3885}, {"Label16", 2, 8160, 3885},
    {"Label17", 1, 5820, 3885}, {"Label17", 2, 8820, 3885},
};
// clang-format on

}  // namespace varneth::sheet::window::field_rows
