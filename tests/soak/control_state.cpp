// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/soak/control_state.h"

#include <vector>

#include "toolkit/file_lists.h"
#include "toolkit/shown_text.h"
#include "toolkit/simple_controls.h"

namespace varneth::soak {

namespace {

constexpr int kColumnWidth = 3000;  // twips
constexpr int kColumnsTop = 480;    // the top bar lies above
constexpr int kPanelLeft = 9000;    // the workspace panel lies right of it

// A list's entries, each ended by a separator no entry holds.
std::string Joined(const std::vector<std::string_view>& entries) {
  std::string text;
  for (const std::string_view entry : entries) (text += entry) += '\x1f';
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
  std::string state = toolkit::ShownText(control);
  // A box's value stands first; its caption after it.
  if (control.GetKind() == Kind::CheckBox || control.GetKind() == Kind::OptionButton) {
    state += ' ' + toolkit::CaptionOf(control);
  }
  if (control.GetKind() == Kind::FileList) {
    state += ' ' + static_cast<const toolkit::FileList&>(control).Folder();
  }
  if (const auto entries = toolkit::EntriesOf(control)) {
    state += ' ' + Joined(*entries);
  }
  return state;
}

}  // namespace varneth::soak
