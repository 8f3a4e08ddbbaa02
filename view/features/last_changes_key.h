// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Shift+F1: what the player's last action changed, in the what-if's words, shown below the focused
// control and said by a screen reader, for a player who cannot see the figures move. Every
// key press and mouse press in the window first takes note of what the one before it changed.

#include <optional>

#include <QObject>

#include "sheet/last_changes.h"

namespace varneth::sheet {
class Form1;
}

namespace varneth::view {

class FormView;

class LastChangesKey final : public QObject {
 public:
  LastChangesKey(FormView& view, const sheet::Form1& form);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BeforeAction();
  void Read();

  FormView& view_;
  const sheet::Form1& form_;
  // Made at the first press, the window as it stood before it: not as the window starts.
  std::optional<sheet::LastChanges> last_;
};

}  // namespace varneth::view
