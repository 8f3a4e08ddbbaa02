// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What-if over a whole Form1: asking changes nothing on the form and tells none of its
// observers, the answer follows the form as it changes between questions, and actions on
// files and folders are refused. The last action's changes are told in the same words.

#include "sheet/what_if.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "sheet/form_state.h"
#include "sheet/last_changes.h"
#include "sheet/what_if_words.h"
#include "tests/sheet/form_fixture.h"

namespace varneth::charfile::testing {
namespace VARNETH_UNITY_ID {

using sheet::ClickOn;
using sheet::PickIn;
using sheet::TypeInto;
using sheet::UserAction;

class WhatIfTest : public FormTest {
 protected:
  // The names of the controls the answer says would change.
  static std::vector<std::string> Changed(const sheet::WhatIfAnswer& answer) {
    std::vector<std::string> names;
    for (const auto& change : answer.changes) names.push_back(NameOf(*change.now));
    return names;
  }
};

TEST_F(WhatIfTest, AskingLeavesTheFormAsItWasAndItsObserversUntold) {
  form->Combo1[0]->SetListIndex(7);
  int told = 0;
  for (toolkit::Control* c : form->Controls().All()) c->SetObserver([&told] { ++told; });
  form->window.SetObserver([&told] { ++told; });
  const auto before = Snapshot(*form);
  sheet::WhatIf whatIf(*form);
  for (const UserAction& action :
       {ClickOn("Command1", 0), PickIn("Combo1", 1, 3), TypeInto("Text1", 8, "99"),
        ClickOn("Command4", 0), ClickOn("Title", 0), ClickOn("CalcC1", 5)}) {
    const sheet::WhatIfAnswer& answer = whatIf.Ask(action);
    EXPECT_FALSE(answer.refused) << action.name;
    EXPECT_TRUE(!answer.changes.empty() || answer.sizeChanges) << action.name;
  }
  EXPECT_EQ(told, 0);
  EXPECT_TRUE(Differences(before, Snapshot(*form)).empty());
}

TEST_F(WhatIfTest, TheAnswerIsWhatTheActionThenDoes) {
  sheet::WhatIf whatIf(*form);
  const UserAction plus = ClickOn("Command1", 2);
  // Twice the same question with the form changed in between: the twin follows the form.
  for (int round = 0; round < 2; ++round) {
    const sheet::WhatIfAnswer& answer = whatIf.Ask(plus);
    const std::vector<std::string> predicted = Changed(answer);
    ASSERT_FALSE(sheet::Perform(*form, plus));
    EXPECT_TRUE(sheet::DifferingControls(*form, whatIf.Outcome()).empty());
    EXPECT_TRUE(sheet::SameVariables(*form, whatIf.Outcome()));
    EXPECT_FALSE(predicted.empty());
  }
  EXPECT_EQ(form->Text1[1]->Text(), "3");
}

TEST_F(WhatIfTest, TheAnswerInThePlayersWords) {
  sheet::WhatIf whatIf(*form);
  auto lines = [&](const UserAction& action) {
    return sheet::WhatIfLines(*form, whatIf.Ask(action), whatIf.Outcome());
  };
  using Lines = std::vector<std::string>;
  EXPECT_EQ(lines(ClickOn("Command2", 0)), (Lines{"STR 追加 0 → 1 (+1)", "ATK 1 → 2 (+1)"}));
  EXPECT_EQ(lines(ClickOn("Option1", 0)), Lines{"変化なし"});
  // The level "+" of a fresh column in "Lv可変" changes the mode alone.
  EXPECT_EQ(lines(ClickOn("Command1", 14)), Lines{"Lv可変 → Lv固定"});
  // A Knight at job level 10 made a Novice: the job level falls with the job.
  form->Combo1[0]->SetListIndex(7);
  form->Combo2[0]->SetListIndex(9);
  const Lines novice = lines(PickIn("Combo1", 0, 0));
  ASSERT_GE(novice.size(), 3u);
  EXPECT_EQ(novice[0], "職業 Knight → Novice");
  EXPECT_EQ(novice[1], "ジョブLv 10 → 1");
  // Another option group names itself; a box clicked and the boxes it ticks are said, and a
  // smaller cast-time factor says it is the better one.
  EXPECT_EQ(lines(ClickOn("Option2", 3)),
            (Lines{"攻撃速度 160.2 → 168.16 (+7.96)", "増速P 0% → 20%"}));
  form->Check[16][0]->SetValue(1);
  const Lines fen = lines(ClickOn("Check17", 0));
  EXPECT_EQ(fen, (Lines{"詠唱 0.944 → 1.043 (+0.099, 低いほど良い)", "ﾌｪﾝ オフ → オン"}));
  const Lines magic = lines(ClickOn("Check32", 0));
  EXPECT_NE(std::find(magic.begin(), magic.end(), "見出し DEF → MDEF"), magic.end());
  form->Option1[1]->UserClick();
  // A level beyond the doubles is no number; a VIT that is none stops the column.
  const Lines huge = lines(TypeInto("Text1", 0, "1e999"));
  ASSERT_GE(huge.size(), 2u);
  EXPECT_EQ(huge[0], "列 1 の数値は止まります (数値として読めない欄があります)");
  EXPECT_EQ(huge[1], "LV 1 → 1e999 (数値ではなくなります)");
  EXPECT_EQ(lines(TypeInto("Text1", 3, "abc")),
            (Lines{"列 1 の数値は止まります (数値として読めない欄があります)",
                   "VIT 1 → abc (数値ではなくなります)"}));
  struct Case {
    std::string before, after, difference;
  };
  for (const Case& c : std::vector<Case>{{"820", "871", "+51"},
                                         {"48", "46", "−2"},
                                         {"150.25", "160.2", "+9.95"},
                                         {"0.993", "0.927", "−0.066"},
                                         {"1E+300", "2E+300", "+1E+300"},
                                         {"5", "5", ""},
                                         {"5", "Infinity", ""},
                                         {"abc", "3", ""}}) {
    EXPECT_EQ(sheet::Difference(c.before, c.after), c.difference) << c.before << " " << c.after;
  }
}

TEST_F(WhatIfTest, OnlyAColumnsButtonsBoxesOptionsAndEntriesHaveATip) {
  sheet::WhatIf whatIf(*form);
  using Lines = std::vector<std::string>;
  EXPECT_EQ(sheet::WhatIfTip(*form, whatIf, ClickOn("Command1", 14)),
            (Lines{"列 2", "Lv可変 → Lv固定"}));
  EXPECT_EQ(sheet::WhatIfTip(*form, whatIf, PickIn("Combo7", 2, 0)), (Lines{"列 3", "変化なし"}));
  for (const UserAction& action :
       {ClickOn("Text1", 0), ClickOn("Title", 0), ClickOn("CalcC1", 5), ClickOn("Command3", 0),
        PickIn("Combo1", 0, 13), PickIn("Combo1", 0, -1), TypeInto("Text1", 1, "5"),
        ClickOn("Nothing", 0)}) {
    EXPECT_FALSE(sheet::WhatIfTip(*form, whatIf, action)) << action.name;
  }
}

TEST_F(WhatIfTest, ActionsOnFilesAndFoldersAreRefused) {
  sheet::WhatIf whatIf(*form);
  for (const UserAction& action : {ClickOn("Command3", 0), ClickOn("Command3", 1),
                                   ClickOn("Command5", 2), PickIn("Drive1", 0, 0)}) {
    const sheet::WhatIfAnswer& answer = whatIf.Ask(action);
    EXPECT_TRUE(answer.refused) << action.name;
    EXPECT_TRUE(answer.changes.empty()) << action.name;
  }
  EXPECT_TRUE(whatIf.Ask(ClickOn("Nothing", 0)).refused);
}

// The last action's changes, read after it, are the lines its what-if showed before it, and
// they are kept until another action changes anything.
TEST_F(WhatIfTest, TheLastChangesAreWhatTheWhatIfSaidAndOutliveAnActionThatChangesNothing) {
  sheet::LastChanges last(*form);
  EXPECT_EQ(last.Lines(), std::vector<std::string>{"変化なし"});
  sheet::WhatIf whatIf(*form);
  for (const UserAction& action :
       {ClickOn("Command1", 2), PickIn("Combo1", 0, 7), TypeInto("Text1", 8, "99"),
        ClickOn("Option1", 1), ClickOn("Check4", 0), ClickOn("Command4", 0)}) {
    const std::vector<std::string> said =
        sheet::WhatIfLines(*form, whatIf.Ask(action), whatIf.Outcome());
    last.BeforeAction();
    ASSERT_FALSE(sheet::Perform(*form, action)) << action.name;
    last.BeforeAction();
    EXPECT_EQ(last.Lines(), said) << action.name;
  }
  const std::vector<std::string> kept = last.Lines();
  ASSERT_FALSE(sheet::Perform(*form, ClickOn("Option1", 1)));  // already selected
  last.BeforeAction();
  EXPECT_EQ(last.Lines(), kept);
}

// A long text, a memo's, is quoted by its start: the line stays a line however large the memo,
// and is not cut inside a character.
TEST_F(WhatIfTest, ALongTextIsQuotedByItsStart) {
  sheet::LastChanges last(*form);
  const std::string memo = std::string(199, 'a') + "にょ" + std::string(1 << 20, 'b');
  form->Text13->SetText(memo);
  last.BeforeAction();
  ASSERT_EQ(last.Lines().size(), 1u);
  const std::string& line = last.Lines()[0];
  EXPECT_LT(line.size(), 300u);
  EXPECT_NE(line.find(" → " + std::string(199, 'a') + "…"), std::string::npos) << line;
  // Typed into, the memo's line quotes both texts by their starts.
  form->Text13->SetText("short" + memo);
  last.BeforeAction();
  ASSERT_EQ(last.Lines().size(), 1u);
  EXPECT_NE(last.Lines()[0].find(std::string(199, 'a') + "… → short" + std::string(195, 'a') + "…"),
            std::string::npos)
      << last.Lines()[0];
}

// What a copy of the whole form says of an action: the last changes' lines as they were
// worked out before a memo's long text was kept by its start.
std::vector<std::string> WholeCopyLines(const sheet::Form1& before, const sheet::Form1& after) {
  sheet::WhatIfAnswer answer;
  const auto& then = before.Controls().All();
  const auto& now = after.Controls().All();
  for (const std::size_t i : sheet::DifferingControls(before, after)) {
    answer.changes.push_back({then[i], now[i]});
  }
  if (answer.changes.empty()) return {};
  return sheet::WhatIfLines(before, answer, after);
}

// Edits of a long memo, and memos long and numeric: the lines are those a whole copy gives,
// and an edit that no line shows (the caret, the flag) still ends the last action's lines.
TEST_F(WhatIfTest, ALongMemoKeptByItsStartIsToldAsAWholeCopyTellsIt) {
  const std::string memo = std::string(5000, 'm') + "\r\nにょ";
  const struct {
    const char* what;
    std::function<void(toolkit::TextBox&)> edit;
  } steps[] = {
      {"opened", [&](toolkit::TextBox& box) { box.SetText(memo); }},
      {"typed into", [](toolkit::TextBox& box) { box.Replace(4000, 0, "x"); }},
      {"flagged", [](toolkit::TextBox& box) { box.SetFlagged(true); }},
      {"typed at its start", [](toolkit::TextBox& box) { box.Replace(0, 0, "1"); }},
      {"caret moved", [](toolkit::TextBox& box) { box.SetSelection(10, 3); }},
      {"spaces before a number",
       [](toolkit::TextBox& box) { box.SetText(std::string(5000, ' ') + "12"); }},
      {"digits before a letter",
       [](toolkit::TextBox& box) { box.SetText(std::string(5000, '7') + "x"); }},
      {"digits", [](toolkit::TextBox& box) { box.SetText(std::string(5000, '8')); }},
      {"back to words", [&](toolkit::TextBox& box) { box.SetText(memo); }},
      {"emptied", [](toolkit::TextBox& box) { box.SetText(""); }},
  };
  sheet::LastChanges last(*form);
  sheet::Form1 before(form->edition, form->workingFolder);
  for (const auto& step : steps) {
    sheet::CopyFormState(*form, before);
    const std::vector<std::string> kept = last.Lines();
    step.edit(*form->Text13);
    last.BeforeAction();
    const std::vector<std::string> whole = WholeCopyLines(before, *form);
    EXPECT_EQ(last.Lines(), whole.empty() ? kept : whole) << step.what;
  }
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::charfile::testing
