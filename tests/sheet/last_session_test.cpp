// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The last session: the columns kept at closing come back into a fresh window as one step,
// and a kept file that is missing, cut, not codes or of columns that cannot take them gets
// one message and changes nothing.

#include "sheet/last_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheet/share_code.h"
#include "tests/sheet/form_fixture.h"

namespace varneth::charfile::testing {
namespace VARNETH_UNITY_ID {

class LastSessionTest : public FormTest {
 protected:
  std::string Kept() const { return PathOf("last-session"); }
};

TEST_F(LastSessionTest, TheKeptColumnsComeBackAsOneStep) {
  form->Combo1[0]->SetListIndex(7);
  form->Text1[1]->SetText("12abc");
  form->Check[4][2]->UserClick();
  form->Option1[3]->UserClick();
  ASSERT_TRUE(sheet::KeepLastSession(*form, Kept()));

  auto fresh = NewForm();
  const auto start = Snapshot(*fresh);
  ASSERT_TRUE(sheet::RestoreLastSession(*fresh, Kept()));
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(sheet::ReadBuild(*fresh, c), sheet::ReadBuild(*form, c)) << c;
  }
  EXPECT_EQ(fresh->history.UndoCount(), 1u);
  EXPECT_EQ(*fresh->history.UndoName(), "前回の終了時に戻す");
  fresh->history.Undo();
  EXPECT_EQ(Differences(Snapshot(*fresh), start), std::vector<std::string>{});
  EXPECT_TRUE(messages.empty());
}

TEST_F(LastSessionTest, AKeptFileThatCannotBeReadChangesNothing) {
  const std::string fresh = *sheet::CopyCode(*form, 0);
  struct Case {
    const char* what;
    std::string bytes;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"not codes", "abc\n",
       "前回の終了時の記録の列 1: 共有コードではありません (VN "
       "で始まっていません)。何も変えていません。"},
      {"two columns", fresh + "\n" + fresh + "\n",
       "前回の終了時の記録の列 3: 共有コードが空です。何も変えていません。"},
      {"a cut code", fresh + "\n" + fresh.substr(0, 20) + "\n" + fresh + "\n",
       "前回の終了時の記録の列 2: 共有コードが途中で切れています。何も変えていません。"},
  };
  const auto start = Snapshot(*form);
  for (const Case& c : cases) {
    messages.clear();
    WriteFile("last-session", c.bytes);
    EXPECT_FALSE(sheet::RestoreLastSession(*form, Kept())) << c.what;
    EXPECT_EQ(messages, std::vector<std::string>{c.message}) << c.what;
    EXPECT_EQ(Snapshot(*form), start) << c.what;
    EXPECT_EQ(form->history.UndoCount(), 0u) << c.what;
  }
  messages.clear();
  EXPECT_FALSE(sheet::RestoreLastSession(*form, PathOf("none")));
  EXPECT_EQ(messages,
            std::vector<std::string>{"前回の終了時の記録がありません。何も変えていません。"});
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::charfile::testing
