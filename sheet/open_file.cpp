// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/open_file.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "charfile/messages.h"
#include "fileio/folder_entries.h"
#include "sheet/form1.h"
#include "sheet/save_load.h"
#include "toolkit/shown_name.h"

namespace varneth::sheet {

void OpenCharacterFile(Form1& form, const std::string& path) {
  // The path's bytes reach the file as they came (std::filesystem keeps them); the messages
  // name it as the window shows names.
  const std::string shown = toolkit::ShownName(path);
  struct stat info {};
  const bool found = path.find('\0') == std::string::npos && ::stat(path.c_str(), &info) == 0;
  if (!found || !S_ISREG(info.st_mode)) {
    const auto why = found ? fileio::ReadError::NotRegularFile : fileio::ReadError::NotFound;
    form.window.ShowWarning(charfile::ReadFailedMessage(shown, why));
    return;
  }
  std::error_code error;
  const std::filesystem::path file = std::filesystem::absolute(path, error).lexically_normal();
  const std::string name = file.filename().string();
  // File1's pattern decides what a character file is called, as it does in the window.
  if (error || !fileio::MatchesPattern(name, form.File1->Pattern())) {
    form.window.ShowWarning(charfile::NotACharacterFileMessage(shown));
    return;
  }
  const std::string folder = file.parent_path().string();
  if (folder != form.workingFolder) {
    form.workingFolder = folder;
    // The file last loaded lies in the folder left behind.
    form.loadedCharFile.clear();
  }
  form.File1->SetFolder(folder);
  // File1 leaves hidden files out, and a file may go between the look and the listing.
  if (!form.File1->UserPick(name)) {
    form.window.ShowWarning(charfile::ReadFailedMessage(shown, fileio::ReadError::NotFound));
    return;
  }
  LoadPickedCharacterFile(form);
}

}  // namespace varneth::sheet
