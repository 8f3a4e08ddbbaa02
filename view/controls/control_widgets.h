// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The widget makers, one per kind of control. Each creates the widget, places it and gives it
// its font (Place, before any text is laid out), pushes the control's state into it, installs
// the control's observer (model changes are pushed with the widget's signals blocked) and
// connects the widget's user signals to the control's user actions.

#include <QWidget>

#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/file_lists.h"
#include "toolkit/option_button.h"
#include "toolkit/simple_controls.h"
#include "toolkit/text_box.h"

namespace varneth::view {

// The control's widget, placed, with its font; the whole of the view's per-control work.
QWidget* CreateControlWidget(toolkit::Control& control, QWidget* parent);

// The control's rectangle and font entry applied to its widget.
void Place(QWidget& widget, const toolkit::Control& control);

QWidget* MakeLabel(toolkit::Label& label, QWidget* parent);
QWidget* MakeFrame(const toolkit::Frame& frame, QWidget* parent);
QWidget* MakeLine(const toolkit::Line& line, QWidget* parent);
QWidget* MakeTextBox(toolkit::TextBox& box, QWidget* parent);
QWidget* MakeMemo(toolkit::TextBox& box, QWidget* parent);  // the multi-line text box
QWidget* MakeComboBox(toolkit::ComboBox& list, QWidget* parent);
QWidget* MakeDriveList(toolkit::DriveList& list, QWidget* parent);
QWidget* MakeFileList(toolkit::FileList& list, QWidget* parent);
QWidget* MakeDirList(toolkit::DirList& list, QWidget* parent);
QWidget* MakeCheckBox(toolkit::CheckBox& box, QWidget* parent);
QWidget* MakeOptionButton(toolkit::OptionButton& button, QWidget* parent);
QWidget* MakeCommandButton(toolkit::CommandButton& button, QWidget* parent);

}  // namespace varneth::view
