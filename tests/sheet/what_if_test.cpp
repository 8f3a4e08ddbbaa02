// What-if over a whole Form1: asking changes nothing on the form and tells none of its
// observers, the answer follows the form as it changes between questions, and actions on
// files and folders are refused.

#include "sheet/what_if.h"

#include <gtest/gtest.h>

#include "sheet/form_state.h"
#include "sheet/what_if_words.h"
#include "tests/sheet/form_fixture.h"

namespace varneth::charfile::testing {
namespace {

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
  EXPECT_EQ(lines(ClickOn("Command2", 0)), (Lines{"STR 追加 0 → 1", "ATK 1 → 2 (+1)"}));
  EXPECT_EQ(lines(ClickOn("Option1", 0)), Lines{"変化なし"});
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
                                         {"150.25", "160.2", "+9.95"},
                                         {"0.993", "0.927", "-0.066"},
                                         {"1E+300", "2E+300", "+1E+300"},
                                         {"5", "5", ""},
                                         {"5", "Infinity", ""},
                                         {"abc", "3", ""}}) {
    EXPECT_EQ(sheet::Difference(c.before, c.after), c.difference) << c.before << " " << c.after;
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

}  // namespace
}  // namespace varneth::charfile::testing
