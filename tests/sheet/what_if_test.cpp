// What-if over a whole Form1: asking changes nothing on the form and tells none of its
// observers, the answer follows the form as it changes between questions, and actions on
// files and folders are refused.

#include "sheet/what_if.h"

#include <gtest/gtest.h>

#include "sheet/form_state.h"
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
