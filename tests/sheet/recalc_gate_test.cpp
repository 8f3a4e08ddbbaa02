// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// RecalcEnabled holds every pass; the pass of one column touches no other column.

#include <gtest/gtest.h>

#include <map>

#include <QTemporaryDir>

#include "sheet/form1.h"
#include "sheet/recalc_column.h"
#include "tests/support/state_text.h"
#include "toolkit/text_box.h"

namespace varneth::sheet {
namespace VARNETH_UNITY_ID {

// The text boxes of one column, by name and index.
std::map<std::string, std::string> ColumnTexts(Form1& form, int column) {
  std::map<std::string, std::string> texts;
  for (toolkit::Control* c : form.Controls().All()) {
    if (c->GetKind() != toolkit::Kind::TextBox) continue;
    const std::string& name = c->Name();
    // Boxes of one name are numbered column after column, so dividing the index by the boxes per
    // column gives the column: Text1(8) is 8 / 7 = 1, the second column.
    const int perColumn = name == "Text1" ? 7 : (name == "Text3" || name == "Text7") ? 2 : 1;
    // These are left out by name, as their index says nothing about a column.
    const bool single =
        name == "Text6" || name == "Text12" || name == "Text13" || name == "CalcText1";
    if (!single && c->Index() / perColumn == column) {
      texts[testing::NameOf(*c)] = static_cast<toolkit::TextBox*>(c)->Text();
    }
  }
  return texts;
}

TEST(RecalcGate, NothingIsWrittenWhileRecalculationIsHeld) {
  QTemporaryDir dir;
  Form1 form(Edition::Compact, dir.path().toStdString());
  form.Load();
  // Held before the two edits, since a change to an input can start a pass by itself.
  form.RecalcEnabled = false;
  form.Check[4][0]->SetValue(1);
  form.Text11[0]->SetText("300");
  EXPECT_EQ(form.Text5[0]->Text(), "2");
  EXPECT_EQ(form.Label2[0]->Caption(), "0");
  form.RecalcEnabled = true;
  // The edits made during the hold are still in the controls, so this pass takes Text5 from "2" to
  // "12".
  sheet::RecalcColumn(form, 0);
  EXPECT_EQ(form.Text5[0]->Text(), "12");
}

TEST(RecalcGate, APassOfOneColumnLeavesTheOthersAlone) {
  QTemporaryDir dir;
  Form1 form(Edition::Full, dir.path().toStdString());
  form.Load();
  // The typed text is a marker: a pass that wrote this column's Text8 would replace it with a
  // figure.
  form.Text8[0]->SetText("typed");  // outputs are not locked
  form.Text8[2]->SetText("typed");
  // Taken after the typing, so that the markers are part of what is compared.
  const auto column0 = ColumnTexts(form, 0);
  const auto column2 = ColumnTexts(form, 2);
  const auto column1 = ColumnTexts(form, 1);
  form.Check[4][1]->SetValue(1);
  EXPECT_EQ(ColumnTexts(form, 0), column0);
  EXPECT_EQ(ColumnTexts(form, 2), column2);
  // Without this the two checks above would also hold if no pass had run.
  EXPECT_NE(ColumnTexts(form, 1), column1);
  EXPECT_EQ(form.Text8[0]->Text(), "typed");
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::sheet
