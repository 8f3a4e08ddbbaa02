// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator from the keyboard: each key does exactly what the click of its button does,
// so two windows, one clicked and one typed, end in the same display and the same memo log.

#include "sheet/calculator_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QTemporaryDir>

#include "sheet/form1.h"

namespace varneth::sheet {
namespace VARNETH_UNITY_ID {

struct Window {
  Window() : form(Edition::Full, folder.path().toStdString()) {
    form.Load();
    form.CalcCheck1->UserClick();  // the log shows every key in the memo
  }
  QTemporaryDir folder;
  Form1 form;
};

// The key that stands for a button: its caption, but Escape for "CA" and Delete for "C".
std::string KeyOf(const toolkit::CommandButton& button) {
  if (button.Caption() == "CA") return "Escape";
  if (button.Caption() == "C") return "Delete";
  return button.Caption();
}

TEST(CalculatorKeys, EachKeyIsTheClickOfItsButton) {
  // Every key of the calculator after "12+3", once clicked and once typed.
  const Window probe;
  for (auto array : {&Form1::CalcC1, &Form1::CalcC2, &Form1::CalcC3}) {
    for (std::size_t k = 0; k < (probe.form.*array).size(); ++k) {
      Window clicked;
      Window typed;
      for (const char* key : {"1", "2", "+", "3"}) {
        ASSERT_TRUE(CalcKeyPress(clicked.form, key));
        ASSERT_TRUE(CalcKeyPress(typed.form, key));
      }
      toolkit::CommandButton& button = *(clicked.form.*array)[k];
      button.UserClick();
      // The display takes the key as the focused control would pass it on.
      EXPECT_TRUE(typed.form.CalcText1->UserKey(KeyOf(button))) << button.Caption();
      EXPECT_EQ(typed.form.CalcText1->Text(), clicked.form.CalcText1->Text()) << button.Caption();
      EXPECT_EQ(typed.form.Text13->Text(), clicked.form.Text13->Text()) << button.Caption();
    }
  }
}

TEST(CalculatorKeys, EnterIsEqualsAndOtherKeysAreLeft) {
  Window window;
  Form1& f = window.form;
  for (const char* key : {"4", "*", "2"}) EXPECT_TRUE(f.CalcC1[7]->UserKey(key)) << key;
  EXPECT_TRUE(f.CalcCheck1->UserKey("Enter"));
  EXPECT_EQ(f.CalcText1->Text(), "8");
  EXPECT_EQ(f.Text13->Text(), "4 * 2 = 8\r\n");
  for (const char* key : {"a", " ", "Tab", "", "12", "Backspace"}) {
    EXPECT_FALSE(f.CalcText1->UserKey(key)) << key;
  }
  EXPECT_EQ(f.CalcText1->Text(), "8") << "a key the calculator does not take changes nothing";
  EXPECT_FALSE(f.Text1[1]->UserKey("1")) << "only the calculator takes keys";
  EXPECT_TRUE(f.CalcText1->locked) << "the display takes no typing";
}

TEST(CalculatorKeys, TheCompactEditionTakesNoKeys) {
  QTemporaryDir folder;
  Form1 compact(Edition::Compact, folder.path().toStdString());
  compact.Load();
  for (const toolkit::Control* control : compact.Controls().All()) {
    EXPECT_FALSE(control->onKey) << control->Name() << " takes keys without a calculator";
  }
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::sheet
