// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The curve over a whole Form1: each point is what the plain what-if of typing its value gives
// (a twin that takes on the whole window before every point), over many random windows,
// fields and outputs of both editions; the window is left as it was; and the questions the
// curve cannot answer are refused before any point.

#include "sheet/curve.h"

#include <gtest/gtest.h>

#include <limits>

#include "sheet/form_state.h"
#include "sheet/probe.h"
#include "sheet/what_if.h"
#include "tests/sheet/form_fixture.h"
#include "tests/sheet/random_state.h"

namespace varneth::charfile::testing {
namespace VARNETH_UNITY_ID {

using sheet::CurvePoint;
using sheet::CurveQuestion;

std::vector<const toolkit::Control*> OfKind(const sheet::Form1& form, bool textBoxes) {
  std::vector<const toolkit::Control*> found;
  for (const toolkit::Control* c : form.Controls().All()) {
    const toolkit::Kind kind = c->GetKind();
    const bool shows = kind != toolkit::Kind::Frame && kind != toolkit::Kind::Line;
    if (textBoxes ? kind == toolkit::Kind::TextBox : shows) found.push_back(c);
  }
  return found;
}

class CurveTest : public FormTest {};

TEST_F(CurveTest, EachPointIsTheWhatIfOfTypingItsValueFromTheWindowAsItIs) {
  for (const sheet::Edition edition : {sheet::Edition::Full, sheet::Edition::Compact}) {
    sheet::Form1 window(edition, Folder());
    window.Load();
    varneth::testing::RandomState random(edition == sheet::Edition::Full ? 24 : 2024);
    const std::vector<const toolkit::Control*> inputs = OfKind(window, true);
    const std::vector<const toolkit::Control*> outputs = OfKind(window, false);
    // Most questions go to the stats and the level, whose typing sets off the most.
    const std::vector<const toolkit::Control*> columnFields(window.Text1.begin(),
                                                            window.Text1.end());
    sheet::Probe probe(window);
    sheet::WhatIf plain(window);
    int points = 0;
    for (int state = 0; state < 60; ++state) {
      random.Shake(window, 1 + random.Below(8));
      const auto before = Snapshot(window);
      for (int question = 0; question < 3; ++question) {
        const auto& among = random.Below(3) == 0 ? inputs : columnFields;
        const toolkit::Control& input =
            *among[static_cast<std::size_t>(random.Below(static_cast<int>(among.size())))];
        const toolkit::Control& output =
            *outputs[static_cast<std::size_t>(random.Below(static_cast<int>(outputs.size())))];
        // Half the ranges hold the field's own number, where typing changes nothing.
        const double own = static_cast<const toolkit::TextBox&>(input).Numbers().leading;
        const std::int64_t from = random.Below(2) == 0 && own > -20 && own < 120
                                      ? static_cast<std::int64_t>(own) - random.Below(5)
                                      : random.Below(140) - 20;
        const CurveQuestion q{input.Name(),   input.Index(), output.Name(),
                              output.Index(), from,          from + random.Below(25)};
        std::int64_t expected = q.from;
        const auto refused = sheet::TraceCurve(probe, q, [&](const CurvePoint& point) {
          const std::string at = NameOf(input) + "=" + std::to_string(point.value);
          ASSERT_EQ(point.value, expected++) << at;
          const sheet::WhatIfAnswer& answer =
              plain.Ask(sheet::TypeInto(q.input, q.inputIndex, std::to_string(point.value)));
          EXPECT_EQ(point.messages, answer.messages) << at;
          EXPECT_EQ(sheet::DifferingControls(probe.Outcome(), plain.Outcome()),
                    std::vector<std::size_t>{})
              << at;
          EXPECT_TRUE(sheet::SameVariables(probe.Outcome(), plain.Outcome())) << at;
          EXPECT_EQ(&point.output, probe.Outcome().Controls().Find(q.output, q.outputIndex));
          ++points;
        });
        EXPECT_FALSE(refused) << *refused;
        EXPECT_EQ(expected, q.to + 1);
      }
      EXPECT_EQ(Differences(before, Snapshot(window)), std::vector<std::string>{});
    }
    EXPECT_GT(points, 1000);
  }
}

TEST_F(CurveTest, TheWindowIsLeftAsItWasAndItsObserversUntold) {
  form->Combo1[0]->SetListIndex(7);
  form->Text1[3]->SetText("abc");  // column 0 stopped
  int told = 0;
  for (toolkit::Control* c : form->Controls().All()) c->SetObserver([&told] { ++told; });
  form->window.SetObserver([&told] { ++told; });
  const auto before = Snapshot(*form);
  sheet::Probe probe(*form);
  for (const CurveQuestion& q :
       {CurveQuestion{"Text1", 3, "Text3", 0, 1, 50}, CurveQuestion{"Text1", 0, "Text2", 0, -5, 5},
        CurveQuestion{"Text1", 8, "Text9", 1, 0, 30}}) {
    EXPECT_FALSE(sheet::TraceCurve(probe, q, [](const CurvePoint&) {}));
  }
  EXPECT_EQ(told, 0);
  EXPECT_EQ(Differences(before, Snapshot(*form)), std::vector<std::string>{});
}

TEST_F(CurveTest, ALevelModeAndAStoppedColumnActAsTypingWould) {
  // "Lv可変": the level typed is replaced by the level the stats need.
  std::vector<std::string> levels;
  sheet::Probe probe(*form);
  const auto collect = [](std::vector<std::string>& into) {
    return [&into](const CurvePoint& point) { into.push_back(toolkit::ShownText(point.output)); };
  };
  EXPECT_FALSE(sheet::TraceCurve(probe, {"Text1", 0, "Text1", 0, 5, 7}, collect(levels)));
  EXPECT_EQ(levels, (std::vector<std::string>{"1", "1", "1"}));
  // Fixed at 50, then "Lv可変" chosen: 50 stays on view until a field changes. Typing STR's
  // own "1" again changes nothing, so that point still shows 50; a curve that went on from
  // the point before would have typed "1" over "0" and shown the computed level.
  form->Option1[1]->UserClick();
  form->Text1[0]->SetText("50");
  form->Option1[0]->UserClick();
  std::vector<std::string> followed;
  EXPECT_FALSE(sheet::TraceCurve(probe, {"Text1", 1, "Text1", 0, 0, 2}, collect(followed)));
  EXPECT_EQ(followed, (std::vector<std::string>{"1", "50", "1"}));
  // A column stopped by its VIT computes again where the typed VIT is a number.
  form->Text1[3]->SetText("abc");
  const std::string stoppedHp = form->Text3[0]->Text();
  std::vector<std::string> hp;
  EXPECT_FALSE(sheet::TraceCurve(probe, {"Text1", 1, "Text3", 0, 1, 2}, collect(hp)));
  EXPECT_EQ(hp, (std::vector<std::string>{stoppedHp, stoppedHp}));
  std::vector<std::string> vit;
  EXPECT_FALSE(sheet::TraceCurve(probe, {"Text1", 3, "Text2", 0, 1, 3}, collect(vit)));
  EXPECT_EQ(vit, (std::vector<std::string>{"48", "46", "44"}));
}

TEST_F(CurveTest, QuestionsItCannotAnswerAreRefusedBeforeAnyPoint) {
  constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  struct Case {
    CurveQuestion question;
    std::optional<std::string> refused;
    int points;
  };
  const std::vector<Case> cases = {
      {{"Combo1", 0, "Text3", 0, 1, 2}, "not a text box: Combo1(0)", 0},
      {{"Label6", 0, "Text3", 0, 1, 2}, "not a text box: Label6(0)", 0},
      {{"Text1", 99, "Text3", 0, 1, 2}, "no control Text1(99)", 0},
      {{"Text1", 1, "Nothing", 0, 1, 2}, "no control Nothing(0)", 0},
      {{"Text1", 1, "Frame1", 0, 1, 2}, "nothing to show: Frame1(0)", 0},
      {{"Text1", 1, "Text3", 0, 2, 1}, "the range runs backwards", 0},
      {{"Text1", 1, "Text3", 0, 1, 10001}, "more than 10000 points", 0},
      {{"Text1", 1, "Text3", 0, kLeast, kMost}, "more than 10000 points", 0},
      {{"Text1", 1, "Text3", 0, 1, 10000}, std::nullopt, 10000},
      {{"Text1", 1, "Combo1", 0, 7, 7}, std::nullopt, 1},
      {{"Text1", 1, "Text3", 0, kMost - 2, kMost}, std::nullopt, 3},
      {{"Text1", 1, "Text3", 0, kLeast, kLeast + 1}, std::nullopt, 2},
  };
  sheet::Probe probe(*form);
  for (const Case& c : cases) {
    int points = 0;
    const auto refused =
        sheet::TraceCurve(probe, c.question, [&points](const CurvePoint&) { ++points; });
    EXPECT_EQ(refused, c.refused) << c.question.input << " " << c.question.from;
    EXPECT_EQ(points, c.points) << c.question.input << " " << c.question.from;
  }
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::charfile::testing
