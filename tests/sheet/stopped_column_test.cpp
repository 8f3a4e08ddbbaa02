// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A column stops at a strictly read field or caption that holds no number; the form names
// and flags exactly those controls, and clears the flag once the column can be computed.

#include "sheet/stopped_column.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include <QTemporaryDir>

#include "sheet/form1.h"
#include "sheet/recalc_column.h"
#include "tests/support/state_text.h"

namespace varneth::sheet {
namespace VARNETH_UNITY_ID {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

std::vector<std::string> Names(const std::vector<toolkit::Control*>& controls) {
  std::vector<std::string> names;
  for (const toolkit::Control* c : controls) names.push_back(testing::NameOf(*c));
  return names;
}

std::vector<std::string> Flagged(Form1& form) {
  std::vector<std::string> names;
  for (const toolkit::Control* c : form.Controls().All()) {
    if (c->Flagged()) names.push_back(testing::NameOf(*c));
  }
  return names;
}

struct Case {
  const char* what;
  std::function<void(Form1&)> enter;  // puts a text into one control of column 1
  std::vector<std::string> stopping;  // empty: the column still computes
};

TEST(StoppedColumn, AStrictlyReadControlWithoutANumberStopsItsColumnAndIsFlagged) {
  const std::vector<Case> cases = {
      {"empty level", [](Form1& f) { f.Text1[7]->SetText(""); }, {"Text1(7)"}},
      {"VIT abc", [](Form1& f) { f.Text1[10]->SetText("abc"); }, {"Text1(10)"}},
      {"INT 12abc", [](Form1& f) { f.Text1[11]->SetText("12abc"); }, {"Text1(11)"}},
      {"full-width VIT", [](Form1& f) { f.Text1[10]->SetText("１２"); }, {"Text1(10)"}},
      {"STR extra", [](Form1& f) { f.Label6[6]->SetCaption("x"); }, {"Label6(6)"}},
      {"VIT extra", [](Form1& f) { f.Label6[8]->SetCaption(""); }, {"Label6(8)"}},
      {"INT extra", [](Form1& f) { f.Label6[9]->SetCaption("-"); }, {"Label6(9)"}},
      // Read leniently: "abc" reads 0 and the column goes on.
      {"STR abc", [](Form1& f) { f.Text1[8]->SetText("abc"); }, {}},
      {"AGI extra", [](Form1& f) { f.Label6[7]->SetCaption("x"); }, {}},
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    Form1 form(Edition::Compact, dir.path().toStdString());
    form.Load();
    c.enter(form);
    form.Check[28][1]->SetValue(1);  // "ﾏﾀ": maximum HP + 12 %, a pass of column 1
    EXPECT_THAT(Names(ControlsStoppingRecalc(form, 1)), ElementsAreArray(c.stopping)) << c.what;
    EXPECT_THAT(Flagged(form), ElementsAreArray(c.stopping)) << c.what;
    EXPECT_THAT(ControlsStoppingRecalc(form, 0), IsEmpty()) << c.what;
    // The pass wrote nothing where the form names a stop, and something where it names none.
    EXPECT_EQ(form.Text3[2]->Text() == form.Text3[0]->Text(), !c.stopping.empty()) << c.what;
  }
}

TEST(StoppedColumn, TheFlagClearsAsSoonAsTheColumnCanBeComputed) {
  QTemporaryDir dir;
  Form1 form(Edition::Full, dir.path().toStdString());
  form.Load();
  form.Text1[3]->SetText("");
  form.Text1[4]->SetText("x");
  EXPECT_THAT(Flagged(form), ElementsAre("Text1(3)", "Text1(4)"));
  form.Text1[3]->SetText("5");
  EXPECT_THAT(Flagged(form), ElementsAre("Text1(4)"));
  const std::string hp = form.Text3[0]->Text();
  form.Text1[4]->SetText("1");
  EXPECT_THAT(Flagged(form), IsEmpty());
  EXPECT_NE(form.Text3[0]->Text(), hp) << "VIT 5 counts once the column computes again";
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::sheet
