// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The names a screen reader speaks: every control of both editions has one, no two share one,
// and they say what the control is, in which column, with the captions the window shows now.

#include "sheet/accessible_names.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include <QTemporaryDir>

#include "sheet/form1.h"
#include "tests/support/printers.h"
#include "tests/support/state_text.h"

namespace varneth::sheet::testing {
namespace VARNETH_UNITY_ID {

using ::testing::IsEmpty;
using varneth::testing::NameOf;

// The parameter is the edition, so each TEST_P below runs once with the full window and once with
// the compact one.
class AccessibleNamesTest : public ::testing::TestWithParam<Edition> {
 protected:
  void SetUp() override {
    // Form1 is given this folder's path, so nothing can go on without it.
    ASSERT_TRUE(folder_.isValid());
    form_ = std::make_unique<Form1>(GetParam(), folder_.path().toStdString());
    form_->Load();
  }
  // Inside the class this hides the NameOf that the using declaration brings in, which is why the
  // tests call that one by its full name. A control that is not found gives a text such as "(no
  // Text1(99))", so a wrong table row fails with its reason instead of going through a null
  // pointer.
  std::string NameOf(const std::string& array, int index) const {
    const toolkit::Control* control = form_->Controls().Find(array, index);
    if (control == nullptr) return "(no " + array + "(" + std::to_string(index) + "))";
    return AccessibleName(form_->Controls(), *control);
  }

  // Declared before the form so that it is destroyed after it, and the folder outlives the window
  // that was given its path.
  QTemporaryDir folder_;
  std::unique_ptr<Form1> form_;
};

TEST_P(AccessibleNamesTest, EveryControlHasANameOfItsOwn) {
  // Groups the controls by spoken name; a name with more than one holder is one that a listener
  // could not tell apart.
  std::map<std::string, std::vector<std::string>> holders;
  std::vector<std::string> unnamed;
  for (const toolkit::Control* control : form_->Controls().All()) {
    const std::string name = AccessibleName(form_->Controls(), *control);
    if (name.empty()) unnamed.push_back(varneth::testing::NameOf(*control));
    holders[name].push_back(varneth::testing::NameOf(*control));
  }
  std::vector<std::string> shared;
  for (const auto& [name, controls] : holders) {
    // Controls without a name all gather under the empty key and are reported as unnamed, so they
    // are left out here. Two holders are enough to show a clash, even where there are more.
    if (!name.empty() && controls.size() > 1)
      shared.push_back(name + ": " + controls[0] + ", " + controls[1]);
  }
  EXPECT_THAT(unnamed, IsEmpty());
  EXPECT_THAT(shared, IsEmpty());
}

TEST_P(AccessibleNamesTest, NamesSayWhatAndWhichColumn) {
  struct Case {
    const char* array;
    int index;
    const char* name;
  };
  // The rows check how an index falls into column and slot. Text1 has 7 fields to a column, so 20
  // is 2 * 7 + 6: column 3, LUK. Command1 has two buttons for each of those fields, 14 to a
  // column, so 13 is 6 * 2 + 1: column 1, LUK down. Command2 leaves out LV and has 12 to a column,
  // so 12 is already column 2, STR up.
  const std::vector<Case> cases = {
      {"Text1", 1, "列1 STR"},
      {"Text1", 14, "列3 LV"},
      {"Text1", 20, "列3 LUK"},
      {"Text3", 2, "列2 HP"},
      {"Text3", 5, "列3 SP"},
      {"Text15", 2, "列3 攻撃速度"},
      {"Text16", 0, "列1 HP /t"},
      {"Text7", 3, "列2 MATK 上限"},
      {"Text2", 1, "列2 余り"},
      {"Text19", 0, "列1 武器 +"},
      {"Command1", 2, "列1 STR を 1 上げる"},
      {"Command1", 13, "列1 LUK を 1 下げる"},
      {"Command1", 14, "列2 LV を 1 上げる"},
      {"Command2", 12, "列2 STR の追加ボーナスを 1 上げる"},
      {"Command2", 11, "列1 LUK の追加ボーナスを 1 下げる"},
      {"Label2", 7, "列2 AGI ジョブボーナス 0"},
      {"Label6", 14, "列3 VIT 追加ボーナス 0"},
      {"Check4", 0, "列1 ブレス10"},
      {"Check22", 1, "列2 +9% 追加 2"},
      {"Check15", 2, "列3 ﾋﾟｱﾚｽ 追加"},
      {"Option1", 3, "列2 Lv固定"},
      {"Option2", 7, "列2 20%"},
      {"Frame2", 2, "列3 増速P"},
      // Label12 trades its two indexes after column 0; the lists keep their hands.
      {"Combo4", 1, "列2 右"},
      {"Combo8", 2, "列3 左 数値"},
      {"Label12", 2, "列2 左 見出し"},
      {"Combo9", 0, "列1 属性"},
      {"Label1", 9, "列2 LV 見出し"},
      {"Label17", 0, "列1 Cri の %"},
      {"Label27", 0, "列1 Cri 行の見出し"},
      {"Title", 1, ".ary (窓の大きさを切り替える)"},
      {"Command3", 0, "Save (キャラクターファイルに保存する)"},
      {"Line1", 1, "区切り線 2"},
  };
  for (const Case& c : cases) EXPECT_EQ(NameOf(c.array, c.index), c.name) << c.array << c.index;
}

TEST_P(AccessibleNamesTest, LabelsAreNamedByTheCaptionsTheyShowNow) {
  // The click is in column 2 alone. Its labels must follow, while column 1 still says DEF.
  form_->Check[32][1]->UserClick();
  EXPECT_EQ(NameOf("Label22", 1), "列2 対象 MDEF 見出し");
  EXPECT_EQ(NameOf("Label9", 1), "列2 ダメージ 平均 見出し");
  EXPECT_EQ(NameOf("Label22", 0), "列1 対象 DEF 見出し");
  // The field keeps DEF in its name even though the label of its column now says MDEF.
  EXPECT_EQ(NameOf("Text20", 1), "列2 対象 DEF");
}

// Since both editions run the same table, a row may name only controls that both windows have.
INSTANTIATE_TEST_SUITE_P(BothEditions, AccessibleNamesTest,
                         ::testing::Values(Edition::Full, Edition::Compact), EditionTestName);

// Not a TEST_P, because the compact edition has no calculator; the form is made here with the full
// edition.
TEST(AccessibleNamesOfThePanel, NameTheMemoAndTheCalculator) {
  QTemporaryDir folder;
  Form1 form(Edition::Full, folder.path().toStdString());
  form.Load();
  EXPECT_EQ(AccessibleName(form.Controls(), *form.Command5[3]), "にょ (メモに「にょ」を入れる)");
  EXPECT_EQ(AccessibleName(form.Controls(), *form.CalcC2[0]), "電卓 =");
  EXPECT_EQ(AccessibleName(form.Controls(), *form.CalcCheck1), "モニタする");
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::sheet::testing
