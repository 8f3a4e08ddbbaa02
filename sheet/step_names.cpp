#include "sheet/step_names.h"

#include "sheet/accessible_names.h"
#include "sheet/form1.h"

namespace varneth::sheet {

namespace {

// A control's name without the explanation a screen reader hears after it: "Load".
std::string ShortName(const Form1& form, const toolkit::Control& control) {
  const std::string name = AccessibleName(form.Controls(), control);
  return name.substr(0, name.find(" ("));
}

bool IsSave(const UserAction& action) {
  return action.verb == UserAction::Verb::Click && action.name == "Command3" && action.index == 0;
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

std::string CopyStepName(int toColumn) {
  return "列 " + std::to_string(toColumn + 1) + " へコピー";
}

void RecordAction(Form1& form, const UserAction& action) {
  const toolkit::Control* control = form.Controls().Find(action.name, action.index);
  if (IsSave(action)) {
    form.history.JoinLast();
  } else if (control != nullptr) {
    form.history.Record(StepName(form, *control));
  }
}

}  // namespace varneth::sheet
