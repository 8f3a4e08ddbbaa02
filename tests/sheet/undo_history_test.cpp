// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Undo and redo over a whole window: every kind of change to the builds is one step that undo
// takes back to the builds exactly as they were (lists, level modes, weapon slots, a stopped
// column's figures) and redo brings back, leaving the workspace panel and the caption alone;
// nothing to undo changes nothing, a new step clears redo, a Save is no step, one run of
// typing is one step, and the history keeps its last thousand steps.

#include "sheet/undo_history.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "sheet/window_tables.h"
#include "tests/sheet/form_fixture.h"
#include "tools/varneth-script/driver.h"

namespace varneth::charfile::testing {
namespace VARNETH_UNITY_ID {

using Picture = std::map<std::string, std::string>;

class UndoTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    driver = std::make_unique<script::Driver>(*form, out);
  }

  void Run(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      const auto error = driver->Run(line);
      ASSERT_FALSE(error) << error->reason;
    }
  }

  // Whether a key of the form's picture belongs to the workspace panel or the caption, which
  // undo leaves alone.
  bool OutsideBuilds(const std::string& key) const {
    if (key == "caption") return true;
    const std::string name = key.substr(0, key.find('('));
    return std::any_of(sheet::window::WorkspacePanelRows().begin(),
                       sheet::window::WorkspacePanelRows().end(),
                       [&](const sheet::window::ControlRow& row) { return row.name == name; });
  }

  // The builds, or what lies outside them.
  Picture Part(bool builds) {
    Picture picture;
    for (auto& [key, value] : Snapshot(*form)) {
      if (OutsideBuilds(key) != builds) picture.emplace(key, value);
    }
    return picture;
  }

  std::ostringstream out;
  std::unique_ptr<script::Driver> driver;
};

// A share code of a column with odd texts (the one the README shows).
constexpr const char* kCode =
    "VN1ADCQBQ4SAAIAAAAACAgAfMgBBAQECzEyYWJjBAAABAAAAAQAAAsxZTMwMA3jgavjgocAnnIcug";

TEST_F(UndoTest, EveryKindOfStepIsTakenBackAndBroughtBackExactly) {
  const std::vector<std::string> knight = {"pick Combo1 0 7", "pick Combo2 0 9", "type Text1 1 50",
                                           "click Check4 0"};
  struct Case {
    const char* what;
    std::vector<std::string> setup;
    std::string step;
    std::string name;
  };
  const std::vector<Case> cases = {
      {"a stat's +", {}, "click Command1 2", "列1 STR を 1 上げる"},
      {"the level's + switches to Lv固定", {}, "click Command1 14", "列2 LV を 1 上げる"},
      {"the level mode", knight, "click Option1 1", "列1 Lv固定"},
      {"an extra bonus", {}, "click Command2 0", "列1 STR の追加ボーナスを 1 上げる"},
      {"a check box", knight, "click Check4 0", "列1 ブレス10"},
      {"the damage mode relabels the target", {}, "click Check32 2", "列3 魔法ダメージ"},
      {"a speed potion", {}, "click Option2 2", "列1 15%"},
      {"a job with its lists and weapon slots", {}, "pick Combo1 0 7", "列1 職業 → Knight"},
      {"back to Novice", knight, "pick Combo1 0 0", "列1 職業 → Novice"},
      {"a job level", knight, "pick Combo2 0 3", "列1 ジョブLv → 4"},
      {"a weapon", knight, "pick Combo4 0 3", ""},
      {"a typed stat", knight, "type Text1 3 99", "列1 VIT の入力"},
      {"a text that stops the column", knight, "type Text1 3 abc", "列1 VIT の入力"},
      {"the name box", {}, "type Text6 0 build", "キャラクターファイル名 の入力"},
      {"a column reset", knight, "click Command4 0", "列1 初期化"},
      {"a copied column", knight, "copycolumn 0 2", "列 3 へコピー"},
      {"a pasted code", knight, std::string("paste 0 ") + kCode, "共有コードを貼り付け"},
      {"a Load",
       {"type Text6 0 build", "click Command3 0", "pickfile File1 build.ary", "pick Combo1 1 9",
        "type Text1 3 abc"},
       "click Command3 1",
       "Load"},
  };
  for (const Case& c : cases) {
    form = NewForm();
    driver = std::make_unique<script::Driver>(*form, out);
    Run(c.setup);
    const Picture before = Part(true);
    const std::size_t steps = form->history.UndoCount();
    Run({c.step});
    const Picture after = Part(true);
    ASSERT_NE(after, before) << c.what << ": the step changes the builds";
    ASSERT_EQ(form->history.UndoCount(), steps + 1) << c.what;
    const std::string name = *form->history.UndoName();
    if (!c.name.empty()) {
      EXPECT_EQ(name, c.name) << c.what;
    }
    const Picture outside = Part(false);
    const std::string shown = out.str();

    EXPECT_TRUE(form->history.Undo()) << c.what;
    EXPECT_EQ(Differences(Part(true), before), std::vector<std::string>{}) << c.what;
    EXPECT_EQ(Part(false), outside) << c.what << ": undo leaves the panel and caption alone";
    ASSERT_NE(form->history.RedoName(), nullptr);
    EXPECT_EQ(*form->history.RedoName(), name);

    EXPECT_TRUE(form->history.Redo()) << c.what;
    EXPECT_EQ(Differences(Part(true), after), std::vector<std::string>{}) << c.what;
    EXPECT_EQ(out.str(), shown) << c.what << ": giving states back runs no handler, shows no box";
    // The window goes on from the state given back as from the one it had.
    EXPECT_TRUE(form->history.Undo());
    Run({"click Command1 4", "click Command1 18"});
    EXPECT_EQ(form->history.RedoName(), nullptr) << c.what << ": a new step clears redo";
  }
}

