// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The drive list, folder list and file list, over the platform's file system. Paths are
// absolute, UTF-8, with the platform's separator. Reading a folder never throws: a folder
// that cannot be read gives an empty list and a false result.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fileio/folder_entries.h"
#include "fileio/name_list.h"
#include "toolkit/control.h"

namespace varneth::toolkit {

// The files of one folder whose names match a pattern ("*.ary", "*" for all), in ascending
// order of name. Clicking an entry selects it and raises Click.
class FileList : public Control {
 public:
  FileList(std::string name, int index) : Control(Kind::FileList, std::move(name), index) {}

  const std::string& Folder() const { return folder_; }
  const std::string& Pattern() const { return pattern_; }
  const fileio::NameList& Items() const { return items_; }
  int ListIndex() const { return listIndex_; }
  // The selected file name, empty when none is selected.
  std::string FileName() const;
  // Counts the changes of the items; the last change left its first KeptItems() as they were.
  // A view extends what it shows by these rather than keeping a copy of every name.
  std::uint64_t ItemsRevision() const { return itemsRevision_; }
  std::size_t KeptItems() const { return keptItems_; }

  void SetPattern(std::string pattern);
  // Moves to the folder and rereads it, or takes the names of a read of it just made (the
  // lists showing one folder read it once and share it); the selection is cleared. False if
  // unreadable.
  bool SetFolder(std::string folder, std::shared_ptr<const fileio::FolderNames> read = nullptr);
  // Rereads the folder; the selected name stays selected while the file is still listed.
  bool Refresh(std::shared_ptr<const fileio::FolderNames> read = nullptr);
  // The user clicks the entry; false (nothing happens) when it is not listed.
  bool UserPick(std::string_view fileName);

  friend struct StateCopy;  // toolkit/state_copy.h
 private:
  std::string folder_;
  std::string pattern_ = "*";
  void ItemsChanged(std::size_t kept);

  fileio::NameList items_;
  int listIndex_ = -1;
  std::uint64_t itemsRevision_ = 0;
  std::size_t keptItems_ = 0;
};

// A folder list: the way from the root down to the current folder, then its subfolders.
// A change of the current folder raises Change; clicking an entry without opening it raises
// Click.
class DirList : public Control {
 public:
  DirList(std::string name, int index) : Control(Kind::DirList, std::move(name), index) {}

  const std::string& Path() const { return path_; }
  const std::vector<std::string>& Entries() const { return entries_; }
  // Moves to the folder (absolute, or relative to the current one). False and no change
  // when it is not a readable folder.
  bool SetPath(const std::string& path, std::shared_ptr<const fileio::FolderNames> read = nullptr);
  // Rereads the current folder's subfolders without moving.
  void Refresh(const fileio::FolderNames* read = nullptr);
  // While the Change of a move runs, the read of the folder moved to: a file list that is
  // to show the same folder takes its names from it instead of reading it again.
  const std::shared_ptr<const fileio::FolderNames>& FolderRead() const { return folderRead_; }
  void UserClickEntry() const { RaiseClick(); }

  friend struct StateCopy;  // toolkit/state_copy.h
 private:
  std::string path_;
  std::vector<std::string> entries_;
  std::shared_ptr<const fileio::FolderNames> folderRead_;
};

// A drive list: on Linux the mounted volumes a user can browse, by their root path, the
// root first. Choosing another drive raises Change.
class DriveList : public Control {
 public:
  DriveList(std::string name, int index) : Control(Kind::DriveList, std::move(name), index) {}

  const std::vector<std::string>& Items() const { return items_; }
  int ListIndex() const { return listIndex_; }
  const std::string& Drive() const { return drive_; }

  void SetItems(std::vector<std::string> drives);  // raises nothing
  // Selects the drive at the position; raises Change when the drive differs.
  bool SetListIndex(int position);
  // Selects the drive that holds the path, without an event (start-up).
  void SelectDriveOf(const std::string& path);

  friend struct StateCopy;  // toolkit/state_copy.h
 private:
  std::vector<std::string> items_;
  int listIndex_ = -1;
  std::string drive_;
};

// The volumes of this machine that a user can browse, root first.
std::vector<std::string> MountedDrives();

}  // namespace varneth::toolkit
