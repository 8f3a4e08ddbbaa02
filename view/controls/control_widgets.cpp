// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/controls/control_widgets.h"

#include "view/controls/control_keys.h"
#include "view/controls/geometry.h"
#include "view/controls/window_look.h"

namespace varneth::view {

namespace {

// The kind alone picks the cast, and static_cast checks nothing at run time, so a control's
// GetKind() must match its real class.
QWidget* MakeWidget(toolkit::Control& control, QWidget* parent) {
  using toolkit::Kind;
  switch (control.GetKind()) {
    case Kind::Label: return MakeLabel(static_cast<toolkit::Label&>(control), parent);
    case Kind::TextBox: return MakeTextBox(static_cast<toolkit::TextBox&>(control), parent);
    case Kind::ComboBox: return MakeComboBox(static_cast<toolkit::ComboBox&>(control), parent);
    case Kind::CheckBox: return MakeCheckBox(static_cast<toolkit::CheckBox&>(control), parent);
    case Kind::OptionButton:
      return MakeOptionButton(static_cast<toolkit::OptionButton&>(control), parent);
    case Kind::CommandButton:
      return MakeCommandButton(static_cast<toolkit::CommandButton&>(control), parent);
    case Kind::Frame: return MakeFrame(static_cast<toolkit::Frame&>(control), parent);
    case Kind::Line: return MakeLine(static_cast<toolkit::Line&>(control), parent);
    case Kind::FileList: return MakeFileList(static_cast<toolkit::FileList&>(control), parent);
    case Kind::DirList: return MakeDirList(static_cast<toolkit::DirList&>(control), parent);
    case Kind::DriveList: return MakeDriveList(static_cast<toolkit::DriveList&>(control), parent);
  }
  // Reached only by a kind with no case above; CreateControlWidget hands the null on to its
  // caller.
  return nullptr;
}

}  // namespace

QWidget* CreateControlWidget(toolkit::Control& control, QWidget* parent) {
  QWidget* widget = MakeWidget(control, parent);
  // onKey is tested once, as the widget is made: a handler set on the control later gets no key
  // filter from here. The filter keeps a reference to the control, which must therefore outlive
  // the widget's key events.
  if (widget != nullptr && control.onKey) ForwardKeys(*widget, control);
  return widget;
}

void Place(QWidget& widget, const toolkit::Control& control) {
  widget.setGeometry(ToPixels(control.rect));
  // A control without a font entry leaves the widget the font it has. The buttons read their font
  // straight after this call, as the base for fitting captions.
  if (control.font) widget.setFont(ControlFont(*control.font));
}

}  // namespace varneth::view
