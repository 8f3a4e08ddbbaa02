// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window itself as headless state: caption, outer size as last set (twips), the client
// size of the edition, the control that has the keyboard focus, the message box and the
// question box.

#include <functional>
#include <string>
#include <string_view>

#include "toolkit/captioned.h"
#include "toolkit/control.h"

namespace varneth::toolkit {

class Window : public Captioned<Observed> {
 public:
  int OuterHeight() const { return outerHeight_; }
  int OuterWidth() const { return outerWidth_; }
  void SetOuterHeight(int twips);
  void SetOuterWidth(int twips);

  int clientWidth = 0;  // twips, the edition's client area at start-up
  int clientHeight = 0;

  Control* Focus() const { return focus_; }
  // Moving the focus to an option button selects it.
  void SetFocus(Control& control);

  // The warning box: text with a warning icon, one OK button, an empty title. The view or
  // the driver installs the sink; until then messages are dropped.
  void SetMessageSink(std::function<void(std::string_view)> sink) { sink_ = std::move(sink); }
  void ShowWarning(std::string_view text) const {
    if (sink_) sink_(text);
  }

  // A question with the buttons はい and いいえ: true for はい. The view or the driver
  // installs the sink; until then every question is answered いいえ, so nothing goes unasked.
  void SetQuestionSink(std::function<bool(std::string_view)> sink) { ask_ = std::move(sink); }
  bool Ask(std::string_view text) const { return ask_ && ask_(text); }

  friend struct StateCopy;  // toolkit/state_copy.h

 private:
  int outerHeight_ = 0;
  int outerWidth_ = 0;
  Control* focus_ = nullptr;
  std::function<void(std::string_view)> sink_;
  std::function<bool(std::string_view)> ask_;
};

}  // namespace varneth::toolkit
