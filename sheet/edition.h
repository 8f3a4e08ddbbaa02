// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two editions of the planner: one source, two descriptions. These are the only
// differences between the full edition and the compact one.

#include <string_view>

namespace varneth::sheet {

enum class Edition { Full, Compact };

struct EditionTraits {
  int clientWidth;      // twips
  int clientHeight;     // twips
  bool workspacePanel;  // memo pad, file browser and pocket calculator
  std::string_view text10Initial;
  // The edition's first (height, width) pair in WindowSize: the outer size before the first
  // layout click, and where the walk of the sizes starts again.
  int layoutRestartIndex;
};

constexpr EditionTraits TraitsOf(Edition edition) {
  if (edition == Edition::Full) return {12120, 8640, true, "1", 0};
  return {9000, 8640, false, "100", 2};
}

}  // namespace varneth::sheet
