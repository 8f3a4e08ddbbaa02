// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window definition against the layout of Form1: sample geometries (the column shift and
// every control that stands elsewhere), initial contents, fonts, array sizes, frames and
// option groups, and the order in which the controls are registered.

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "tests/sheet/window_fixture.h"
#include "tests/support/listed.h"

namespace varneth::sheet::testing {
namespace VARNETH_UNITY_ID {

using toolkit::Control;
using toolkit::Kind;
using toolkit::Rect;

using WindowDefinitionTest = WindowTest;

// Compares the windows that BuildWindow produces with tables of literal values, one row per
// sampled control. The fixture builds both editions once for the whole suite, so these tests just
// read full_ and compact_; the test that clicks options builds a window of its own. Get finds a
// control by name and index and throws when it is absent, which ends that test, while a failed
// EXPECT lets the loop go on to the next row. Later tests walk all registered controls instead, to
// check rules that hold across the window, such as registration order and column bounds.
TEST_F(WindowDefinitionTest, ControlsStandWhereTheLayoutPutsThem) {
  struct Case {
    std::string name;
    int index;
    Rect rect;
    std::string frame = {};  // the frame that holds it; rect is inside it
    int frameIndex = 0;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"Title", 0, {120, 120, 1095, 255}},      {"Title", 1, {4440, 120, 495, 255}},
      {"Command3", 1, {5160, 120, 735, 255}},   {"Text6", 0, {2160, 120, 2175, 270}},
      {"File1", 0, {6000, 120, 2895, 270}},     {"Combo1", 2, {6120, 480, 1815, 315}},
      {"Text1", 7, {3120, 1080, 375, 270}},     {"Text1", 20, {7560, 2880, 375, 270}},
      {"Command1", 13, {1920, 3000, 255, 255}}, {"Command1", 14, {3480, 960, 255, 255}},
      {"Command2", 11, {2400, 3000, 255, 255}}, {"Command2", 12, {3960, 1560, 255, 255}},
      {"Label2", 6, {3765, 1680, 255, 255}},    {"Label2", 7, {3765, 2280, 255, 255}},
      {"Label2", 8, {3765, 2880, 255, 255}},    {"Label6", 7, {4260, 2280, 255, 255}},
      {"Label6", 13, {7260, 2280, 255, 255}},
      {"Label2", 9, {5220, 1680, 255, 255}},    {"Label2", 12, {6780, 1680, 255, 255}},
      {"Label6", 0, {1245, 1680, 255, 255}},    {"Label6", 6, {4260, 1680, 255, 255}},
      {"Label6", 8, {4260, 2880, 255, 255}},    {"Label6", 9, {5700, 1680, 255, 255}},
      {"Label6", 12, {7260, 1680, 255, 255}},   {"Label6", 14, {7260, 2880, 255, 255}},
      {"Label6", 15, {8700, 1680, 255, 255}},   {"Label16", 0, {2160, 3880, 255, 255}},
      {"Label16", 1, {5160, 3885, 255, 255}},   {"Label16", 2, {8160, 3885, 255, 255}},
      {"Label17", 0, {2820, 3880, 135, 255}},   {"Label17", 1, {5820, 3885, 135, 255}},
      {"Label17", 2, {8820, 3885, 135, 255}},   {"Label12", 0, {120, 6990, 375, 255}},
      {"Label12", 1, {120, 7245, 375, 255}},    {"Label12", 2, {3120, 7245, 375, 255}},
      {"Label12", 3, {3120, 6990, 375, 255}},   {"Label12", 5, {6120, 6990, 375, 255}},
      {"Label1", 9, {3120, 840, 495, 255}},     {"Label1", 16, {5160, 960, 495, 255}},
      {"Label1", 19, {6120, 840, 495, 255}},    {"Label1", 26, {8160, 960, 495, 255}},
      {"Label14", 1, {5040, 3420, 375, 375}},   {"Label13", 0, {1800, 7080, 495, 375}},
      {"Frame1", 1, {3840, 840, 1215, 615}},    {"Option1", 3, {120, 360, 975, 255}, "Frame1", 1},
      {"Option1", 4, {120, 120, 975, 255}, "Frame1", 2},
      {"Frame2", 1, {3120, 7485, 2775, 255}},   {"Option2", 4, {480, 0, 495, 255}, "Frame2", 1},
      {"Option2", 7, {2160, 0, 615, 255}, "Frame2", 1},
      {"Label15", 2, {0, 30, 495, 255}, "Frame2", 2},
      {"Text2", 1, {5160, 1200, 375, 270}},     {"Command4", 2, {8520, 840, 375, 615}},
      {"Check1", 1, {3120, 5280, 1215, 255}},   {"Check21", 2, {6360, 6240, 255, 255}},
      {"Check32", 1, {3120, 8040, 240, 255}},   {"Text3", 3, {4440, 3480, 615, 270}},
      {"Text7", 5, {7320, 4560, 615, 270}},     {"Text9", 2, {8040, 8280, 735, 270}},
      {"Combo6", 1, {5280, 7080, 615, 300}},    {"Text22", 2, {8400, 8040, 375, 270}},
  };
  // clang-format on
  for (const Case& k : cases) {
    const Control& c = Get(*full_, k.name, k.index);
    EXPECT_EQ(c.rect, k.rect) << NameOf(c);
    // An empty frame name means the control must have no parent at all. Otherwise the very Frame
    // object of this window is expected, compared by address. Option1(3) has Frame1(1) as parent,
    // and its {120, 360} counts from that frame's {3840, 840}, so it shows at 3960, 1200 on the
    // window.
    const Control* frame = k.frame.empty() ? nullptr : &Get(*full_, k.frame, k.frameIndex);
    EXPECT_EQ(c.parent, frame) << NameOf(c);
  }
}

// A line carries its end points and a rect, and the two must agree: the rect starts at the first
// point and its size is the distance to the second. Line1(0) runs from 3000, 720 to 3000, 8520,
// which gives width 0 and height 8520 - 720 = 7800.
TEST_F(WindowDefinitionTest, LinesRunBetweenTheirEndPoints) {
  struct Case {
    std::string name;
    int index;
    int x1, y1, x2, y2;
    Rect box;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"Line1", 0, 3000, 720, 3000, 8520, {3000, 720, 0, 7800}},
      {"Line1", 1, 6000, 720, 6000, 8520, {6000, 720, 0, 7800}},
      {"Line1", 2, 9000, 120, 9000, 8520, {9000, 120, 0, 8400}},
      {"Line2", 0, 1200, 4680, 1320, 4680, {1200, 4680, 120, 0}},
      {"Line2", 2, 7200, 4680, 7320, 4680, {7200, 4680, 120, 0}},
  };
  // clang-format on
  for (const Case& k : cases) {
    // Get casts without checking the kind, so the type given here has to match what the name
    // stands for.
    const auto& line = Get<toolkit::Line>(*full_, k.name, k.index);
    // The parentheses around each array are needed: the macro would otherwise split its arguments
    // at the commas inside the braces.
    EXPECT_EQ((std::array{line.x1, line.y1, line.x2, line.y2}),
              (std::array{k.x1, k.y1, k.x2, k.y2}))
        << k.name << k.index;
    EXPECT_EQ(line.rect, k.box) << k.name << k.index;
  }
}

