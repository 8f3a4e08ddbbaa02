// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The damage mode box relabels the target block: physical (DEF, VIT, per second) or magic
// (MDEF, subtraction, average).

#include "calc/checks.h"
#include "sheet/form1.h"
#include "sheet/handlers.h"
#include "sheet/recalc_column.h"

namespace varneth::sheet {

void Check32Click(Form1& form, int c) {
  const bool magic = form.Check[calc::kMagicMode][c]->Value() == 1;
  form.Label22[c]->SetCaption(magic ? "MDEF" : " DEF");
  form.Label23[c]->SetCaption(magic ? "減算" : " VIT");
  form.Label9[c]->SetCaption(magic ? "平均" : "秒間");
  RecalcColumn(form, c);
}

}  // namespace varneth::sheet
