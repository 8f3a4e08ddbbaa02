// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Form1, the planner's one window, headless: it owns every control (through the registry of
// its window definition) and every form-wide variable. Handlers are free functions over a
// Form1 (start-up, reset, job selection, points, layout, recalculation, files, workspace);
// the wiring connects each control's events to them. Data flow: a view or the script driver
// calls a control's user action -> the control raises its event -> the handler changes other
// controls (raising their events, nested) -> RecalcColumn writes the column's outputs.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/checks.h"
#include "data/column_layout.h"
#include "sheet/edition.h"
#include "sheet/last_pass.h"
#include "sheet/shown_outputs.h"
#include "sheet/undo_history.h"
#include "sheet/window_definition.h"
#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/file_lists.h"
#include "toolkit/option_button.h"
#include "toolkit/simple_controls.h"
#include "toolkit/text_box.h"
#include "toolkit/window.h"
#include "workspace/calculator.h"
#include "workspace/memo_file.h"
#include "workspace/own_file.h"

namespace varneth::sheet {

template <class T>
using ControlArray = std::vector<T*>;

class Form1 {
 public:
  // With the read of the working folder the start has made, its lists need not read it again.
  Form1(Edition edition, std::string workingFolder,
        std::shared_ptr<const fileio::FolderNames> workingNames = nullptr);
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  // The window's Load event: start-up, before the window is shown. The builds it leaves are
  // where undo starts.
  void Load();

  const Edition edition;
  // The folder of the character files; a file opened from outside the window moves it.
  std::string workingFolder;
  toolkit::Window window;
  toolkit::Registry& Controls() { return parts_.controls; }
  const toolkit::Registry& Controls() const { return parts_.controls; }
  // Each column's controls (sheet/copy_column.h's ColumnControls).
  const std::array<std::vector<toolkit::Control*>, data::kColumns>& Columns() const {
    return parts_.columns;
  }

  // Control arrays by their window names; index as in the window (gaps hold nullptr).
  ControlArray<toolkit::TextBox> Text1, Text2, Text3, Text4, Text5, Text7, Text8, Text9, Text10,
      Text11, Text14, Text15, Text16, Text17, Text18, Text19, Text20, Text21, Text22;
  toolkit::TextBox* Text6 = nullptr;
  ControlArray<toolkit::ComboBox> Combo1, Combo2, Combo3, Combo4, Combo5, Combo6, Combo7, Combo8,
      Combo9;
  std::array<ControlArray<toolkit::CheckBox>, calc::kMagicMode + 1> Check;  // Check[n]: Check<n>
  ControlArray<toolkit::CommandButton> Command1, Command2, Command3, Command4;
  ControlArray<toolkit::OptionButton> Option1, Option2;
  ControlArray<toolkit::Label> Label2, Label6, Label9, Label22, Label23, Title;
  toolkit::FileList* File1 = nullptr;

  // The workspace panel; nullptr / empty in the compact edition.
  toolkit::DriveList* Drive1 = nullptr;
  toolkit::DirList* Dir1 = nullptr;
  toolkit::FileList* File2 = nullptr;
  toolkit::TextBox* Text12 = nullptr;
  toolkit::TextBox* Text13 = nullptr;
  toolkit::TextBox* CalcText1 = nullptr;
  toolkit::CheckBox* CalcCheck1 = nullptr;
  ControlArray<toolkit::CommandButton> Command5, CalcC1, CalcC2, CalcC3;

  // Form-wide variables.
  bool RecalcEnabled = false;
  std::int16_t LayoutPos = 0;
  std::string TitleText;
  std::string CharFileExtension;
  std::int16_t ColumnCount = data::kColumns;
  std::int16_t StatFieldCount = data::kColumns * data::kLevelAndStats;
  std::int16_t BonusButtonsPerColumn = data::kExtraBonusButtons;
  std::array<std::int16_t, data::kColumns> LevelFixed{};
  // kWeaponSlots a column, and one entry behind them that nothing reads.
  std::array<std::string, data::kColumns * data::kWeaponSlots + 1> WeaponSlotMap{};
  std::string MemoPath;
  // How "保存" writes the memo: the encoding and line ends of the file it was opened from.
  workspace::MemoForm memoForm;
  // The file the memo holds, as it stood when read or written; none after "新規" or a refusal.
  std::optional<workspace::OwnFile> memoFile;
  workspace::CalculatorState calculator;
  // The character file the last Load read: a Save of its own stem writes back to it.
  std::string loadedCharFile;

  // What the recalculation last computed and showed in each column; not part of the window's
  // state.
  std::array<LastPass, data::kColumns> lastPasses;
  std::array<ShownOutputs, data::kColumns> shownOutputs;

  // Every change to the builds as a step to take back; not part of the window's state.
  UndoHistory history{*this};

 private:
  void BindArrays();
  WindowParts parts_;
};

// A column's setting lists in the order the character file keeps them:
// kSettingLists[k] is Combo<kFirstSettingList + k>.
inline constexpr int kFirstSettingList = 3;
inline constexpr std::array kSettingLists{&Form1::Combo3, &Form1::Combo4, &Form1::Combo5,
                                          &Form1::Combo6, &Form1::Combo7, &Form1::Combo8};

}  // namespace varneth::sheet
