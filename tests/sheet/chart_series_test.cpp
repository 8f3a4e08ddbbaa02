// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart's lines over a whole Form1: an extra bonus walked by its buttons gives at each
// value what pressing its "+" or "-" that many times from the window gives, in both level modes and
// from a bonus that is not 0; the window is left as it was; a number field's line is the curve's;
// and the table for a spreadsheet quotes what needs quoting.

#include "sheet/chart_series.h"

#include <gtest/gtest.h>

#include "convert/convert.h"
#include "sheet/chart_csv.h"
#include "sheet/curve.h"
#include "sheet/probe.h"
#include "tests/sheet/form_fixture.h"

namespace varneth::charfile::testing {
namespace VARNETH_UNITY_ID {

using sheet::ChartFigures;
using sheet::ChartPoint;
using sheet::kChartInputs;

const sheet::ChartInput& InputNamed(std::string_view label) {
  for (const sheet::ChartInput& input : kChartInputs) {
    if (input.label == label) return input;
  }
  throw std::out_of_range(std::string(label));
}

const sheet::ChartFigure& FigureNamed(std::string_view label) {
  for (const sheet::ChartFigure& figure : ChartFigures()) {
    if (figure.label == label) return figure;
  }
  throw std::out_of_range(std::string(label));
}

class ChartSeriesTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    form->Combo1[1]->SetListIndex(7);  // a Knight with a two-handed sword in column 1
    form->Combo2[1]->SetListIndex(9);
    form->Combo4[1]->SetListIndex(4);
    form->Text11[1]->SetText("160");
    form->Text1[8]->SetText("50");
    form->Text1[9]->SetText("30");
  }
};

TEST_F(ChartSeriesTest, AnExtraBonusIsWalkedAsItsButtonsWouldStepIt) {
  struct Case {
    const char* input;
    const char* figure;
    int presses;  // of the bonus's "+" (or "-" where negative) before the chart
    bool levelFixed;
  };
  const Case cases[] = {
      {"STR 追加ボーナス", "ATK", 0, false},
      {"AGI 追加ボーナス", "攻撃速度", 3, false},
      {"VIT 追加ボーナス", "HP", -2, true},
      {"DEX 追加ボーナス", "ダメージ", 25, true},  // beyond the range's end
  };
  for (const Case& c : cases) {
    SetUp();
    const sheet::ChartInput& input = InputNamed(c.input);
    const int stat = input.perColumn * 1 + input.slot;
    if (c.levelFixed) form->Option1[3]->UserClick();
    for (int k = 0; k < std::abs(c.presses); ++k) {
      form->Command2[static_cast<std::size_t>(2 * stat + (c.presses < 0 ? 1 : 0))]->UserClick();
    }
    const auto before = Snapshot(*form);
    sheet::Probe probe(*form);
    std::vector<ChartPoint> points;
    ASSERT_FALSE(sheet::TraceChart(probe, 1, input, FigureNamed(c.figure), -4, 12, points));
    EXPECT_EQ(Differences(before, Snapshot(*form)), std::vector<std::string>{}) << c.input;
    ASSERT_EQ(points.size(), 17u) << c.input;
    // The same presses asked one value at a time, each from the window as it is.
    sheet::Probe plain(*form);
    plain.Follow();
    const sheet::ChartFigure& figure = FigureNamed(c.figure);
    for (const ChartPoint& point : points) {
      const std::int64_t steps = point.value - c.presses;
      const sheet::UserAction press = sheet::ClickOn("Command2", 2 * stat + (steps < 0 ? 1 : 0));
      ASSERT_FALSE(plain.Try(
          std::vector<sheet::UserAction>(static_cast<std::size_t>(std::llabs(steps)), press)));
      const toolkit::Control& shown = *plain.Outcome().Controls().Find(
          std::string(figure.name), figure.perColumn + figure.slot);
      EXPECT_EQ(point.shown, toolkit::ShownText(shown)) << c.input << " = " << point.value;
      EXPECT_EQ(point.number, convert::StrictNumber(point.shown)) << c.input;
    }
  }
}

TEST_F(ChartSeriesTest, ANumberFieldsLineIsTheCurveOfTypingItsValues) {
  for (const char* label : {"STR", "武器", "LV"}) {
    const sheet::ChartInput& input = InputNamed(label);
    const sheet::ChartFigure& damage = FigureNamed("ダメージ");
    sheet::Probe probe(*form);
    std::vector<ChartPoint> points;
    ASSERT_FALSE(sheet::TraceChart(probe, 1, input, damage, 1, 60, points));
    std::vector<std::string> curve;
    ASSERT_FALSE(sheet::TraceCurve(
        probe, {std::string(input.name), input.perColumn + input.slot, "Text9", 1, 1, 60},
        [&](const sheet::CurvePoint& point) {
          curve.push_back(toolkit::ShownText(point.output));
        }));
    ASSERT_EQ(points.size(), curve.size()) << label;
    for (std::size_t k = 0; k < curve.size(); ++k) {
      EXPECT_EQ(points[k].value, static_cast<std::int64_t>(k) + 1) << label;
      EXPECT_EQ(points[k].shown, curve[k]) << label << " = " << k + 1;
    }
  }
  // Where the column stands: the field's number and the figure it shows.
  const sheet::ChartNow now = sheet::NowOf(*form, 1, InputNamed("STR"), FigureNamed("ダメージ"));
  EXPECT_EQ(now.input, 50.0);
  EXPECT_EQ(now.figure, convert::StrictNumber(form->Text9[1]->Text()));
}

TEST_F(ChartSeriesTest, RangesItCannotDrawAreRefusedWithNoPoint) {
  form->Command2[12]->UserClick();  // column 1's STR bonus at 1
  struct Case {
    const char* input;
    std::int64_t from;
    std::int64_t to;
  };
  for (const Case& c : {Case{"STR", 5, 4}, Case{"STR", 0, 10000},
                        Case{"STR 追加ボーナス", 10000, 10005}, Case{"STR 追加ボーナス", 3, 2}}) {
    sheet::Probe probe(*form);
    std::vector<ChartPoint> points{{1, "1", 1.0}};
    EXPECT_TRUE(
        sheet::TraceChart(probe, 1, InputNamed(c.input), FigureNamed("HP"), c.from, c.to, points))
        << c.input << " " << c.from;
    EXPECT_TRUE(points.empty()) << c.input;
  }
}

TEST(ChartCsvTest, AHeaderThenARowPerValueQuotedWhereACellNeedsIt) {
  const sheet::ChartLines lines{
      std::vector<ChartPoint>{{1, "160.2", 160.2}, {2, "1,5", std::nullopt}},
      std::vector<ChartPoint>{{1, "a\"b", std::nullopt}, {2, "7", 7.0}}, std::vector<ChartPoint>{}};
  EXPECT_EQ(sheet::ChartCsv("STR", "攻撃速度", lines),
            "STR,列1 攻撃速度,列2 攻撃速度,列3 攻撃速度\r\n"
            "1,160.2,\"a\"\"b\",\r\n"
            "2,\"1,5\",7,\r\n");
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::charfile::testing
