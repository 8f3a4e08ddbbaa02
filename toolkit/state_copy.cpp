// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/state_copy.h"

#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/file_lists.h"
#include "toolkit/option_button.h"
#include "toolkit/simple_controls.h"
#include "toolkit/text_box.h"

namespace varneth::toolkit {

namespace {

// Assigns and reports whether anything changed, so that an agreeing control stays untold.
template <class T>
bool Assign(T& to, const T& from) {
  if (to == from) return false;
  to = from;
  return true;
}

}  // namespace

// Compares and copies in two ways: Same and Copy work between two live controls, while Keep, Holds
// and GiveBack go through a KeptState, which stores less. Most fields are written directly, not
// through setters such as TextBox::SetText, so the upkeep that goes with a new value (numbers_,
// lastEdit_, ItemsChanged, Changed) has to be done here.
struct StateCopy {
  static bool Same(const Control& a, const Control& b) {
    // The kinds must agree before the switch, since b is cast by a's kind.
    if (a.GetKind() != b.GetKind() || a.Flagged() != b.Flagged()) return false;
    switch (a.GetKind()) {
      case Kind::TextBox: {
        const auto& x = static_cast<const TextBox&>(a);
        const auto& y = static_cast<const TextBox&>(b);
        // The selection counts here but not in Holds: after a mere caret move Same is false while
        // Holds stays true.
        return x.text_ == y.text_ && x.selStart_ == y.selStart_ && x.selLength_ == y.selLength_;
      }
      case Kind::Label:
        return static_cast<const Label&>(a).Caption() == static_cast<const Label&>(b).Caption();
      case Kind::CommandButton:
        return static_cast<const CommandButton&>(a).Caption() ==
               static_cast<const CommandButton&>(b).Caption();
      case Kind::ComboBox: {
        const auto& x = static_cast<const ComboBox&>(a);
        const auto& y = static_cast<const ComboBox&>(b);
        return x.listIndex_ == y.listIndex_ && x.text_ == y.text_ && x.items_ == y.items_;
      }
      case Kind::CheckBox: {
        const auto& x = static_cast<const CheckBox&>(a);
        const auto& y = static_cast<const CheckBox&>(b);
        return x.value_ == y.value_ && x.Caption() == y.Caption();
      }
      case Kind::OptionButton: {
        const auto& x = static_cast<const OptionButton&>(a);
        const auto& y = static_cast<const OptionButton&>(b);
        return x.value_ == y.value_ && x.Caption() == y.Caption();
      }
      case Kind::FileList: {
        const auto& x = static_cast<const FileList&>(a);
        const auto& y = static_cast<const FileList&>(b);
        // The index is compared first and the entries last, so lists that differ early skip the
        // long comparison.
        return x.listIndex_ == y.listIndex_ && x.folder_ == y.folder_ && x.pattern_ == y.pattern_ &&
               x.items_ == y.items_;
      }
      case Kind::DirList: {
        const auto& x = static_cast<const DirList&>(a);
        const auto& y = static_cast<const DirList&>(b);
        return x.path_ == y.path_ && x.entries_ == y.entries_;
      }
      case Kind::DriveList: {
        const auto& x = static_cast<const DriveList&>(a);
        const auto& y = static_cast<const DriveList&>(b);
        return x.listIndex_ == y.listIndex_ && x.drive_ == y.drive_ && x.items_ == y.items_;
      }
      case Kind::Frame:
      case Kind::Line: break;
    }
    // Only frames and lines get here: with equal kind and flag they count as the same, whatever
    // their caption, border or end points.
    return true;
  }

