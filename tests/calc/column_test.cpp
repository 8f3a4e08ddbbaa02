// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/column.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/convert.h"
#include "tests/calc/label_texts.h"

namespace varneth::calc {
namespace VARNETH_UNITY_ID {

// A "Knight" (job 7) at base level 50, job level 10 (bonuses 2, 0, 3, 0, 0, 1) holding
// "片手剣" (list position 3; the slot map holds 13 x 7 + type), not mounted, 0% potion,
// element "100", against a target with sure-hit HIT 1, W 100, DEF 10, VIT 5.
class ColumnTest : public ::testing::Test {
 protected:
  ColumnTest() {
    in.job = 7;
    in.jobLevel = 9;
    in.stats = {"50", "30", "20", "50", "15", "40", "12"};
    in.extraBonus = {"0", "0", "0", "0", "0", "0"};
    in.cavalry = 0;
    in.weaponPos = 3;
    in.weaponText = "片手剣";
    in.weaponSlot = "93";
    in.potion = 0;
    in.mastery = 0;
    in.element = 4;
    in.sureHit = "1";
    in.weaponAtk = "100";
    in.flatBonus = "0";
    in.def = "10";
    in.vitDef = "5";
  }

  ColumnOutputs Compute() const {
    const std::optional<ColumnOutputs> out = ComputeColumn(in);
    EXPECT_TRUE(out.has_value());
    return out.value_or(ColumnOutputs{});
  }

