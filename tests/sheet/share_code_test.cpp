// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The share code over the window: a column's code pasted into a column of a fresh window
// shows what the source column showed, and a code that is cut, mistyped, of another version
// or no code at all is refused with one message naming the fault, the window unchanged.

#include "sheet/share_code.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheet/copy_column.h"
#include "tests/sheet/form_fixture.h"
#include "toolkit/state_copy.h"

namespace varneth::charfile::testing {
namespace VARNETH_UNITY_ID {

class ShareCodeTest : public FormTest {
 protected:
  // Column 0 as a player leaves it: a Knight at job level 10 in "Lv固定", points spent,
  // buffs ticked, a box greyed by a loaded file, odd texts in the target fields.
  void BuildColumn0() {
    sheet::Form1& f = *form;
    f.Combo1[0]->SetListIndex(7);
    f.Combo2[0]->SetListIndex(9);
    for (const auto& [k, text] : std::vector<std::pair<int, std::string>>{
             {1, "80"}, {2, "50"}, {3, "40"}, {5, "30"}, {6, "12abc"}}) {
      f.Text1[k]->SetText(text);
    }
    f.Command1[0]->UserClick();  // the level's "+": "Lv固定"
    f.Command1[0]->UserClick();
    f.Command2[2]->UserClick();
    f.Command2[9]->UserClick();
    f.Check[4][0]->UserClick();
    f.Check[32][0]->UserClick();
    f.Check[21][0]->SetValue(2);
    f.Combo3[0]->SetListIndex(2);
    f.Combo4[0]->SetListIndex(3);
    f.Combo6[0]->SetListIndex(10);
    f.Combo9[0]->SetListIndex(7);
    f.Option2[2]->UserClick();
    f.Text10[0]->SetText("150");
    f.Text11[0]->SetText("12.5");
    f.Text19[0]->SetText("1e300");
    f.Text20[0]->SetText("");
    f.Text21[0]->SetText("にょ");
    f.Text22[0]->SetText("-3");
  }

  // The controls of column `c` of one window that differ from column `d` of another.
  static std::vector<std::string> ColumnDifferences(const sheet::Form1& a, int c,
                                                    const sheet::Form1& b, int d) {
    const std::vector<toolkit::Control*> x = sheet::ColumnControls(a, c);
    const std::vector<toolkit::Control*> y = sheet::ColumnControls(b, d);
    std::vector<std::string> out;
    for (std::size_t k = 0; k < x.size(); ++k) {
      if (!toolkit::SameState(*x[k], *y[k])) out.push_back(NameOf(*x[k]) + " vs " + NameOf(*y[k]));
    }
    if (a.LevelFixed[static_cast<std::size_t>(c)] != b.LevelFixed[static_cast<std::size_t>(d)]) {
      out.push_back("LevelFixed");
    }
    return out;
  }

  std::string CodeOf(int column) {
    const std::optional<std::string> code = sheet::CopyCode(*form, column);
    EXPECT_TRUE(code.has_value());
    return code.value_or("");
  }
};

TEST_F(ShareCodeTest, APastedCodeShowsWhatTheSourceColumnShowed) {
  BuildColumn0();
  const std::string code = CodeOf(0);
  EXPECT_LE(code.size(), 100u) << code;
  EXPECT_EQ(
      code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
      std::string::npos)
      << code;
  for (const int target : {0, 1, 2}) {
    const auto fresh = NewForm();
    ASSERT_TRUE(sheet::PasteCode(*fresh, target, code));
    EXPECT_EQ(ColumnDifferences(*form, 0, *fresh, target), std::vector<std::string>{}) << target;
    EXPECT_EQ(sheet::ReadBuild(*fresh, target), sheet::ReadBuild(*form, 0));
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(ShareCodeTest, AJobChosenWithoutAJobLevelKeepsItsTopVitBonusOnView) {
  form->Combo1[1]->SetListIndex(7);  // "Knight": the VIT label shows the job level 50 bonus
  const std::string shown = form->Label2[8]->Caption();
  const auto fresh = NewForm();
  ASSERT_TRUE(sheet::PasteCode(*fresh, 2, CodeOf(1)));
  EXPECT_EQ(fresh->Label2[14]->Caption(), shown);
  EXPECT_EQ(ColumnDifferences(*form, 1, *fresh, 2), std::vector<std::string>{});
}

TEST_F(ShareCodeTest, ABadCodeIsRefusedWithOneMessageNamingItsFault) {
  BuildColumn0();
  const std::string good = CodeOf(0);
  ColumnBuild futureJob = sheet::ReadBuild(*form, 0);
  futureJob.job = 13;
  ColumnBuild noviceLevel = sheet::ReadBuild(*form, 0);
  noviceLevel.job = 0;
  noviceLevel.jobLevel = 10;  // "Novice" has ten job levels: positions 0 .. 9
  const std::string cut = CodeErrorMessage({CodeFault::Cut, 0, {}});
  const std::string mistyped = CodeErrorMessage({CodeFault::Mistyped, 0, {}});
  struct Case {
    std::string code;
    std::string message;
  };
  std::vector<Case> cases = {
      {"", "共有コードが空です。何も変えていません。"},
      {" \r\n", "共有コードが空です。何も変えていません。"},
      {"XY" + good.substr(2),
       "共有コードではありません (VN で始まっていません)。何も変えていません。"},
      {"http://example.com",
       "共有コードではありません (VN で始まっていません)。何も変えていません。"},
      {"VN2" + good.substr(3),
       "版 2 の共有コードです。この Varneth が読めるのは版 1 "
       "の共有コードです。何も変えていません。"},
      {good.substr(0, 10) + " " + good.substr(10),
       "11 文字目の「 」は共有コードに使えない文字です。何も変えていません。"},
      {good.substr(0, 5) + "＝" + good.substr(5),
       "6 文字目の「＝」は共有コードに使えない文字です。何も変えていません。"},
      {good + "A", "共有コードの後ろに余分な文字があります。何も変えていません。"},
      {"VN", cut},
      {"VN1", cut},
      {good.substr(0, 6), cut},
      {good.substr(0, good.size() - 1), cut},
      {good.substr(0, good.size() / 2), cut},
      {*EncodeBuild(futureJob), CodeErrorMessage({CodeFault::BadContent, 0, {}})},
      {*EncodeBuild(noviceLevel), CodeErrorMessage({CodeFault::BadContent, 0, {}})},
  };
  // One character changed, wherever it stands after the mark and the version.
  for (std::size_t at = 3; at < good.size(); ++at) {
    for (const char other : {'A', 'z', '-'}) {
      if (good[at] == other) continue;
      std::string changed = good;
      changed[at] = other;
      cases.push_back({changed, mistyped});
    }
  }
  const auto before = Snapshot(*form);
  for (const Case& c : cases) {
    messages.clear();
    EXPECT_FALSE(sheet::PasteCode(*form, 1, c.code)) << c.code;
    EXPECT_EQ(messages, std::vector<std::string>{c.message}) << c.code;
    ASSERT_TRUE(Differences(before, Snapshot(*form)).empty()) << c.code;
  }
}

TEST_F(ShareCodeTest, BlanksAroundACodeAreIgnored) {
  BuildColumn0();
  ASSERT_TRUE(sheet::PasteCode(*form, 2, "  " + CodeOf(0) + "\r\n"));
  EXPECT_EQ(ColumnDifferences(*form, 0, *form, 2), std::vector<std::string>{});
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::charfile::testing