  // Each kind's fields; the observer is told once when any changed.
  static void Copy(const Control& from, Control& to) {
    // The casts of the target rest on CopyState having checked that both kinds agree. The flag is
    // not copied here; CopyState does that afterwards.
    switch (from.GetKind()) {
      case Kind::TextBox: {
        const auto& x = static_cast<const TextBox&>(from);
        auto& y = static_cast<TextBox&>(to);
        // Taken before Assign overwrites the text, because lastEdit_ needs the old length.
        const std::size_t oldSize = y.text_.size();
        const bool newText = Assign(y.text_, x.text_);
        if (newText) {
          y.numbers_.reset();
          // Describes the change as a replacement of the whole text: going from 5 bytes to 3 gives
          // {0, 5, 3, serial + 1}.
          y.lastEdit_ = {0, oldSize, y.text_.size(), y.lastEdit_.serial + 1};
        }
        // The single | is deliberate here and in the other cases: || would stop at the first true
        // Assign and leave the remaining fields uncopied.
        Tell(y, newText | Assign(y.selStart_, x.selStart_) | Assign(y.selLength_, x.selLength_));
        return;
      }
      case Kind::Label: {
        auto& y = static_cast<Label&>(to);
        y.SetCaption(static_cast<const Label&>(from).Caption());  // tells the observer itself
        return;
      }
      case Kind::CommandButton: {
        auto& y = static_cast<CommandButton&>(to);
        y.SetCaption(static_cast<const CommandButton&>(from).Caption());
        return;
      }
      case Kind::ComboBox: {
        const auto& x = static_cast<const ComboBox&>(from);
        auto& y = static_cast<ComboBox&>(to);
        Tell(y, Assign(y.items_, x.items_) | Assign(y.listIndex_, x.listIndex_) |
                    Assign(y.text_, x.text_));
        return;
      }
      case Kind::CheckBox: {
        const auto& x = static_cast<const CheckBox&>(from);
        auto& y = static_cast<CheckBox&>(to);
        y.SetCaption(x.Caption());
        Tell(y, Assign(y.value_, x.value_));
        return;
      }
      case Kind::OptionButton: {
        const auto& x = static_cast<const OptionButton&>(from);
        auto& y = static_cast<OptionButton&>(to);
        y.SetCaption(x.Caption());
        Tell(y, Assign(y.value_, x.value_));
        return;
      }
      case Kind::FileList: {
        const auto& x = static_cast<const FileList&>(from);
        auto& y = static_cast<FileList&>(to);
        const bool newItems = Assign(y.items_, x.items_);
        // Runs once items_ holds the new entries and before Tell, so that the observer is told
        // only after it. newItems then joins the other results, so new entries alone are enough to
        // tell.
        if (newItems) y.ItemsChanged(0);
        Tell(y, Assign(y.folder_, x.folder_) | Assign(y.pattern_, x.pattern_) | newItems |
                    Assign(y.listIndex_, x.listIndex_));
        return;
      }
      case Kind::DirList: {
        const auto& x = static_cast<const DirList&>(from);
        auto& y = static_cast<DirList&>(to);
        Tell(y, Assign(y.path_, x.path_) | Assign(y.entries_, x.entries_));
        return;
      }
      case Kind::DriveList: {
        const auto& x = static_cast<const DriveList&>(from);
        auto& y = static_cast<DriveList&>(to);
        Tell(y, Assign(y.items_, x.items_) | Assign(y.listIndex_, x.listIndex_) |
                    Assign(y.drive_, x.drive_));
        return;
      }
      // Caption, border and end points stay as the target has them.
      case Kind::Frame:
      case Kind::Line: break;
    }
  }

  // The Assign calls stand in the argument, so they have all run before Changed is called and the
  // observer never sees half of them.
  template <class T>
  static void Tell(const T& control, bool changed) {
    if (changed) control.Changed();
  }

  // Stores only what GiveBack can restore; a text box's selection is left out.
  static KeptState Keep(const Control& control, const KeptState& like) {
    KeptState kept{control.GetKind(), control.Flagged(), 0, {}, {}, {}};
    switch (control.GetKind()) {
      case Kind::TextBox: kept.text = static_cast<const TextBox&>(control).text_; break;
      case Kind::Label: kept.text = static_cast<const Label&>(control).Caption(); break;
      case Kind::CommandButton:
        kept.text = static_cast<const CommandButton&>(control).Caption();
        break;
      case Kind::ComboBox: {
        const auto& x = static_cast<const ComboBox&>(control);
        kept.value = x.listIndex_;
        kept.text = x.text_;
        // Shares the vector of the earlier state when the entries are equal, so a row of states of
        // an unchanged list holds one copy. The vector is const, so no holder can alter it for
        // another. Either way items is not null for a combo box, which Holds and GiveBack rely on.
        kept.items = like.items != nullptr && *like.items == x.items_
                         ? like.items
                         : std::make_shared<const std::vector<std::string>>(x.items_);
        break;
      }
      case Kind::CheckBox: {
        const auto& x = static_cast<const CheckBox&>(control);
        kept.value = x.value_;
        kept.caption = x.Caption();
        break;
      }
      case Kind::OptionButton: {
        const auto& x = static_cast<const OptionButton&>(control);
        kept.value = x.value_ ? 1 : 0;
        kept.caption = x.Caption();
        break;
      }
      // File, folder and drive lists, frames and lines keep just their kind and flag.
      default: break;
    }
    return kept;
  }

