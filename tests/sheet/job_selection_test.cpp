// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the job selection leaves behind that the window does not show: the weapon slot map
// that the attack speed reads back.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "sheet/form1.h"

namespace varneth::sheet {
namespace VARNETH_UNITY_ID {

class JobSelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    form = std::make_unique<Form1>(Edition::Full, dir.path().toStdString());
    form->Load();
  }
  QTemporaryDir dir;
  std::unique_ptr<Form1> form;
};

TEST_F(JobSelectionTest, AcolyteInColumnOneMapsItsThreeWeaponTypes) {
  form->Combo1[1]->SetListIndex(5);
  EXPECT_EQ(form->WeaponSlotMap[13], "65");
  EXPECT_EQ(form->WeaponSlotMap[14], "73");
  EXPECT_EQ(form->WeaponSlotMap[15], "74");
  EXPECT_EQ(form->WeaponSlotMap[0], "0") << "column 0 keeps its Novice entries";
}

TEST_F(JobSelectionTest, AShorterListLeavesTheStaleEntriesBehindIt) {
  form->Combo1[0]->SetListIndex(7);  // Knight: nine weapon types
  ASSERT_EQ(form->WeaponSlotMap[8], "99");
  form->Combo1[0]->SetListIndex(3);  // Archer: three
  EXPECT_EQ(form->WeaponSlotMap[0], "39");
  EXPECT_EQ(form->WeaponSlotMap[1], "40");
  EXPECT_EQ(form->WeaponSlotMap[2], "49");
  EXPECT_EQ(form->WeaponSlotMap[3], "94") << "never read: the list offers three types";
  EXPECT_EQ(form->Combo4[0]->Items().size(), 4u);
}

TEST_F(JobSelectionTest, AColumnWithoutAJobKeepsItsListsAndFigures) {
  form->Combo1[2]->SetListIndex(7);
  const std::string hp = form->Text3[4]->Text();
  const std::size_t levels = form->Combo2[2]->Items().size();
  form->Combo1[2]->SetListIndex(-1);
  EXPECT_EQ(form->Combo2[2]->Items().size(), levels);
  EXPECT_EQ(form->Combo4[2]->Items().size(), 10u);
  form->Text1[17]->SetText("77");  // an input change: no job, no pass
  EXPECT_EQ(form->Text3[4]->Text(), hp);
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::sheet
