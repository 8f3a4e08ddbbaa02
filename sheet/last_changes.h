// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the player's last action changed, in the what-if's words ("余り 48 → 47 (−1)"), for a
// player who cannot see the figures move: the form as it stood before each action of the
// player is kept, and compared with the form once the action is done. The lines are those a
// what-if of that action would have shown.
//
// A memo's long text is kept by its start alone, with the box's edit serial and selection: the
// lines quote no more of it, and a memo of many megabytes is then neither held twice nor
// compared and copied whole at every key.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace varneth::sheet {

class Form1;

class LastChanges {
 public:
  explicit LastChanges(const Form1& form);
  ~LastChanges();
  LastChanges(const LastChanges&) = delete;
  LastChanges& operator=(const LastChanges&) = delete;

  // Before an action of the player: what changed since the last call, if anything did, is
  // the last action's change; the form as it stands is kept.
  void BeforeAction();

  // The last action's changes, line by line; "変化なし" while no action changed anything.
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  // A memo's text kept by its start: where its box stands in the registry and what tells
  // whether the box changed since.
  struct KeptStart {
    std::size_t place;
    std::uint64_t serial;
    std::size_t selStart, selLength;
    bool flagged;
  };

  // Keeps the form as it stands.
  void Keep();
  bool KeptByItsStart(std::size_t place) const;

  const Form1& form_;
  std::unique_ptr<Form1> before_;
  std::vector<KeptStart> starts_;  // in the registry's order
  std::vector<std::string> lines_;
};

}  // namespace varneth::sheet