// ContentOf reads the text of a text box and the caption of other kinds, so one table serves both.
// Strings are compared whole, so leading and inner spaces count, as in " DEF" and "HP        /t".
TEST_F(WindowDefinitionTest, CaptionsAndTextsStartAsTheWindowDefinesThem) {
  struct Case {
    std::string name;
    int index;
    std::string content;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"Label18", 0, "HP        /t"}, {"Label19", 2, "SP        /t"}, {"Label22", 1, " DEF"},
      {"Label23", 2, " VIT"},         {"Check28", 1, "ﾏﾀ"},           {"Check30", 0, "ﾍﾞﾘｯﾄ"},
      {"Label13", 2, "修練(ｽｷﾙ)"},    {"Check1", 0, "杖(15%Up)"},     {"Check21", 1, ""},
      {"Check32", 0, ""},             {"Label2", 13, "+0"},           {"Label6", 17, "0"},
      {"Text2", 2, "48"},             {"Text3", 1, "1"},              {"Text4", 0, "2"},
      {"Text15", 1, "0"},             {"Text20", 1, "10"},            {"Text21", 2, "5"},
      {"Text11", 0, "0"},             {"Text9", 2, "0"},              {"Command1", 0, "+"},
      {"Command1", 41, "-"},          {"Command2", 23, "-"},          {"Command2", 24, "+"},
      {"Command4", 1, "初期化"},      {"Title", 0, "ぽるみ"},         {"Title", 1, ".ary"},
      {"Command3", 0, "Save"},        {"Command3", 1, "Load"},        {"Text6", 0, "char"},
      {"Option1", 1, "Lv固定"},       {"Option1", 4, "Lv可変"},       {"Option2", 5, "10%"},
      {"Option2", 11, "20%"},         {"Label12", 0, "右"},           {"Label12", 2, "左"},
      {"Label12", 3, "右"},           {"Label1", 9, "LV"},            {"Label1", 16, "余り"},
      {"Label1", 23, "INT"},          {"Label15", 1, "増速P"},        {"Label9", 0, "秒間"},
      {"Frame1", 0, ""},              {"Text10", 1, "1"},
  };
  // clang-format on
  for (const Case& k : cases) {
    const Control& c = Get(*full_, k.name, k.index);
    EXPECT_EQ(ContentOf(c), k.content) << NameOf(c);
  }
}

