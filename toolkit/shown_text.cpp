// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/shown_text.h"

#include "convert/convert.h"
#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/file_lists.h"
#include "toolkit/option_button.h"
#include "toolkit/shown_name.h"
#include "toolkit/simple_controls.h"
#include "toolkit/text_box.h"

namespace varneth::toolkit {

namespace {

// Reads a control through its base type: each function switches on the control's kind and lets As
// cast to the class that the case names. As checks nothing at run time, so a case paired with the
// wrong class is undefined behaviour. ShownText hands labels and buttons on to CaptionOf.
template <class T>
const T& As(const Control& control) {
  return static_cast<const T&>(control);
}

}  // namespace

std::string ShownText(const Control& control) {
  switch (control.GetKind()) {
    case Kind::TextBox: return As<TextBox>(control).Text();
    case Kind::Label:
    case Kind::CommandButton: return CaptionOf(control);
    case Kind::ComboBox: {
      const auto& box = As<ComboBox>(control);
      // Position 2 with the text Sword reads as "2:Sword".
      return convert::NumberToText(box.ListIndex()) + ":" + box.Text();
    }
    case Kind::DriveList: {
      const auto& box = As<DriveList>(control);
      return convert::NumberToText(box.ListIndex()) + ":" + box.Drive();
    }
    case Kind::CheckBox: return convert::NumberToText(As<CheckBox>(control).Value());
    case Kind::OptionButton: return As<OptionButton>(control).Value() ? "1" : "0";
    case Kind::FileList: return ShownName(As<FileList>(control).FileName());
    case Kind::DirList: return ShownName(As<DirList>(control).Path());
    // Without a default label, a compiler that warns about unhandled enumerators can point at a
    // kind added later.
    case Kind::Frame:
    case Kind::Line: break;
  }
  return {};
}

std::string CaptionOf(const Control& control) {
  switch (control.GetKind()) {
    case Kind::Label: return As<Label>(control).Caption();
    case Kind::CommandButton: return As<CommandButton>(control).Caption();
    case Kind::CheckBox: return As<CheckBox>(control).Caption();
    case Kind::OptionButton: return As<OptionButton>(control).Caption();
    case Kind::Frame: return As<Frame>(control).caption;
    // An empty result can therefore mean an empty caption or a kind that is not listed here.
    default: return {};
  }
}

namespace {

// Copies no characters: the views are good only while the list's strings live unchanged.
template <class Names>
std::vector<std::string_view> Views(const Names& names) {
  std::vector<std::string_view> views(names.size());
  for (std::size_t i = 0; i < views.size(); ++i) views[i] = names[i];
  return views;
}

}  // namespace

std::optional<std::vector<std::string_view>> EntriesOf(const Control& control) {
  switch (control.GetKind()) {
    case Kind::ComboBox: return Views(As<ComboBox>(control).Items());
    case Kind::DriveList: return Views(As<DriveList>(control).Items());
    case Kind::FileList: return Views(As<FileList>(control).Items());
    case Kind::DirList: return Views(As<DirList>(control).Entries());
    // Differs from a list without entries, which gives an empty vector.
    default: return std::nullopt;
  }
}

}  // namespace varneth::toolkit
