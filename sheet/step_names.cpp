// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/step_names.h"

#include "sheet/accessible_names.h"
#include "sheet/form1.h"

namespace varneth::sheet {

namespace {

// A control's name without the explanation a screen reader hears after it: "Load".
std::string ShortName(const Form1& form, const toolkit::Control& control) {
  // The cut falls at the first " (", so "Load (x)" gives "Load"; a name without one is kept whole,
  // because substr accepts npos as its length.
  const std::string name = AccessibleName(form.Controls(), control);
  return name.substr(0, name.find(" ("));
}

}  // namespace

std::string StepName(const Form1& form, const toolkit::Control& control) {
  const std::string name = ShortName(form, control);
  switch (control.GetKind()) {
    case toolkit::Kind::TextBox: return name + " の入力";
    case toolkit::Kind::ComboBox:
      return name + " → " + static_cast<const toolkit::ComboBox&>(control).Text();
    default: return name;
  }
}

// The column counts from 0 and is shown from 1: 2 gives "列 3 へコピー".
std::string CopyStepName(int toColumn) {
  return "列 " + std::to_string(toColumn + 1) + " へコピー";
}

void RecordStep(Form1& form, const toolkit::Control& control, const void* run) {
  // Save is told by its address, so the control must be the form's own object, not a copy.
  if (&control == form.Command3[0]) {
    form.history.JoinLast();  // Save
  } else {
    form.history.Record(StepName(form, control), run);
  }
}

void RecordAction(Form1& form, const UserAction& action) {
  // An action whose control is not found records nothing; what it changed is picked up by the next
  // step recorded or joined.
  if (const toolkit::Control* control = form.Controls().Find(action.name, action.index)) {
    RecordStep(form, *control);
  }
}

}  // namespace varneth::sheet
