// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The check boxes and the static labels of a column: captions, column-0 positions, widths
// and fonts. The half-width katakana and the spaces inside captions are part of the text.

#include "sheet/window_tables.h"

namespace varneth::sheet::window::label_rows {

// These pick the font that FontOf in the window builder makes from a row: k9 and k975 give the
// kGothicFace face at 9 and 9.75 points.
constexpr FontSize k9 = FontSize::Pt9;
constexpr FontSize k975 = FontSize::Pt975;
// Rows with this size get no font of their own: FontOf answers nullopt for it, and that is what
// the control's font is set to.
constexpr FontSize kDefault = FontSize::Default;

// One check box per column, 255 high; an empty caption shows the box alone.
constexpr ControlRow CheckBox(std::string_view name, std::string_view caption, int left, int top,
                              int width, FontSize font) {
  // The 1 and 0 are the count per column and the slot, and the fields left out keep ControlRow's
  // defaults. Neighbouring boxes may overlap, so check the next left before changing a width:
  // Check21 runs from 360 to 360 + 255 = 615, while Check22 already starts at 540.
  return {name, toolkit::Kind::CheckBox, 1, 0, {left, top, width, 255}, caption, font};
}

// clang-format off
inline constexpr ControlRow kCheckBoxes[] = {
    CheckBox("Check28", "ﾏﾀ", 120, 4920, 615, k9),
    CheckBox("Check29", "ｿﾋｰ", 720, 4920, 735, k9),
    CheckBox("Check30", "ﾍﾞﾘｯﾄ", 1440, 4920, 855, k9),
    CheckBox("Check31", "卵", 2280, 4920, 495, k9),
    CheckBox("Check1", "杖(15%Up)", 120, 5280, 1215, k9),
    CheckBox("Check2", "木琴", 1200, 5280, 735, k9),
    CheckBox("Check3", "回避+30", 1920, 5280, 975, k9),
    CheckBox("Check4", "ブレス10", 120, 5520, 1095, k9),
    CheckBox("Check5", "速度10", 1200, 5520, 855, k9),
    CheckBox("Check6", "ｸﾞﾛﾘｱ", 2040, 5520, 855, k9),
    CheckBox("Check7", "梟", 120, 5760, 495, k9),
    CheckBox("Check9", "集中力向上", 600, 5760, 1215, k9),
    CheckBox("Check11", "武器研究", 1800, 5760, 1095, k9),
    CheckBox("Check8", "鷲", 120, 6000, 495, k9),
    CheckBox("Check10", "2HQ", 720, 6000, 615, k9),
    CheckBox("Check13", "自AR", 1440, 6000, 735, k9),
    CheckBox("Check14", "他AR", 2160, 6000, 735, k9),
    CheckBox("Check21", "", 360, 6240, 255, kDefault),
    CheckBox("Check22", "", 540, 6240, 255, kDefault),
    CheckBox("Check23", "", 720, 6240, 255, kDefault),
    CheckBox("Check24", "+9%", 900, 6240, 675, kDefault),
    CheckBox("Check25", "", 1500, 6240, 255, kDefault),
    CheckBox("Check26", "+5%", 1680, 6240, 615, kDefault),
    CheckBox("Check27", "+1%", 2280, 6240, 615, kDefault),
    CheckBox("Check15", "", 120, 6480, 255, kDefault),
    CheckBox("Check16", "ﾋﾟｱﾚｽ", 300, 6480, 855, k9),
    CheckBox("Check17", "ﾌｪﾝ", 1080, 6480, 615, k9),
    CheckBox("Check12", "江吉良", 1800, 6480, 975, k9),
    CheckBox("Check18", "", 120, 6720, 255, kDefault),
    CheckBox("Check19", "ﾑｶｰ", 300, 6720, 735, k9),
    CheckBox("Check20", "ｿﾞﾝﾋﾞ", 960, 6720, 855, k9),
    CheckBox("Check32", "", 120, 8040, 240, kDefault),
};

// Builds a label row that stands directly in the window, for a left given as in column 0. The
// height comes before the indexing in the parameters, so a row that needs another indexing must
// spell out the usual 255 as well, as Label1 and Label12 do; Label14 passes only a height, 375,
// and keeps Indexing::Slot.
constexpr ControlRow Caption(std::string_view name, int perColumn, int slot,
                             std::string_view caption, int left, int top, int width,
                             FontSize font, int height = 255,
                             Indexing indexing = Indexing::Slot) {
  // The empty braces are the frame and the 0 the traits. With no frame, PlacementOf adds the
  // column's shift to left. Label15 sits in Frame2 and is therefore written out as a full row in
  // the table, with a left measured inside that frame.
  return {name,    toolkit::Kind::Label, perColumn, slot, {left, top, width, height},
          caption, font, toolkit::Align::Left, {}, 0, indexing};
}
// clang-format on

constexpr ControlRow Label1(int slot, std::string_view caption, int left, int top) {
  // Eight to a column, matching the slots 0 to 7 that kStaticLabels lists; adding a slot means
  // raising the 8 too. Left and top vary while the width stays 495. The element number is worked
  // out by ElementIndex under Label1Gaps, so it should not be computed from the slot by hand.
  return Caption("Label1", 8, slot, caption, left, top, 495, k975, 255, Indexing::Label1Gaps);
}

// The two labels of a column share left 120 and width 375 and differ in top alone. With the tops
// 6990 and 7245 the second starts exactly where the first ends, 6990 + 255 = 7245, so a change of
// height has to move the second one as well.
constexpr ControlRow Label12(int slot, std::string_view caption, int top) {
  // Which of the pair gets which element number depends on the column under this indexing. Code
  // that needs a certain one should ask ElementIndex with the row and column, as BuildWindow does.
  return Caption("Label12", 2, slot, caption, 120, top, 375, k9, 255,
                 Indexing::SwappedAfterColumn0);
}

// clang-format off
inline constexpr ControlRow kStaticLabels[] = {
    Label1(0, "LV", 120, 840),
    Label1(1, "STR", 120, 1440),
    Label1(2, "AGI", 120, 2040),
    Label1(3, "VIT", 120, 2640),
    Label1(4, "INT", 1560, 1440),
    Label1(5, "DEX", 1560, 2040),
    Label1(6, "LUK", 1560, 2640),
    Label1(7, "余り", 2160, 960),
    Caption("Label3", 2, 0, "HP", 120, 3480, 255, kDefault),
    Caption("Label3", 2, 1, "SP", 1200, 3480, 255, kDefault),
    Caption("Label14", 1, 0, "攻撃速度", 2040, 3420, 375, k9, 375),
    Caption("Label4", 1, 0, "Flee", 120, 3840, 375, kDefault),
    Caption("Label5", 1, 0, "HIT", 1200, 3840, 375, kDefault),
    Caption("Label16", 1, 0, "Cri", 2160, 3880, 255, kDefault),
    Caption("Label17", 1, 0, "%", 2820, 3880, 135, kDefault),
    // The blank middle of these two is covered by the regeneration fields.
    Caption("Label18", 1, 0, "HP        /t", 120, 4230, 975, kDefault),
    Caption("Label19", 1, 0, "SP        /t", 1080, 4230, 975, kDefault),
    Caption("Label20", 1, 0, "詠唱", 2040, 4200, 375, k9),
    Caption("Label7", 1, 0, "MATK", 120, 4560, 495, kDefault),
    Caption("Label8", 1, 0, "ATK", 1920, 4560, 375, kDefault),
    Caption("Label27", 1, 0, "Cri", 120, 6270, 255, kDefault),
    Label12(0, "右", 6990),
    Label12(1, "左", 7245),
    Caption("Label13", 1, 0, "修練(ｽｷﾙ)", 1800, 7080, 495, k9, 375),
    {"Label15", toolkit::Kind::Label, 1, 0, {0, 30, 495, 255}, "増速P", k9, toolkit::Align::Left,
     "Frame2"},
    Caption("Label10", 1, 0, "必中HIT", 120, 7830, 735, k9),
    Caption("Label11", 1, 0, "武器", 1320, 7830, 495, k9),
    Caption("Label21", 1, 0, "+", 2310, 7830, 135, kDefault),
    // Check32 switches these three captions.
    Caption("Label22", 1, 0, " DEF", 360, 8070, 375, k9),
    Caption("Label23", 1, 0, " VIT", 1320, 8070, 495, k9),
    Caption("Label24", 1, 0, "属性", 120, 8310, 375, k9),
    Caption("Label25", 1, 0, "%", 1380, 8310, 195, kDefault),
    Caption("Label9", 1, 0, "秒間", 1680, 8310, 375, k9),
};
// clang-format on

}  // namespace varneth::sheet::window::label_rows
