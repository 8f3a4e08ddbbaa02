// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Headless controls: each holds its own state (text, caption, items, position, value),
// geometry in twips, font and alignment, and raises the window's events itself,
// synchronously and nested inside the call that changed it. A view (Qt, the script driver,
// a test) watches a control through its observer and acts on it through the same calls.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace varneth::toolkit {

enum class Kind {
  Label,
  TextBox,
  ComboBox,
  CheckBox,
  OptionButton,
  CommandButton,
  Frame,
  Line,
  FileList,
  DirList,
  DriveList,
};

enum class Align { Left, Right };

// Left and top edge inside the client area (or the parent frame), width and height; twips.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// A font set on a control; a control without one uses the window's default font.
struct Font {
  std::string face;
  double points = 0;
  friend bool operator==(const Font&, const Font&) = default;
};

using Handler = std::function<void()>;

class Frame;
struct StateCopy;  // toolkit/state_copy.h

// What a view watches: its observer is called after every change of its state, by whoever
// changed it.
class Observed {
 public:
  void SetObserver(Handler observer) { observer_ = std::move(observer); }
  // A second listener, told after the observer: a tool window beside the view (the chart)
  // that follows the form without taking the widget's observer.
  void SetWatcher(Handler watcher) { watcher_ = std::move(watcher); }

 protected:
  void Changed() const {
    if (observer_) observer_();
    if (watcher_) watcher_();
  }

 private:
  Handler observer_;
  Handler watcher_;
};

class Control : public Observed {
 public:
  Control(Kind kind, std::string name, int index);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Kind GetKind() const { return kind_; }
  const std::string& Name() const { return name_; }
  int Index() const { return index_; }

  Rect rect;
  std::optional<Font> font;
  Align align = Align::Left;
  Frame* parent = nullptr;  // the frame that holds the control, if any

  // The window's event handlers; empty when the control has none.
  Handler onClick;
  Handler onChange;
  // A key pressed while the control has the focus, by the character it types ("9", "+") or its
  // name ("Enter", "Escape", "Delete"); says whether the control took it. Empty: no key is.
  std::function<bool(std::string_view key)> onKey;

  bool UserKey(std::string_view key) const { return onKey && onKey(key); }

  // The control holds what keeps the window from working (a field that must hold a number
  // and does not); a view marks it. Raises no event.
  bool Flagged() const { return flagged_; }
  void SetFlagged(bool flagged);

 protected:
  void RaiseClick() const {
    if (onClick) onClick();
  }
  void RaiseChange() const {
    if (onChange) onChange();
  }

 private:
  Kind kind_;
  std::string name_;
  int index_;
  bool flagged_ = false;
};

}  // namespace varneth::toolkit