TEST_F(WindowDefinitionTest, FontsAndAlignment) {
  struct Case {
    std::string name;
    int index;
    double points;
    toolkit::Align align;
  };  // 0: default
  using enum toolkit::Align;
  // clang-format off
  const std::vector<Case> cases = {
      {"Title", 0, 9.75, Left},    {"Combo1", 1, 9.75, Left},  {"Text1", 8, 0, Left},
      {"Command1", 20, 9.75, Left}, {"Command2", 3, 0, Left},  {"Label2", 7, 9.75, Left},
      {"Option1", 2, 9.75, Left},  {"Option2", 2, 0, Left},    {"Text2", 0, 9.75, Left},
      {"Command4", 0, 9, Left},    {"Check16", 2, 9, Left},    {"Check24", 1, 0, Left},
      {"Label14", 0, 9, Left},     {"Label18", 1, 0, Left},    {"Label1", 0, 9.75, Left},
      {"Label12", 4, 9, Left},     {"Text3", 0, 0, Left},      {"Text14", 1, 0, Right},
      {"Text9", 0, 0, Right},      {"Text10", 2, 0, Right},    {"Text22", 0, 0, Right},
  };
  // clang-format on
  for (const Case& k : cases) {
    const Control& c = Get(*full_, k.name, k.index);
    // A size of 0 in the table becomes an empty optional, so Text1(8) must have no font set, not a
    // font of size 0. Other rows expect kGothicFace at that size; 9 and 9.75 are exact in binary,
    // so comparing them brings no rounding trouble.
    const std::optional<toolkit::Font> font =
        k.points == 0 ? std::nullopt : std::optional(toolkit::Font{kGothicFace, k.points});
    EXPECT_EQ(c.font, font) << NameOf(c);
    EXPECT_EQ(c.align, k.align) << NameOf(c);
  }
}

TEST_F(WindowDefinitionTest, ArraysHaveTheirElements) {
  struct Case {
    std::string name;
    std::size_t size;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"Text1", 21},   {"Command1", 42}, {"Command2", 36}, {"Label2", 18}, {"Label6", 18},
      {"Option1", 6},  {"Option2", 12},  {"Text3", 6},     {"Text7", 6},   {"Label3", 6},
      {"Label12", 6},  {"Title", 2},     {"Command3", 2},  {"Frame2", 3},  {"Line2", 3},
  };
  // clang-format on
  for (const Case& k : cases) {
    const auto elements = full_->controls.Array<Control>(k.name);
    EXPECT_EQ(elements.size(), k.size) << k.name;
    // The size alone would also be right for an array with null entries, so those are counted too
    // and must number zero.
    EXPECT_EQ(std::count(elements.begin(), elements.end(), nullptr), 0) << k.name;
  }
  // Check1 to Check32 are 32 separate arrays with three elements each, one array per name.
  for (int n = 1; n <= 32; ++n) {
    EXPECT_EQ(full_->controls.Array<Control>("Check" + std::to_string(n)).size(), 3u) << n;
  }
  // Label1 has gaps in its numbering, so its indices are gathered from the registered controls and
  // compared as a set instead of by array size.
  std::set<int> label1;
  for (const Control* c : full_->controls.All()) {
    if (c->Name() == "Label1") label1.insert(c->Index());
  }
  std::set<int> expected;
  // Three runs of eight: 0 to 7, 9 to 16 and 19 to 26. Indices 8, 17 and 18 must not exist, and an
  // extra index fails the comparison just as a lacking one does.
  for (int first : {0, 9, 19}) {
    for (int j = 0; j < 8; ++j) expected.insert(first + j);
  }
  EXPECT_EQ(label1, expected);
}

