// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Labels, command buttons, frames and lines: controls that hold a caption or a shape and at
// most raise Click on a user click.

#include <string>

#include "toolkit/captioned.h"
#include "toolkit/control.h"

namespace varneth::toolkit {

// A new caption raises nothing.
class Label : public Captioned<Control> {
 public:
  Label(std::string name, int index) : Captioned(Kind::Label, std::move(name), index) {}
  void UserClick() const { RaiseClick(); }
};

class CommandButton : public Captioned<Control> {
 public:
  CommandButton(std::string name, int index)
      : Captioned(Kind::CommandButton, std::move(name), index) {}
  void UserClick() const { RaiseClick(); }
};

class Frame : public Control {
 public:
  Frame(std::string name, int index) : Control(Kind::Frame, std::move(name), index) {}
  bool border = true;
  std::string caption;
};

// A straight line from (x1, y1) to (x2, y2) in twips; rect holds its bounding box.
class Line : public Control {
 public:
  Line(std::string name, int index) : Control(Kind::Line, std::move(name), index) {}
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

}  // namespace varneth::toolkit
