// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A started planner in its own temporary working folder, shown in the real view, and the
// user's hands on it: clicks, picks and key strokes sent to the widgets as Qt delivers them
// from a mouse and a keyboard. The folder holds one character file and one subfolder, so the
// file and folder lists have something to pick.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include "sheet/form1.h"
#include "tests/support/printers.h"
#include "view/controls/form_view.h"
#include "view/controls/label_look.h"

namespace varneth::view::testing {

inline constexpr const char* kCharacterFile = "a.ary";
inline constexpr const char* kSubfolder = "sub";

// A working folder with its few entries; the lists of two windows over it are equal.
class WorkingFolder {
 public:
  WorkingFolder();
  std::string Path() const { return folder_.path().toStdString(); }

 private:
  QTemporaryDir folder_;
};

// The user's actions are public so that tables of cases can hold them.
class WindowTest : public ::testing::Test {
 public:
  explicit WindowTest(sheet::Edition edition = sheet::Edition::Full) : edition_(edition) {}
  void SetUp() override;

  // The widget of a control; throws (failing the test) when the control does not exist or
  // has no widget (a painted label).
  QWidget* WidgetOf(const std::string& name, int index) const;
  template <class W>
  W* Widget(const std::string& name, int index) const;
  // How a label is shown, painted or by its widget; throws when there is no such label.
  const LabelLook& LabelOf(const std::string& name, int index) const;
  // Where a control stands in its window or frame, and its font, painted label or widget.
  QRect GeometryOf(const std::string& name, int index) const;
  QFont FontOf(const std::string& name, int index) const;

  // A left click, at the point or the centre of the widget.
  void Click(const std::string& name, int index) const;
  void ClickAt(const std::string& name, int index, QPoint at) const;
  // Opens a drop-down list from the keyboard and clicks the entry in its popup.
  void Pick(const std::string& name, int index, int position) const;
  // A list entry clicked, or opened with a double click.
  void ClickEntry(const std::string& name, int index, int row) const;
  void OpenEntry(const std::string& name, int index, int row) const;
  // Key strokes into the widget, one character each, as typed.
  void Type(const std::string& name, int index, const QString& text) const;
  void Key(const std::string& name, int index, Qt::Key key,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;

  sheet::Edition edition_;
  WorkingFolder folder;
  std::unique_ptr<sheet::Form1> form;  // declared before the view: the view goes first
  std::unique_ptr<FormView> view;

 private:
  const LabelLook* FindLabel(const std::string& name, int index) const;
};

template <class W>
W* WindowTest::Widget(const std::string& name, int index) const {
  W* widget = qobject_cast<W*>(WidgetOf(name, index));
  if (widget == nullptr) throw std::runtime_error(name + " is shown by another kind of widget");
  return widget;
}

}  // namespace varneth::view::testing
