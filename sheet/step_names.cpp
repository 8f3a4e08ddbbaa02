#include "sheet/step_names.h"

#include "sheet/accessible_names.h"
#include "sheet/form1.h"
#include "toolkit/shown_text.h"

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

std::string StepName(const Form1& form, const UserAction& action) {
  const toolkit::Control* control = form.Controls().Find(action.name, action.index);
  if (control == nullptr) return action.name;
  const std::string name = ShortName(form, *control);
  switch (action.verb) {
    case UserAction::Verb::Click: return name;
    case UserAction::Verb::Type: return name + " の入力";
    case UserAction::Verb::Pick: {
      const std::vector<std::string>* entries = toolkit::EntriesOf(*control);
      const auto at = static_cast<std::size_t>(action.position);
      if (entries == nullptr || action.position < 0 || at >= entries->size()) return name;
      return name + " → " + (*entries)[at];
    }
  }
  return name;
}

std::string CopyStepName(int toColumn) {
  return "列 " + std::to_string(toColumn + 1) + " へコピー";
}

void RecordAction(Form1& form, const UserAction& action, std::string name) {
  if (IsSave(action)) {
    form.history.JoinLast();
  } else {
    form.history.Record(std::move(name));
  }
}

}  // namespace varneth::sheet