TEST_F(WindowDefinitionTest, ListsEmptyBoxesClearOnlyFirstOptionsSelectedNothingWired) {
  for (const Control* c : full_->controls.All()) {
    const std::string what = NameOf(*c);
    // Building the window attaches no handlers, so both must still be empty on each control.
    EXPECT_FALSE(c->onClick || c->onChange) << what;
    if (c->GetKind() == Kind::ComboBox) {
      // The casts in these branches rely on the kind tested just before them.
      const auto& combo = static_cast<const toolkit::ComboBox&>(*c);
      EXPECT_TRUE(combo.Items().empty() && combo.ListIndex() == -1) << what;
    } else if (c->GetKind() == Kind::CheckBox) {
      EXPECT_EQ(static_cast<const toolkit::CheckBox&>(*c).Value(), 0) << what;
    } else if (c->GetKind() == Kind::OptionButton) {
      // Indices run on across the frames, two per frame for Option1 and four for Option2, so a
      // remainder of 0 marks the first option of a frame. Option1(2) gives 2 % 2 = 0 and is
      // selected; Option2(5) gives 5 % 4 = 1 and is not.
      const int perColumn = c->Name() == "Option1" ? 2 : 4;
      EXPECT_EQ(static_cast<const toolkit::OptionButton&>(*c).Value(), c->Index() % perColumn == 0)
          << what;
    }
  }
  EXPECT_TRUE(Get<toolkit::Frame>(*full_, "Frame1", 2).border);
  EXPECT_FALSE(Get<toolkit::Frame>(*full_, "Frame2", 2).border);
  const auto& file1 = Get<toolkit::FileList>(*full_, "File1", 0);
  EXPECT_EQ(file1.Folder(), Folder());
  // The working folder also holds notes.txt, which File1 must leave out. The fixture creates b.ary
  // before a.ary, so the expected order is not the order of creation.
  EXPECT_EQ(Listed(file1.Items()), (std::vector<std::string>{"a.ary", "b.ary"}));
}

TEST_F(WindowDefinitionTest, EachFrameIsItsOwnOptionGroup) {
  // The clicks below change which options are selected, so they go to a fresh window; on full_
  // they would upset the tests that expect the initial state.
  const auto parts = Build(Edition::Full);
  // Six Option1 at two per frame and twelve Option2 at four per frame make 3 + 3 groups.
  EXPECT_EQ(parts->optionGroups.size(), 6u);
  // The return type is spelled out because a plain auto would deduce a value instead of a
  // reference, and the clicks have to reach the controls held in parts.
  auto option = [&](const char* name, int i) -> toolkit::OptionButton& {
    return Get<toolkit::OptionButton>(*parts, name, i);
  };
  // Each click picks the second option of a middle frame. Option2(4) and Option1(2), selected
  // until then, must drop out, while the first options of the other frames stay selected. If the
  // frames shared one group, Option2(0) and Option2(8) would go off as well.
  option("Option2", 5).UserClick();
  option("Option1", 3).UserClick();
  struct Case {
    const char* name;
    int index;
    bool selected;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"Option2", 4, false}, {"Option2", 5, true}, {"Option2", 0, true}, {"Option2", 8, true},
      {"Option1", 2, false}, {"Option1", 3, true}, {"Option1", 0, true}, {"Option1", 4, true},
  };
  // clang-format on
  for (const Case& k : cases) {
    const toolkit::OptionButton& o = option(k.name, k.index);
    EXPECT_EQ(o.Value(), k.selected) << NameOf(o);
  }
}

TEST_F(WindowDefinitionTest, FramesComeBeforeWhatTheyHoldAndThePanelComesLast) {
  const auto& all = full_->controls.All();
  bool inPanel = false;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const std::string what = NameOf(*all[i]);
    if (all[i]->parent != nullptr) {
      // The position of the parent must be smaller than that of the control. A parent that is not
      // registered at all fails too, since find then yields all.size(), which is above every i.
      EXPECT_LT(std::find(all.begin(), all.end(), all[i]->parent) - all.begin(),
                static_cast<std::ptrdiff_t>(i))
          << what;
    }
    // Once set, the flag stays set, so from the first panel control on each later one must belong
    // to the panel as well. InPanel also counts Line1(2), although its name is shared with the
    // column rules.
    if (InPanel(*all[i])) inPanel = true;
    EXPECT_EQ(InPanel(*all[i]), inPanel) << what << " after the first panel control";
  }
}

TEST_F(WindowDefinitionTest, ColumnsStayBetweenTheRulesInsideTheCompactWindow) {
  for (const Control* c : compact_->controls.All()) {
    if (c->GetKind() == Kind::Line) continue;
    // Held controls have a rect relative to their frame. Without the conversion Option1(3), with
    // left 120, would be judged in the first column instead of at 3960 in the second.
    const Rect r = OnWindow(*c);
    const std::string what = NameOf(*c);
    EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.left + r.width <= 9000 && r.top + r.height <= 8640)
        << what;
    // Controls that end at or above 720 may cross a rule: Text6(0) reaches from 2160 to 4335, over
    // the rule at 3000, but its bottom is at 390. Combo1(2) ends at 480 + 315 = 795 and is
    // therefore checked.
    if (r.top + r.height <= 720) continue;  // the top bar runs above the rules
    // Both comparisons are strict, so a control may touch a rule with either edge; one from 2700
    // to 3000 passes, one from 2700 to 3015 does not.
    for (int rule : {3000, 6000}) EXPECT_FALSE(r.left < rule && rule < r.left + r.width) << what;
  }
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::sheet::testing
