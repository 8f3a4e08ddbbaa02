// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/window_definition.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>

#include "data/column_layout.h"
#include "fileio/folder_entries.h"
#include "sheet/window_tables.h"
#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/file_lists.h"
#include "toolkit/simple_controls.h"
#include "toolkit/text_box.h"

namespace varneth::sheet {

namespace {

using window::ControlRow;

using data::kColumns;
using data::kColumnShift;

std::optional<toolkit::Font> FontOf(window::FontSize size) {
  switch (size) {
    case window::FontSize::Pt9: return toolkit::Font{kGothicFace, 9};
    case window::FontSize::Pt975: return toolkit::Font{kGothicFace, 9.75};
    case window::FontSize::Default: break;
  }
  return std::nullopt;
}

// A held control keeps its place inside the frame, which itself moves with the column.
toolkit::Rect PlacementOf(const ControlRow& row, int column, int index) {
  toolkit::Rect rect = row.rect;
  if (row.frame.empty()) rect.left += kColumnShift * column;
  // Exceptions come after the shift and replace left and top outright, so they hold final
  // positions, not offsets; width and height stay the row's. A frameless row at left 120 lands at
  // 120 + 2 * kColumnShift in column 2, unless its name and element number are listed here.
  for (const window::Placement& exception : window::ColumnExceptions()) {
    if (exception.name == row.name && exception.index == index) {
      rect.left = exception.left;
      rect.top = exception.top;
    }
  }
  return rect;
}

// Turns table rows into controls owned by the WindowParts it is given. Place works out number,
// frame and position, Create makes the control and fills in its content, and Place then sets the
// common properties. It keeps references to the folder path and the parts, so both must outlive
// it.
class Builder {
 public:
  Builder(Edition edition, const std::string& workingFolder,
          std::shared_ptr<const fileio::FolderNames> workingNames, WindowParts& parts)
      : traits_(TraitsOf(edition)),
        workingFolder_(workingFolder),
        parts_(parts),
        workingNames_(std::move(workingNames)) {}

  bool WithPanel() const { return traits_.workspacePanel; }

  // The one loop that creates and places every control of a table, for one column.
  void Place(std::span<const ControlRow> rows, int column) {
    for (const ControlRow& row : rows) {
      const int index = window::ElementIndex(row, column);
      // The frame is looked up before the control is created, so a row listed ahead of its frame
      // throws without leaving a control half set up.
      toolkit::Frame* frame = row.frame.empty() ? nullptr : &FrameOf(row, column);
      const toolkit::Rect rect = PlacementOf(row, column, index);
      toolkit::Control& control = Create(row, index, rect, frame);
      control.rect = rect;
      control.font = FontOf(row.font);
      control.align = row.align;
      control.parent = frame;
    }
  }

 private:
  template <class T>
  T& Add(const ControlRow& row, int index) {
    return parts_.controls.Add(std::make_unique<T>(std::string(row.name), index));
  }

  // The frame of the same column; frames come before the controls they hold.
  toolkit::Frame& FrameOf(const ControlRow& row, int column) const {
    // The column serves as the frame's element number, so a frame that holds controls must be
    // numbered by column. The top bar and the panel are placed as column 0 and find their frames
    // under 0.
    toolkit::Control* frame = parts_.controls.Find(std::string(row.frame), column);
    if (frame == nullptr || frame->GetKind() != toolkit::Kind::Frame) {
      throw std::logic_error("window table lists " + std::string(row.name) + " before its frame " +
                             std::string(row.frame));
    }
    return static_cast<toolkit::Frame&>(*frame);
  }

  toolkit::OptionGroup& GroupOf(toolkit::Frame* frame) {
    // The frame's address is the key, so each frame has its own group and the same frame in
    // another column a separate one. A null frame is a key too: option buttons without a frame
    // would share one group across all columns.
    auto [it, added] = groups_.try_emplace(frame, nullptr);
    if (added) {
      // The parts own the group through a unique_ptr, so the plain pointer kept in the map stays
      // good when optionGroups grows.
      it->second = parts_.optionGroups.emplace_back(std::make_unique<toolkit::OptionGroup>()).get();
    }
    return *it->second;
  }