  ColumnInputs in;
};

TEST_F(ColumnTest, EveryOutputOfThePass) {
  const ColumnOutputs out = Compute();
  const std::array<std::string, 6> labels = {"2", "0", "", "0", "0", "1"};
  EXPECT_EQ(LabelTexts(out.jobBonusLabels), labels);
  EXPECT_EQ(out[Output::Hp].Text(), "3378");  // 153 x 2208 / 100
  EXPECT_EQ(out[Output::Sp].Text(), "172");   // 115 x 150 / 100
  EXPECT_EQ(out[Output::Flee].Text(), "70");
  EXPECT_EQ(out[Output::Hit].Text(), "90");
  EXPECT_EQ(out[Output::MatkLow].Text(), "45");  // MagicInt 15
  EXPECT_EQ(out[Output::MatkHigh].Text(), "78");
  EXPECT_EQ(out[Output::Atk].Text(), "41");  // AttackStr 32
  EXPECT_EQ(out[Output::Crit].Text(), "5");  // LUK sum 13
  EXPECT_EQ(out[Output::AttackSpeed].Text(), "156");
  EXPECT_EQ(out[Output::CastTime].Text(), "0.733");
  EXPECT_EQ(out[Output::SpRegen].Text(), "4");
  EXPECT_EQ(out[Output::HpRegen].Text(), "25");
  // m = 100 - (90 - 50); N = 121 -> 103.9, X = 136; (98.705 + 6.8) x 50 / 44.
  EXPECT_EQ(out[Output::Damage].Text(), "120");
}

TEST_F(ColumnTest, KnightWithBlessAndNothingInHand) {
  in.stats = {"50", "1", "1", "50", "1", "1", "1"};
  in.check[kBless] = 1;
  in.weaponPos = 0;
  in.weaponText = "無し";
  const ColumnOutputs out = Compute();
  const std::array<std::string, 6> labels = {"12", "0", "", "10", "10", "1"};
  EXPECT_EQ(LabelTexts(out.jobBonusLabels), labels);
  EXPECT_EQ(out[Output::Hp].Text(), "3378");
  EXPECT_EQ(out[Output::Sp].Text(), "151");
  EXPECT_EQ(out[Output::Hit].Text(), "61");
  EXPECT_EQ(out[Output::MatkLow].Text(), "26");  // MagicInt 11
  EXPECT_EQ(out[Output::MatkHigh].Text(), "53");
  EXPECT_EQ(out[Output::Atk].Text(), "14");  // AttackStr 13
  EXPECT_EQ(out[Output::AttackSpeed].Text(), "200");
  EXPECT_EQ(out[Output::CastTime].Text(), "0.927");  // SpeedDex 11
  EXPECT_EQ(out[Output::HpRegen].Text(), "25");
  EXPECT_EQ(out[Output::Damage].Text(), "0");  // speed 200
}

TEST_F(ColumnTest, StrictAndLenientReadsOfTheSameFields) {
  // Lenient reads take the leading number; the VIT and INT fields and the STR, VIT and INT
  // captions must be numbers as a whole, the others need not.
  in.stats[2] = "20abc";      // AGI
  in.extraBonus[1] = "none";  // AGI extra bonus
  in.extraBonus[4] = "";      // DEX extra bonus
  const ColumnOutputs out = Compute();
  EXPECT_EQ(out[Output::Flee].Text(), "70");
  EXPECT_EQ(out[Output::Hit].Text(), "90");
}

TEST_F(ColumnTest, MagicModeReadsTheMatkItWrote) {
  in.check[kMagicMode] = 1;  // MDEF 10 of the fixture
  in.vitDef = "0.0";
  const ColumnOutputs out = Compute();
  EXPECT_EQ(out[Output::Damage].Text(), "55");  // ((40.5 + 70.2) / 2) floored
}

// The damage step reads HIT and MATK from the texts the pass wrote, with their 15 digits.
TEST_F(ColumnTest, DamageReadsTheRoundedTextsBack) {
  in.stats[0] = "12345678901234567";  // HIT 12345678901234608 shows as ...346E+16
  ColumnOutputs out = Compute();
  EXPECT_EQ(out[Output::Hit].Text(), "1.23456789012346E+16");
  // HIT above the base level reads as 32, not 40: m = 68, N = 125 -> 107.5, X = 136.
  EXPECT_EQ(out[Output::Damage].Text(), "124");

  in.stats[0] = "50";
  in.stats[4] = "1234567890123456";  // MagicInt
  in.check[kMagicMode] = 1;
  in.vitDef = "0.0";
  out = Compute();
  EXPECT_EQ(out[Output::MatkLow].Text(), "3.88007051181658E+15");   // 3880070511816576
  EXPECT_EQ(out[Output::MatkHigh].Text(), "6.41975302864197E+15");  // 6419753028641967
  EXPECT_EQ(out[Output::Damage].Text(),
            "4.63492059320635E+15");  // ...634E+15 from the unrounded range
}

TEST_F(ColumnTest, NoPotionSelectedCountsAsNone) {
  const std::string withoutPotion = Compute()[Output::AttackSpeed].Text();
  in.potion = 4;
  EXPECT_EQ(Compute()[Output::AttackSpeed].Text(), withoutPotion);
  in.potion = 3;
  EXPECT_NE(Compute()[Output::AttackSpeed].Text(), withoutPotion);
}

TEST_F(ColumnTest, KatarDoublesTheShownCriticalRate) {
  in.weaponText = "カタール";
  EXPECT_EQ(Compute()[Output::Crit].Text(), "10");
}

TEST_F(ColumnTest, UnreadableInputsEndThePassWithoutOutputs) {
  struct Case {
    const char* name;
    void (*change)(ColumnInputs&);
  };
  const std::vector<Case> cases = {
      {"no job", [](ColumnInputs& col) { col.job = -1; }},
      {"job past the table", [](ColumnInputs& col) { col.job = 13; }},
      {"no job level", [](ColumnInputs& col) { col.jobLevel = -1; }},
      {"Novice job level past its table",
       [](ColumnInputs& col) {
         col.job = 0;
         col.jobLevel = 10;
       }},
      {"job level past the end of the table",
       [](ColumnInputs& col) {
         col.job = 12;
         col.jobLevel = 50;
       }},
      {"empty base level", [](ColumnInputs& col) { col.stats[0] = ""; }},
      {"base level 12abc", [](ColumnInputs& col) { col.stats[0] = "12abc"; }},
      {"base level beyond the doubles", [](ColumnInputs& col) { col.stats[0] = "1e999"; }},
      {"empty VIT", [](ColumnInputs& col) { col.stats[3] = ""; }},
      {"INT abc", [](ColumnInputs& col) { col.stats[4] = "abc"; }},
      {"STR extra bonus", [](ColumnInputs& col) { col.extraBonus[0] = "1d2"; }},
      {"VIT extra bonus", [](ColumnInputs& col) { col.extraBonus[2] = ""; }},
      {"INT extra bonus", [](ColumnInputs& col) { col.extraBonus[3] = "&H10"; }},
      {"no cavalry", [](ColumnInputs& col) { col.cavalry = -1; }},
      {"cavalry past the table", [](ColumnInputs& col) { col.cavalry = 8; }},
      {"no element", [](ColumnInputs& col) { col.element = -1; }},
      {"element past the table", [](ColumnInputs& col) { col.element = 10; }},
      {"weapon slot not a number", [](ColumnInputs& col) { col.weaponSlot = "片手剣"; }},
      {"weapon position past the slots", [](ColumnInputs& col) { col.weaponPos = 14; }},
  };
  for (const Case& c : cases) {
    ColumnInputs changed = in;
    c.change(changed);
    EXPECT_FALSE(ComputeColumn(changed).has_value()) << c.name;
  }
}

TEST_F(ColumnTest, LenientFieldsNeverEndThePass) {
  in.stats = {"50", "", "x", "50", "15", "&H10", "１２"};
  in.extraBonus = {"0", "", "0", "0", "abc", "-"};
  in.weaponPos = -1;  // no selection: nothing in hand
  in.mastery = -1;
  in.sureHit = in.weaponAtk = in.flatBonus = in.def = in.vitDef = "";
  in.weaponText = "";
  const ColumnOutputs out = Compute();
  EXPECT_EQ(out[Output::Flee].Text(), "50");
  EXPECT_EQ(out[Output::Hit].Text(), "50");
  EXPECT_EQ(out[Output::Crit].Text(), "1");
  EXPECT_EQ(out[Output::AttackSpeed].Text(), "200");
}

// Nothing typed can make the pass fail to finish or print anything but a number text or
// one of the texts for an infinity or NaN.
TEST_F(ColumnTest, HugeValuesGiveDefinedTexts) {
  const std::vector<std::string_view> values = {"1e6",    "1e9",   "1e15",   "-1e15",  "1e300",
                                                "-1e300", "1e999", "-1e999", "1e-320", "-0"};
  for (std::size_t field = 0; field < 7 + 6 + 5; ++field) {
    for (const std::string_view value : values) {
      ColumnInputs changed = in;
      if (field < 7) {
        changed.stats[field] = value;
      } else if (field < 13) {
        changed.extraBonus[field - 7] = value;
      } else {
        convert::NumberReads* target[] = {&changed.sureHit, &changed.weaponAtk, &changed.flatBonus,
                                          &changed.def, &changed.vitDef};
        *target[field - 13] = value;
      }
      for (const int mode : {0, 1}) {
        changed.check[kMagicMode] = mode;
        const std::optional<ColumnOutputs> out = ComputeColumn(changed);
        if (!out) continue;  // a strict read of 1e999 ends the pass
        const ColumnOutputs& o = *out;
        for (const convert::Figure& figure : o.figures) {
          const std::string text = figure.Text();
          EXPECT_TRUE(convert::IsNonFiniteText(text) || convert::StrictNumber(text))
              << "field " << field << " = " << value << ": " << text;
        }
      }
    }
  }
}

TEST_F(ColumnTest, ABaseLevelOf1e300) {
  in.stats[0] = "1e300";
  const ColumnOutputs out = Compute();
  EXPECT_EQ(out[Output::Hp].Text(), "Infinity");   // the growth sum overflows
  EXPECT_EQ(out[Output::Sp].Text(), "3.45E+300");  // 115 x 3e300 / 100
  EXPECT_EQ(out[Output::Flee].Text(), "1E+300");
  EXPECT_EQ(out[Output::HpRegen].Text(), "Infinity");
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::calc
