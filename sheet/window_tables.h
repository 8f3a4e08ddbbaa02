// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The rows Form1 is built from: the top bar, the inputs and the output fields in
// window_field_rows.h, the check boxes and static labels in window_check_box_and_label_rows.h,
// the workspace panel in window_panel_rows.h; window_rows.cpp checks at build time that no
// control stands in them twice. A row is
// either one control of the top bar or the workspace panel, or one slot of a per-column array,
// which BuildWindow creates once for each column: the element of column c has the left edge of the
// column-0 row plus kColumnShift × c, unless the row sits inside a frame (the frame moves instead)
// or the control is one of the few that stand elsewhere (ColumnExceptions).

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "data/column_layout.h"
#include "toolkit/control.h"

namespace varneth::sheet::window {

// The two sizes of the fixed-pitch Gothic face; Default is the window's own font.
enum class FontSize : unsigned char { Default, Pt9, Pt975 };

// How a per-column row turns its slot into the element index of column c.
enum class Indexing : unsigned char {
  Slot,                 // perColumn × c + slot
  Label1Gaps,           // kLabel1ColumnStarts[c] + slot
  SwappedAfterColumn0,  // a pair whose two slots trade their indexes in columns 1 and 2
};

// Label1 leaves 8, 17 and 18 unused: its columns start at these indexes.
inline constexpr std::array<int, data::kColumns> kLabel1ColumnStarts = {0, 9, 19};

enum Trait : unsigned {
  kSelected = 1u << 0,     // the option button selected before start-up
  kMultiLine = 1u << 1,    // a text box with line breaks and both scroll bars
  kNoBorder = 1u << 2,     // a frame drawn without its border
  kEditionText = 1u << 3,  // the initial text differs between the editions (Text10)
  kOutput = 1u << 4,       // a text box only the program's writes fill
};

struct ControlRow {
  std::string_view name;
  toolkit::Kind kind;
  int perColumn;  // elements per column; 0 for a control that is not per column
  int slot;       // the slot in the column, or the index of a control that is not per column
  // Column 0, or inside the frame. A line runs from (left, top) to (left + width,
  // top + height), so its rect is also its bounding box.
  toolkit::Rect rect;
  std::string_view content = {};  // caption, text, or the name pattern of a file list
  FontSize font = FontSize::Default;
  toolkit::Align align = toolkit::Align::Left;
  std::string_view frame = {};  // the per-column frame array that holds the control
  unsigned traits = 0;
  Indexing indexing = Indexing::Slot;
};

// A per-column element that does not stand where the column shift puts it.
struct Placement {
  std::string_view name;
  int index;
  int left;
  int top;
};

// Created in this order: the top bar and the column separators; then for each column the
// inputs, the check boxes, the output fields and the static labels; then the panel.
std::span<const ControlRow> TopBarRows();
std::span<const ControlRow> ColumnInputRows();
std::span<const ControlRow> CheckBoxRows();
std::span<const ControlRow> OutputFieldRows();
std::span<const ControlRow> StaticLabelRows();
std::span<const Placement> ColumnExceptions();
std::span<const ControlRow> WorkspacePanelRows();

// The index of a per-column row's element in column c.
constexpr int ElementIndex(const ControlRow& row, int column) {
  switch (row.indexing) {
    case Indexing::Label1Gaps:
      return kLabel1ColumnStarts[static_cast<std::size_t>(column)] + row.slot;
    case Indexing::SwappedAfterColumn0:
      return row.perColumn * column + (column == 0 ? row.slot : 1 - row.slot);
    case Indexing::Slot: break;
  }
  return row.perColumn * column + row.slot;
}

}  // namespace varneth::sheet::window
