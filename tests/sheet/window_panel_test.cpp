// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The workspace panel of the full edition, and the compact edition that has none.

#include <algorithm>
#include <vector>

#include "tests/sheet/window_fixture.h"
#include "tests/support/listed.h"

namespace varneth::sheet::testing {
namespace VARNETH_UNITY_ID {

using toolkit::Control;
using toolkit::Rect;

using WindowPanelTest = WindowTest;

// Checks the panel on the right of the full edition and proves the compact edition equal to the
// rest. PanelControls and the first test split the registered controls with InPanel, keeping their
// order, so the two editions can be compared position by position. The other tests look at the
// panel alone: its bounds, its contents, the folder its lists start in and the arrangement of the
// calculator keys. They all read the windows the fixture shares across the suite, so none of them
// may click or change a control.
std::vector<const Control*> PanelControls(const WindowParts& parts) {
  std::vector<const Control*> out;
  for (const Control* c : parts.controls.All()) {
    if (InPanel(*c)) out.push_back(c);
  }
  return out;
}

TEST_F(WindowPanelTest, CompactEditionIsTheFullOneWithoutThePanel) {
  std::vector<const Control*> columns;
  for (const Control* c : full_->controls.All()) {
    if (!InPanel(*c)) columns.push_back(c);
  }
  const auto& compact = compact_->controls.All();
  // This has to stop the test on a mismatch, because the loop uses one index for both lists and
  // could run past the end of columns.
  ASSERT_EQ(compact.size(), columns.size());
  for (std::size_t i = 0; i < compact.size(); ++i) {
    const std::string what = NameOf(*columns[i]);
    EXPECT_EQ(NameOf(*compact[i]), what) << i;
    EXPECT_EQ(compact[i]->rect, columns[i]->rect) << what;
    EXPECT_EQ(compact[i]->font, columns[i]->font) << what;
    // Text10 is the one name whose content depends on the edition: each of its boxes starts at
    // "100" in the compact window, while the full one has "1" in Text10(1), for example.
    const bool differs = compact[i]->Name() == "Text10";
    EXPECT_EQ(ContentOf(*compact[i]), differs ? "100" : ContentOf(*columns[i])) << what;
  }
  for (const std::string& name : kPanelNames) {
    const auto& all = compact_->controls.All();
    EXPECT_TRUE(std::none_of(all.begin(), all.end(), [&](const Control* c) {
      return c->Name() == name;
    })) << name;
  }
  // The panel's rule needs its own check, since the name Line1 is missing from kPanelNames:
  // Line1(0) and Line1(1) belong to the columns and do exist in the compact window.
  EXPECT_EQ(compact_->controls.Find("Line1", 2), nullptr);
}

TEST_F(WindowPanelTest, PanelControlsLieInsideThePanelAndDoNotOverlap) {
  const auto panel = PanelControls(*full_);
  // Seven names stand for a single control, the four key arrays add 5 + 11 + 7 + 2 = 25, and
  // Line1(2) makes 33.
  ASSERT_EQ(panel.size(), 33u);  // 11 single controls, 5 + 11 + 7 + 2 keys, the rule
  for (const Control* c : panel) {
    const Rect r = c->rect;
    // With no parent, rect already counts from the window, so it can be compared with the panel's
    // bounds directly.
    EXPECT_TRUE(c->parent == nullptr && r.left >= 9000 && r.top >= 120 &&
                r.left + r.width <= 12120 && r.top + r.height <= 8520)
        << NameOf(*c) << " " << ::testing::PrintToString(r);
  }
  for (std::size_t i = 0; i < panel.size(); ++i) {
    // Starting at i + 1 compares each pair once and no control with itself.
    for (std::size_t j = i + 1; j < panel.size(); ++j) {
      const Rect a = panel[i]->rect, b = panel[j]->rect;
      // Strict comparisons let neighbours share an edge. The rule at 9000 has width 0, so a
      // control that starts at 9000 does not overlap it.
      const bool overlap = a.left < b.left + b.width && b.left < a.left + a.width &&
                           a.top < b.top + b.height && b.top < a.top + a.height;
      EXPECT_FALSE(overlap) << NameOf(*panel[i]) << " and " << NameOf(*panel[j]);
    }
  }
}

TEST_F(WindowPanelTest, PanelCaptionsAndTexts) {
  struct Case {
    std::string name;
    std::vector<std::string> contents;
  };  // by index
  const std::vector<Case> cases = {
      {"Command5", {"新規", "開く", "保存", "にょ", "にゅ"}},
      {"CalcC1", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "."}},
      {"CalcC2", {"=", "+", "-", "*", "/", "%", "^"}},
      {"CalcC3", {"CA", "C"}},
      {"CalcCheck1", {"モニタする"}},
      {"CalcText1", {"0"}},
      {"Text12", {""}},  // start-up writes the memo path
      {"Text13", {""}},
  };
  for (const Case& k : cases) {
    const auto elements = full_->controls.Array<Control>(k.name);
    // Both assertions guard what follows: the size keeps the index within contents, and the null
    // check comes before the element is dereferenced.
    ASSERT_EQ(elements.size(), k.contents.size()) << k.name;
    for (std::size_t i = 0; i < elements.size(); ++i) {
      ASSERT_NE(elements[i], nullptr) << k.name << "(" << i << ")";
      EXPECT_EQ(ContentOf(*elements[i]), k.contents[i]) << k.name << "(" << i << ")";
    }
  }
  EXPECT_EQ(Get(*full_, "CalcText1", 0).align, toolkit::Align::Right);
  EXPECT_TRUE(Get<toolkit::TextBox>(*full_, "Text13", 0).multiLine);
  EXPECT_FALSE(Get<toolkit::TextBox>(*full_, "Text12", 0).multiLine);
}

TEST_F(WindowPanelTest, FileBrowserStartsAtTheWorkingFolder) {
  const auto& dir = Get<toolkit::DirList>(*full_, "Dir1", 0);
  EXPECT_EQ(dir.Path(), Folder());
  const auto& files = Get<toolkit::FileList>(*full_, "File2", 0);
  EXPECT_EQ(files.Folder(), Folder());
  EXPECT_EQ(files.Pattern(), "*");
  // The pattern "*" lets notes.txt through, which File1 with the same folder does not list.
  EXPECT_EQ(Listed(files.Items()), (std::vector<std::string>{"a.ary", "b.ary", "notes.txt"}));
  const auto& drives = Get<toolkit::DriveList>(*full_, "Drive1", 0);
  EXPECT_EQ(drives.Items(), toolkit::MountedDrives());
  // Without a selected entry the comparison below would say nothing, so the test stops here on -1.
  ASSERT_GE(drives.ListIndex(), 0);
  // Searching backwards from position 0 can match only at the start, so a result of 0 means the
  // drive is a prefix of the folder, as "/" is of "/tmp/x".
  EXPECT_EQ(Folder().rfind(drives.Drive(), 0), 0u) << drives.Drive() << " holds " << Folder();
}

TEST_F(WindowPanelTest, KeysFormADeskCalculatorGrid) {
  auto key = [&](const char* name, int index) { return Get(*full_, name, index).rect; };
  // Top to bottom: CA C, 7 8 9, 4 5 6, 1 2 3, 0 .; each row left to right.
  const std::vector<std::vector<Rect>> rows = {
      {key("CalcC3", 0), key("CalcC3", 1)},
      {key("CalcC1", 7), key("CalcC1", 8), key("CalcC1", 9)},
      {key("CalcC1", 4), key("CalcC1", 5), key("CalcC1", 6)},
      {key("CalcC1", 1), key("CalcC1", 2), key("CalcC1", 3)},
      {key("CalcC1", 0), key("CalcC1", 10)},
  };
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t k = 0; k < rows[r].size(); ++k) {
      EXPECT_EQ(rows[r][k].top, rows[r][0].top) << "row " << r << " key " << k;
      // Row 1 (7 8 9) sets the columns because the first and last rows have just two keys. CA and
      // 0 must line up with 7, and C and "." with 8.
      EXPECT_EQ(rows[r][k].left, rows[1][k].left) << "row " << r << " key " << k;
      if (r > 0) {
        EXPECT_GT(rows[r][k].top, rows[r - 1][0].top) << "row " << r;
      }
    }
  }
  // "+", "-", "*" and "/" stand in one column right of the digits.
  for (int op = 1; op <= 4; ++op) {
    // Index 0 is "=" and indices 5 and 6 are "%" and "^"; the loop leaves their places open.
    EXPECT_EQ(key("CalcC2", op).left, key("CalcC2", 1).left) << op;
    EXPECT_GT(key("CalcC2", op).left, key("CalcC1", 9).left) << op;
  }
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::sheet::testing