TEST_F(UndoTest, NothingToUndoOrRedoChangesNothing) {
  const Picture start = Snapshot(*form);
  EXPECT_FALSE(form->history.Undo());
  EXPECT_FALSE(form->history.Redo());
  Run({"type Text1 1 1", "pick Combo1 0 0", "type Text1 0 5"});  // "Lv可変" puts the level back
  EXPECT_EQ(form->history.UndoCount(), 0u) << "an action that changes nothing is no step";
  EXPECT_EQ(Snapshot(*form), start);
  EXPECT_TRUE(out.str().empty());
}

TEST_F(UndoTest, UndoTakesStepsBackInTurnAndRedoBringsThemBackInTurn) {
  std::vector<Picture> states = {Part(true)};
  for (const char* line : {"pick Combo1 0 7", "click Command1 2", "type Text1 3 abc",
                           "copycolumn 0 1", "click Command4 0"}) {
    Run({line});
    states.push_back(Part(true));
  }
  for (std::size_t k = states.size() - 1; k-- > 0;) {
    ASSERT_TRUE(form->history.Undo());
    EXPECT_EQ(Differences(Part(true), states[k]), std::vector<std::string>{}) << k;
  }
  EXPECT_FALSE(form->history.Undo());
  for (std::size_t k = 1; k < states.size(); ++k) {
    ASSERT_TRUE(form->history.Redo());
    EXPECT_EQ(Differences(Part(true), states[k]), std::vector<std::string>{}) << k;
  }
  EXPECT_FALSE(form->history.Redo());
}

TEST_F(UndoTest, ASaveIsNoStepAndKeepsRedo) {
  Run({"type Text6 0 build", "click Command1 2", "undo"});
  const std::size_t steps = form->history.UndoCount();
  Run({"click Command3 0"});
  EXPECT_EQ(form->history.UndoCount(), steps);
  ASSERT_NE(form->history.RedoName(), nullptr);
  EXPECT_EQ(*form->history.RedoName(), "列1 STR を 1 上げる");
}

TEST_F(UndoTest, WhatASaveChangesGoesBackWithTheStepBefore) {
  // A Save sets a negative stat to 1; undo of the stat's typing then gives the whole
  // window before it back, not a mixture.
  const Picture before = Part(true);
  Run({"type Text6 0 build", "type Text1 1 -5"});
  const Picture typed = Part(true);
  Run({"click Command1 2", "undo", "click Command3 0"});
  ASSERT_NE(Part(true), typed) << "the Save changed the stat";
  EXPECT_EQ(form->history.RedoName(), nullptr) << "a Save that changed the builds clears redo";
  Run({"undo"});
  EXPECT_EQ(form->Text1[1]->Text(), "1");
  Run({"undo"});
  EXPECT_EQ(Differences(Part(true), before), std::vector<std::string>{});
}

TEST_F(UndoTest, ARunOfTypingInOneFieldIsOneStep) {
  const Picture before = Part(true);
  const void* field = form->Text1[1];
  for (const char* text : {"6", "60", "600"}) {
    form->Text1[1]->SetText(text);
    form->history.Record("列1 STR の入力", field);
  }
  EXPECT_EQ(form->history.UndoCount(), 1u);
  form->history.EndRun();
  form->Text1[1]->SetText("7");
  form->history.Record("列1 STR の入力", field);
  EXPECT_EQ(form->history.UndoCount(), 2u) << "a run ended, a new one begins";
  form->history.Undo();
  form->history.Undo();
  EXPECT_EQ(Differences(Part(true), before), std::vector<std::string>{});

  // A run that ends where it began is no step.
  form->history.Redo();
  form->history.Undo();
  const std::size_t steps = form->history.UndoCount();
  for (const char* text : {"12", "1"}) {
    form->Text1[2]->SetText(text);
    form->history.Record("列1 AGI の入力", form->Text1[2]);
  }
  EXPECT_EQ(form->history.UndoCount(), steps);
}

TEST_F(UndoTest, TheHistoryKeepsItsLastThousandSteps) {
  constexpr std::size_t kMade = sheet::UndoHistory::kSteps + 200;
  Picture at200;
  for (std::size_t n = 0; n < kMade; ++n) {
    Run({"type Text1 1 " + std::to_string(10 + n % 7 + (n % 2) * 40)});
    if (n == kMade - sheet::UndoHistory::kSteps - 1) at200 = Part(true);
  }
  EXPECT_EQ(form->history.UndoCount(), sheet::UndoHistory::kSteps);
  while (form->history.Undo()) {
  }
  EXPECT_EQ(Differences(Part(true), at200), std::vector<std::string>{});
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::charfile::testing
