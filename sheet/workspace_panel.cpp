// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/workspace_panel.h"

#include <optional>
#include <string_view>

#include "convert/convert.h"
#include "fileio/messages.h"
#include "sheet/form1.h"
#include "toolkit/shown_name.h"
#include "workspace/calculator.h"
#include "workspace/memo_file.h"
#include "workspace/own_file.h"

namespace varneth::sheet {

namespace {

using workspace::CalculatorState;
using workspace::KeyResult;
using workspace::MemoRead;
using workspace::MemoWrite;

constexpr char kSeparator = '/';
constexpr std::string_view kDefaultMemoName = "text.txt";

enum MemoButton { kNew, kOpen, kSave, kNyo, kNyu };

// A folder, one separator, a name: a root that ends in the separator gets no second one.
std::string JoinPath(std::string folder, std::string_view name) {
  if (!folder.ends_with(kSeparator)) folder += kSeparator;
  folder += name;
  return folder;
}

// The browsed folder as Text12 shows it: always followed by a separator, so the root
// shows two ("//"), unlike a memo path.
std::string FolderText(const std::string& folder) {
  return toolkit::ShownName(folder) + kSeparator;
}

// A drive's root path with exactly one trailing separator ("/", "/media/usb/").
std::string DriveRootText(std::string root) {
  if (!root.ends_with(kSeparator)) root += kSeparator;
  return root;
}

std::string Quoted(const std::string& path) { return "「" + path + "」"; }

std::string MemoFileName(const std::string& path) {
  return "ファイル" + Quoted(toolkit::ShownName(path));
}

std::string ReadFailure(const MemoRead& read, const std::string& path) {
  if (read.error != fileio::ReadError::None) {
    return fileio::ReadFailureMessage(MemoFileName(path), read.error, workspace::kMemoFileBound);
  }
  if (read.notText) return MemoFileName(path) + "はテキストファイルではありません。";
  return MemoFileName(path) + "はオフセット " +
         convert::NumberToText(static_cast<double>(read.brokenAt)) +
         " のバイトで UTF-8 として壊れています (Shift_JIS としても読めません)。";
}

std::string WriteFailure(const MemoWrite& write, const std::string& path) {
  if (!write.unencodable.empty()) {
    return MemoFileName(path) + "に保存できません: " + Quoted(write.unencodable) +
           "は Shift_JIS で書けない文字です。何も書き込んでいません。";
  }
  return fileio::WriteFailureMessage(MemoFileName(path), write.written);
}

void ShowMemoPath(Form1& form) { form.Text12->SetText(toolkit::ShownName(form.MemoPath)); }

// A file that cannot be read leaves the memo as it is, and no longer its own: the memo does
// not hold what that file holds now.
void OpenMemo(Form1& form) {
  // Stamped before the read: a change while it reads shows as a change later.
  std::optional<workspace::OwnFile> file = workspace::OwnFileAt(form.MemoPath);
  MemoRead read = workspace::ReadMemo(form.MemoPath);
  if (!read.Read()) {
    form.memoFile.reset();
    form.window.ShowWarning(ReadFailure(read, form.MemoPath));
    return;
  }
  // A later "保存" writes the memo back in the form it came in.
  form.memoForm = read.form;
  form.memoFile = std::move(file);
  form.Text13->SetText(std::move(read.text));
}

// A new file and the memo's own file are saved at once; any other file is the user's until
// the user says it may go. The question names the file as the list shows it; the path box
// beside it shows where it lies.
bool MayReplace(const Form1& form) {
  const workspace::Replacing replacing = workspace::WhatSaveReplaces(form.memoFile, form.MemoPath);
  if (replacing == workspace::Replacing::Nothing || replacing == workspace::Replacing::OwnFile) {
    return true;
  }
  const std::string_view why = replacing == workspace::Replacing::NotOpened
                                   ? "は開いていないファイルです。"
                                   : "はほかのプログラムが変更しました。";
  const std::string name = form.MemoPath.substr(form.MemoPath.rfind(kSeparator) + 1);
  return form.window.Ask(Quoted(toolkit::ShownName(name)) + std::string(why) + "上書きしますか？");
}

void SaveMemo(Form1& form) {
  if (!MayReplace(form)) return;
  const MemoWrite write =
      workspace::WriteMemoRecord(form.MemoPath, form.Text13->Text(), form.memoForm);
  if (!write.Saved()) {
    form.window.ShowWarning(WriteFailure(write, form.MemoPath));
    return;
  }
  form.memoFile = workspace::OwnFileAt(form.MemoPath);
  // A memo saved into the folder on view is listed at once, so it can be picked again.
  form.File2->Refresh();
}

}  // namespace

std::string DefaultMemoPath(const Form1& form) {
  return JoinPath(form.File2->Folder(), kDefaultMemoName);
}

void StartWorkspace(Form1& form) {
  form.MemoPath = DefaultMemoPath(form);
  ShowMemoPath(form);
  form.calculator = CalculatorState{};
}

void Drive1Change(Form1& form) {
  const std::string drive = form.Drive1->Drive();
  if (!form.Dir1->SetPath(drive)) {
    // The lists stay on the folder they show; the drive list goes back to its drive.
    form.Drive1->SelectDriveOf(form.Dir1->Path());
    form.window.ShowWarning("ドライブ" + Quoted(drive) + "を読み込めません。");
    return;
  }
  form.Text12->SetText(DriveRootText(drive));
}

void Dir1Change(Form1& form) {
  form.File2->SetFolder(form.Dir1->Path(), form.Dir1->FolderRead());
  form.Text12->SetText(FolderText(form.Dir1->Path()));
}

void Dir1Click(Form1& form) { form.Text12->SetText(FolderText(form.Dir1->Path())); }

// The path box shows the clicked file at once: what "保存" would write is what the user sees.
void File2Click(Form1& form) {
  form.MemoPath = JoinPath(form.File2->Folder(), form.File2->FileName());
  ShowMemoPath(form);
}

void Command5Click(Form1& form, int index) {
  if (index == kNew) {
    form.Text13->SetText(std::string());
    form.memoForm = {};
    form.memoFile.reset();
    form.MemoPath = DefaultMemoPath(form);
    ShowMemoPath(form);
  } else if (!form.MemoPath.empty()) {
    if (index == kOpen) OpenMemo(form);
    if (index == kSave) SaveMemo(form);
    ShowMemoPath(form);
  }
  if (index == kNyo) form.Text13->InsertAtCaret("にょ");
  if (index == kNyu) form.Text13->InsertAtCaret("にゅ");
  form.window.SetFocus(*form.Text13);
}

void CalcKeyClick(Form1& form, int keyCode) {
  KeyResult result = workspace::PressKey(form.calculator, keyCode, form.CalcCheck1->Value() == 1);
  if (!result.log.empty()) form.Text13->InsertAtCaret(result.log);
  if (!result.display.empty()) form.CalcText1->SetText(std::move(result.display));
}

}  // namespace varneth::sheet
