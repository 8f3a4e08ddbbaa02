#include "tests/soak/control_state.h"

#include <vector>

#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/file_lists.h"
#include "toolkit/option_button.h"
#include "toolkit/simple_controls.h"
#include "toolkit/text_box.h"

namespace varneth::soak {

namespace {

constexpr int kColumnWidth = 3000;  // twips
constexpr int kColumnsTop = 480;    // the top bar lies above
constexpr int kPanelLeft = 9000;    // the workspace panel lies right of it

// A list's entries, each ended by a separator no entry holds.
std::string Joined(const std::vector<std::string>& entries) {
  std::string text;
  for (const std::string& entry : entries) (text += entry) += '\x1f';
  return text;
}

}  // namespace

int ColumnOf(const toolkit::Control& control) {
  using toolkit::Kind;
  if (control.GetKind() == Kind::Frame || control.GetKind() == Kind::Line) return kNoColumn;
  int left = control.rect.left;
  int top = control.rect.top;
  if (control.parent != nullptr) {
    left += control.parent->rect.left;
    top += control.parent->rect.top;
  }
  if (top < kColumnsTop || left >= kPanelLeft) return kNoColumn;
  return left / kColumnWidth;
}

std::string StateOf(const toolkit::Control& control) {
  using toolkit::Kind;
  switch (control.GetKind()) {
    case Kind::TextBox: return static_cast<const toolkit::TextBox&>(control).Text();
    case Kind::Label: return static_cast<const toolkit::Label&>(control).Caption();
    case Kind::CommandButton: return static_cast<const toolkit::CommandButton&>(control).Caption();
    case Kind::CheckBox: {
      const auto& box = static_cast<const toolkit::CheckBox&>(control);
      return std::to_string(box.Value()) + ' ' + box.Caption();
    }
    case Kind::OptionButton: {
      const auto& option = static_cast<const toolkit::OptionButton&>(control);
      return (option.Value() ? "1 " : "0 ") + option.Caption();
    }
    case Kind::ComboBox: {
      const auto& list = static_cast<const toolkit::ComboBox&>(control);
      return std::to_string(list.ListIndex()) + ' ' + Joined(list.Items());
    }
    case Kind::FileList: {
      const auto& list = static_cast<const toolkit::FileList&>(control);
      return list.Folder() + ' ' + std::to_string(list.ListIndex()) + ' ' + Joined(list.Items());
    }
    case Kind::DirList: {
      const auto& list = static_cast<const toolkit::DirList&>(control);
      return list.Path() + ' ' + Joined(list.Entries());
    }
    case Kind::DriveList: {
      const auto& list = static_cast<const toolkit::DriveList&>(control);
      return std::to_string(list.ListIndex()) + ' ' + list.Drive();
    }
    case Kind::Frame:
    case Kind::Line: break;
  }
  return {};
}

}  // namespace varneth::soak
