// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's tables in one place, checked at build time: a control name and index that
// stood in them twice would build and then fail at every start, so it does not build.

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "data/column_layout.h"
#include "sheet/window_check_box_and_label_rows.h"
#include "sheet/window_field_rows.h"
#include "sheet/window_panel_rows.h"
#include "sheet/window_tables.h"

namespace varneth::sheet::window {

namespace {

using field_rows::kColumnExceptions;
using field_rows::kColumnInputs;
using field_rows::kOutputFields;
using field_rows::kTopBar;
using label_rows::kCheckBoxes;
using label_rows::kStaticLabels;
using panel_rows::kWorkspacePanel;

// A control as the registry knows it.
struct Key {
  std::string_view name;
  int index;
  friend constexpr auto operator<=>(const Key&, const Key&) = default;
};

constexpr std::size_t kPerColumnRows = std::size(kColumnInputs) + std::size(kCheckBoxes) +
                                       std::size(kOutputFields) + std::size(kStaticLabels);
constexpr std::size_t kControls =
    std::size(kTopBar) + data::kColumns * kPerColumnRows + std::size(kWorkspacePanel);

// Every control of the full edition, the panel included, sorted.
constexpr std::array<Key, kControls> SortedKeys() {
  std::array<Key, kControls> keys{};
  std::size_t n = 0;
  for (const ControlRow& row : kTopBar) keys[n++] = {row.name, row.slot};
  for (int column = 0; column < data::kColumns; ++column) {
    for (std::span<const ControlRow> rows :
         {std::span<const ControlRow>(kColumnInputs), std::span<const ControlRow>(kCheckBoxes),
          std::span<const ControlRow>(kOutputFields), std::span<const ControlRow>(kStaticLabels)}) {
      for (const ControlRow& row : rows) keys[n++] = {row.name, ElementIndex(row, column)};
    }
  }
  for (const ControlRow& row : kWorkspacePanel) keys[n++] = {row.name, row.slot};
  std::sort(keys.begin(), keys.end());
  return keys;
}

constexpr bool NoControlTwice() {
  const std::array<Key, kControls> keys = SortedKeys();
  return std::adjacent_find(keys.begin(), keys.end()) == keys.end();
}
static_assert(NoControlTwice(), "a control name and index stand twice in the window tables");

}  // namespace

std::span<const ControlRow> TopBarRows() { return kTopBar; }
std::span<const ControlRow> ColumnInputRows() { return kColumnInputs; }
std::span<const ControlRow> CheckBoxRows() { return kCheckBoxes; }
std::span<const ControlRow> OutputFieldRows() { return kOutputFields; }
std::span<const ControlRow> StaticLabelRows() { return kStaticLabels; }
std::span<const Placement> ColumnExceptions() { return kColumnExceptions; }
std::span<const ControlRow> WorkspacePanelRows() { return kWorkspacePanel; }

}  // namespace varneth::sheet::window