  static bool Holds(const KeptState& kept, const Control& control) {
    // The kind test also guards the dereference of kept.items below, which Keep leaves null for
    // kinds other than a combo box.
    if (kept.kind != control.GetKind() || kept.flagged != control.Flagged()) return false;
    switch (control.GetKind()) {
      case Kind::TextBox: return kept.text == static_cast<const TextBox&>(control).text_;
      case Kind::Label: return kept.text == static_cast<const Label&>(control).Caption();
      case Kind::CommandButton:
        return kept.text == static_cast<const CommandButton&>(control).Caption();
      case Kind::ComboBox: {
        const auto& x = static_cast<const ComboBox&>(control);
        return kept.value == x.listIndex_ && kept.text == x.text_ && *kept.items == x.items_;
      }
      case Kind::CheckBox: {
        const auto& x = static_cast<const CheckBox&>(control);
        return kept.value == x.value_ && kept.caption == x.Caption();
      }
      case Kind::OptionButton: {
        const auto& x = static_cast<const OptionButton&>(control);
        return kept.value == (x.value_ ? 1 : 0) && kept.caption == x.Caption();
      }
      // Keep stored no fields for these kinds, so a folder list still holds after its path
      // changed.
      default: return true;
    }
  }

  static void GiveBack(const KeptState& kept, Control& control) {
    switch (control.GetKind()) {
      case Kind::TextBox: {
        auto& y = static_cast<TextBox&>(control);
        // An equal text leaves the caret and selection alone and tells nobody, but the flag is
        // still restored after the switch.
        if (y.text_ == kept.text) break;
        // Must come before the assignment to text_, while its size is still the old one: "abcde"
        // going back to "xy" records {0, 5, 2, serial + 1}.
        y.lastEdit_ = {0, y.text_.size(), kept.text.size(), y.lastEdit_.serial + 1};
        y.text_ = kept.text;
        y.numbers_.reset();
        // No caret was kept and the old one could lie past the end of a shorter text, so it goes
        // to the end with nothing selected.
        y.selStart_ = y.text_.size();
        y.selLength_ = 0;
        y.Changed();
        break;
      }
      case Kind::Label: static_cast<Label&>(control).SetCaption(kept.text); break;
      case Kind::CommandButton: static_cast<CommandButton&>(control).SetCaption(kept.text); break;
      case Kind::ComboBox: {
        auto& y = static_cast<ComboBox&>(control);
        Tell(y, Assign(y.items_, *kept.items) | Assign(y.listIndex_, kept.value) |
                    Assign(y.text_, kept.text));
        break;
      }
      case Kind::CheckBox: {
        auto& y = static_cast<CheckBox&>(control);
        y.SetCaption(kept.caption);
        Tell(y, Assign(y.value_, kept.value));
        break;
      }
      case Kind::OptionButton: {
        auto& y = static_cast<OptionButton&>(control);
        y.SetCaption(kept.caption);
        // Assign takes both sides as one type, so the kept 0 or 1 is turned back into a bool
        // first.
        Tell(y, Assign(y.value_, kept.value != 0));
        break;
      }
      default: break;
    }
    // Outside the switch, so that kinds without kept fields get their flag back too.
    control.SetFlagged(kept.flagged);
  }

  // Compares pointers, so giving the focus to the control that already has it tells nobody.
  static void Focus(Window& to, Control* focus) {
    if (to.focus_ == focus) return;
    to.focus_ = focus;
    to.Changed();
  }
};

bool SameState(const Control& a, const Control& b) { return StateCopy::Same(a, b); }

void CopyState(const Control& from, Control& to) {
  // Controls of different kinds are left untouched, flag included; the casts in Copy depend on
  // this test.
  if (from.GetKind() != to.GetKind()) return;
  StateCopy::Copy(from, to);
  to.SetFlagged(from.Flagged());
}

KeptState Keep(const Control& control, const KeptState& like) {
  return StateCopy::Keep(control, like);
}

bool Holds(const KeptState& kept, const Control& control) {
  return StateCopy::Holds(kept, control);
}

void GiveBack(const KeptState& kept, Control& control) {
  // A state kept from another kind is ignored without a report.
  if (kept.kind == control.GetKind()) StateCopy::GiveBack(kept, control);
}

// Copies the window's own caption, size and focus, not its controls. The caller passes the control
// to focus, as the source's focus is not read; it is set last, after caption and size.
void CopyWindowState(const Window& from, Window& to, Control* focus) {
  to.SetCaption(from.Caption());
  if (to.OuterHeight() != from.OuterHeight()) to.SetOuterHeight(from.OuterHeight());
  if (to.OuterWidth() != from.OuterWidth()) to.SetOuterWidth(from.OuterWidth());
  StateCopy::Focus(to, focus);
}

}  // namespace varneth::toolkit
