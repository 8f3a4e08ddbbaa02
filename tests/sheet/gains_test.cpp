// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The gains table over a whole Form1: each row is what pressing the field's "+" once or ten
// times gives (the level's first press in "Lv可変" only fixes it), over random windows of both
// editions, with the window left as it was; what a step spends; the ranking by one figure.

#include "sheet/gains.h"

#include <gtest/gtest.h>

#include "convert/convert.h"
#include "sheet/form_state.h"
#include "sheet/probe.h"
#include "tests/sheet/form_fixture.h"
#include "tests/sheet/random_state.h"

namespace varneth::charfile::testing {
namespace VARNETH_UNITY_ID {

using sheet::Gain;
using sheet::kGainFigures;

constexpr std::size_t kLevelFigure = 0;
constexpr std::size_t kRemaining = 1;  // 余り
constexpr std::size_t kDamage = 14;
constexpr std::size_t kCastTime = 11;

// The texts of the column's figures, read in the window as kGainFigures names them.
std::vector<std::string> Figures(const sheet::Form1& f, int c) {
  return {f.Text1[7 * c]->Text(),     f.Text2[c]->Text(),         f.Text3[2 * c]->Text(),
          f.Text3[2 * c + 1]->Text(), f.Text4[c]->Text(),         f.Text5[c]->Text(),
          f.Text7[2 * c]->Text(),     f.Text7[2 * c + 1]->Text(), f.Text8[c]->Text(),
          f.Text14[c]->Text(),        f.Text15[c]->Text(),        f.Text18[c]->Text(),
          f.Text17[c]->Text(),        f.Text16[c]->Text(),        f.Text9[c]->Text()};
}

class GainsTest : public FormTest {};

TEST_F(GainsTest, EachRowIsWhatPressingTheFieldsPlusGives) {
  for (const sheet::Edition edition : {sheet::Edition::Full, sheet::Edition::Compact}) {
    sheet::Form1 window(edition, Folder());
    window.Load();
    sheet::Form1 pressed(edition, Folder());
    varneth::testing::RandomState random(edition == sheet::Edition::Full ? 7 : 77);
    sheet::Probe probe(window);
    for (int state = 0; state < 40; ++state) {
      random.Shake(window, 1 + random.Below(8));
      const int c = random.Below(3);
      const auto before = Snapshot(window);
      const std::vector<Gain> gains = sheet::GainsOf(probe, c);
      ASSERT_EQ(gains.size(), 14u);
      EXPECT_EQ(Differences(before, Snapshot(window)), std::vector<std::string>{});
      const std::vector<std::string> now = Figures(window, c);
      const bool fixed = window.LevelFixed[static_cast<std::size_t>(c)] != 0;
      for (const Gain& gain : gains) {
        sheet::CopyFormState(window, pressed);
        const int presses = gain.step + (gain.field == 0 && !fixed ? 1 : 0);
        for (int k = 0; k < presses; ++k) pressed.Command1[14 * c + 2 * gain.field]->UserClick();
        const std::vector<std::string> then = Figures(pressed, c);
        const std::string row = std::string(sheet::GainFieldName(gain.field)) + " +" +
                                std::to_string(gain.step) + " in state " + std::to_string(state);
        for (std::size_t k = 0; k < kGainFigures.size(); ++k) {
          EXPECT_EQ(gain.figures[k].before, now[k]) << row << " " << kGainFigures[k];
          EXPECT_EQ(gain.figures[k].after, then[k]) << row << " " << kGainFigures[k];
        }
      }
    }
  }
}

TEST_F(GainsTest, WhatAStepSpendsAndItsChangePerPoint) {
  form->Combo1[0]->SetListIndex(7);  // a Knight
  form->Text1[1]->SetText("abc");    // STR reads 0: +1 makes it 1, which costs nothing
  form->Text1[2]->SetText("-5");     // AGI below 2: +10 makes it 5, which costs 8
  form->Text1[3]->SetText("50");     // VIT 50: +1 costs 6, +10 costs 69
  sheet::Probe probe(*form);
  const std::vector<Gain> gains = sheet::GainsOf(probe, 0);
  struct Case {
    std::size_t row;
    std::string what;
    double points;
  };
  for (const Case& c : std::vector<Case>{{2, "STR 0 to 1", 0},
                                         {3, "STR 0 to 10", 18},
                                         {4, "AGI -5 to -4", 0},
                                         {5, "AGI -5 to 5", 8},
                                         {6, "VIT 50 to 51", 6},
                                         {7, "VIT 50 to 60", 69}}) {
    const Gain& gain = gains[c.row];
    EXPECT_EQ(gain.points, c.points) << c.what;
    const sheet::GainFigure& hp = gain.figures[2];
    if (c.points == 0) {
      EXPECT_FALSE(hp.perPoint) << c.what;
    } else {
      ASSERT_TRUE(hp.change && hp.perPoint) << c.what;
      EXPECT_EQ(*hp.perPoint, *hp.change / c.points) << c.what;
    }
  }
  // "Lv可変": the level step fixes the level first; it grants points, so it spends a negative
  // count and has no change per point.
  const Gain& level = gains[1];
  EXPECT_EQ(level.field, 0);
  EXPECT_EQ(level.step, 10);
  const double from = *convert::StrictNumber(level.figures[kLevelFigure].before);
  EXPECT_EQ(level.figures[kLevelFigure].after, convert::NumberToText(from + 10));
  EXPECT_LT(level.points, 0);
  EXPECT_EQ(*level.figures[kRemaining].change, -level.points);
  EXPECT_FALSE(level.figures[kRemaining].perPoint);
  EXPECT_EQ(form->LevelFixed[0], 0);
}

TEST_F(GainsTest, RankingPutsTheBestChangePerPointFirst) {
  // The per-point changes of the damage and of the cast time, row by row; none where the
  // step spends nothing.
  const std::vector<std::pair<std::optional<double>, std::optional<double>>> rows = {
      {std::nullopt, std::nullopt}, {2.0, -0.01}, {5.0, 0.0}, {std::nullopt, -0.5}, {-1.0, -0.02}};
  std::vector<Gain> gains(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    gains[i].figures[kDamage].perPoint = rows[i].first;
    gains[i].figures[kCastTime].perPoint = rows[i].second;
  }
  using Order = std::vector<std::size_t>;
  EXPECT_EQ(sheet::RankGains(gains, kDamage), (Order{2, 1, 4, 0, 3}));
  // Lower is better for the cast time.
  EXPECT_EQ(sheet::RankGains(gains, kCastTime), (Order{3, 4, 1, 2, 0}));
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::charfile::testing