  toolkit::Control& Create(const ControlRow& row, int index, const toolkit::Rect& rect,
                           toolkit::Frame* frame) {
    const std::string content(row.content);
    switch (row.kind) {
      case toolkit::Kind::Label: {
        auto& label = Add<toolkit::Label>(row, index);
        label.SetCaption(content);
        return label;
      }
      case toolkit::Kind::TextBox: {
        auto& box = Add<toolkit::TextBox>(row, index);
        box.multiLine = (row.traits & window::kMultiLine) != 0;
        // Every field of a column holds a number; the top bar's and the panel's hold names.
        box.holdsNumber = row.perColumn > 0;
        box.outputOnly = (row.traits & window::kOutput) != 0;
        // A row with kEditionText takes its first text from the edition's traits, and its own
        // content is ignored.
        box.SetText((row.traits & window::kEditionText) != 0 ? std::string(traits_.text10Initial)
                                                             : content);
        return box;
      }
      case toolkit::Kind::ComboBox:  // start-up fills the lists
        return Add<toolkit::ComboBox>(row, index);
      case toolkit::Kind::CheckBox: {
        auto& box = Add<toolkit::CheckBox>(row, index);
        box.SetCaption(content);
        return box;
      }
      case toolkit::Kind::OptionButton: {
        auto& option = Add<toolkit::OptionButton>(row, index);
        option.SetCaption(content);
        // Joined before the selection below, so that the button already belongs to its group when
        // Select runs.
        option.JoinGroup(GroupOf(frame));
        // No handler is wired yet, so selecting raises nothing that runs.
        if ((row.traits & window::kSelected) != 0) option.Select();
        return option;
      }
      case toolkit::Kind::CommandButton: {
        auto& button = Add<toolkit::CommandButton>(row, index);
        button.SetCaption(content);
        return button;
      }
      case toolkit::Kind::Frame: {
        auto& held = Add<toolkit::Frame>(row, index);
        held.caption = content;
        held.border = (row.traits & window::kNoBorder) == 0;
        return held;
      }
      case toolkit::Kind::Line: {
        auto& line = Add<toolkit::Line>(row, index);
        // A line's rectangle is read as two end points, with the column's shift already in it:
        // left 100 and width 50 run from x 100 to 150, and a height of 0 makes it level.
        line.x1 = rect.left;
        line.y1 = rect.top;
        line.x2 = rect.left + rect.width;
        line.y2 = rect.top + rect.height;
        return line;
      }
      case toolkit::Kind::FileList: {
        auto& files = Add<toolkit::FileList>(row, index);
        // For a file list the row's content is the file pattern, not a caption.
        files.SetPattern(content);
        files.SetFolder(workingFolder_, WorkingFolderNames());
        return files;
      }
      case toolkit::Kind::DirList: {
        auto& folders = Add<toolkit::DirList>(row, index);
        folders.SetPath(workingFolder_, WorkingFolderNames());
        return folders;
      }
      case toolkit::Kind::DriveList: {
        auto& drives = Add<toolkit::DriveList>(row, index);
        // The drives are filled in first, so that there are entries to select the folder's drive
        // from.
        drives.SetItems(toolkit::MountedDrives());
        drives.SelectDriveOf(workingFolder_);
        return drives;
      }
    }
    throw std::logic_error("window table row of unknown kind: " + std::string(row.name));
  }

  // The working folder read once for every list that shows it.
  const std::shared_ptr<const fileio::FolderNames>& WorkingFolderNames() {
    // Names handed in by the caller are used as they are. Without them the folder is read when the
    // first list asks, and the result is kept for the rest; a window without such lists never
    // reads it.
    if (workingNames_ == nullptr) {
      workingNames_ = std::make_shared<fileio::FolderNames>(fileio::ReadFolder(workingFolder_));
    }
    return workingNames_;
  }

  const EditionTraits traits_;
  const std::string& workingFolder_;
  WindowParts& parts_;
  std::map<const toolkit::Frame*, toolkit::OptionGroup*> groups_;
  std::shared_ptr<const fileio::FolderNames> workingNames_;
};

// The tables of a column's controls, in the order the column's controls keep.
std::array<std::span<const window::ControlRow>, 4> ColumnRows() {
  return {window::ColumnInputRows(), window::CheckBoxRows(), window::OutputFieldRows(),
          window::StaticLabelRows()};
}

}  // namespace

// Expects fresh parts: controls, groups and column lists are only added to, so a second call on
// the same parts would append to the first window's.
void BuildWindow(Edition edition, const std::string& workingFolder,
                 std::shared_ptr<const fileio::FolderNames> workingNames, WindowParts& parts) {
  Builder builder(edition, workingFolder, std::move(workingNames), parts);
  builder.Place(window::TopBarRows(), 0);
  // Column by column, so that the view's tab order walks one column before the next.
  for (int column = 0; column < kColumns; ++column) {
    for (auto rows : ColumnRows()) builder.Place(rows, column);
  }
  // Placed last, so the top bar and the columns are created in the same order with or without the
  // panel.
  if (builder.WithPanel()) builder.Place(window::WorkspacePanelRows(), 0);
  // A second pass lists each column's controls in table order, finding them by the same
  // ElementIndex that numbered them. Top bar and panel controls enter no column's list.
  for (int column = 0; column < kColumns; ++column) {
    for (auto rows : ColumnRows()) {
      for (const window::ControlRow& row : rows) {
        if (toolkit::Control* control =
                parts.controls.Find(std::string(row.name), window::ElementIndex(row, column))) {
          parts.columns[static_cast<std::size_t>(column)].push_back(control);
        }
      }
    }
  }
}

}  // namespace varneth::sheet
