// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window as data: every control of Form1 with its array name, index, kind, position,
// size, initial content, font and alignment, written once as tables and shared by both
// editions. The full edition adds the workspace panel.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/column_layout.h"
#include "fileio/folder_entries.h"
#include "sheet/edition.h"
#include "toolkit/option_button.h"
#include "toolkit/registry.h"

namespace varneth::sheet {

// The two fixed-pitch fonts some controls set; others use the window's default font.
inline constexpr const char* kGothicFace = "ＭＳ ゴシック";

struct WindowParts {
  toolkit::Registry controls;
  std::vector<std::unique_ptr<toolkit::OptionGroup>> optionGroups;
  // Each column's controls in the same order for every column (sheet/copy_column.h), found
  // once: undo, the what-if words and every key ask for them.
  std::array<std::vector<toolkit::Control*>, data::kColumns> columns;
};

// Creates every control of the edition with its initial content (before start-up: lists
// empty, "Lv可変" and "0%" selected, texts and captions as the window defines them, the file
// lists pointing at workingFolder, showing its names: those of `workingNames` where given, a
// read of it just made). No handler is wired and no event is raised.
void BuildWindow(Edition edition, const std::string& workingFolder,
                 std::shared_ptr<const fileio::FolderNames> workingNames, WindowParts& parts);

}  // namespace varneth::sheet
