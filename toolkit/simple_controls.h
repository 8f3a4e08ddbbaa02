#pragma once
// Labels, command buttons, frames and lines: controls that hold a caption or a shape and at
// most raise Click on a user click.

#include <string>

#include "toolkit/control.h"

namespace varneth::toolkit {

class Label : public Control {
 public:
  Label(std::string name, int index) : Control(Kind::Label, std::move(name), index) {}
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);  // raises nothing
  void UserClick() const { RaiseClick(); }

 private:
  std::string caption_;
};

class CommandButton : public Control {
 public:
  CommandButton(std::string name, int index)
      : Control(Kind::CommandButton, std::move(name), index) {}
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  void UserClick() const { RaiseClick(); }

 private:
  std::string caption_;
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
