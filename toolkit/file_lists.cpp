// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/file_lists.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>

#include <QFileInfo>
#include <QStorageInfo>
#include <QString>

#include "fileio/folder_entries.h"
#include "toolkit/q_string.h"

namespace varneth::toolkit {

namespace {

namespace fs = std::filesystem;

std::string S(const QString& text) { return text.toStdString(); }

// Paths are the folder's bytes: std::filesystem keeps them, where a QString would turn those
// that are not UTF-8 into U+FFFD and then name another folder.
std::string Absolute(const std::string& base, const std::string& path) {
  // An absolute path replaces base under operator/, so one call serves both forms. Normalizing
  // works on the text alone: "/home/user" with ".." gives "/home/", and the slash left at the end
  // is cut so that SetPath can compare folders as strings; the root keeps its slash.
  std::string joined = (fs::path(base) / path).lexically_normal().string();
  if (joined.size() > 1 && joined.ends_with('/')) joined.pop_back();
  return joined;
}

// Checked as the process is now (AT_EACCESS), not as its real user, for whom root's plain
// access() would grant everything.
bool ReadableFolder(const std::string& path) {
  struct stat info {};
  // A NUL inside the path would end c_str() early and test a different folder. Listing the names
  // needs read permission, reaching the entries needs search permission.
  return path.find('\0') == std::string::npos && ::stat(path.c_str(), &info) == 0 &&
         S_ISDIR(info.st_mode) && ::faccessat(AT_FDCWD, path.c_str(), R_OK | X_OK, AT_EACCESS) == 0;
}

// A read that the lists keep, without the hidden names they never show.
std::shared_ptr<const fileio::FolderNames> Read(const std::string& folder) {
  auto read = std::make_shared<fileio::FolderNames>(fileio::ReadFolder(folder));
  read->hidden = {};
  return read;
}

}  // namespace

std::string FileList::FileName() const {
  return listIndex_ < 0 ? std::string() : std::string(items_[static_cast<std::size_t>(listIndex_)]);
}

void FileList::SetPattern(std::string pattern) {
  pattern_ = std::move(pattern);
  Refresh();
}

bool FileList::SetFolder(std::string folder, std::shared_ptr<const fileio::FolderNames> read) {
  folder_ = std::move(folder);
  // Cleared before Refresh, which would otherwise carry the selection over to a file of the same
  // name in the new folder.
  listIndex_ = -1;
  return Refresh(std::move(read));
}

bool FileList::Refresh(std::shared_ptr<const fileio::FolderNames> read) {
  // Copied before items_ is replaced, since listIndex_ is a position in the old list only.
  const std::string selected = FileName();
  const bool readable = ReadableFolder(folder_);
  listIndex_ = -1;
  const std::size_t before = items_.size();
  if (!readable) {
    items_ = {};
    if (before != 0) ItemsChanged(0);
  } else {
    // Names in ascending byte order of their UTF-8 form, independent of the locale.
    fileio::NameList names(read != nullptr ? std::move(read) : Read(folder_), pattern_);
    const std::size_t kept = SameInFront(items_, names);
    // kept alone misses names added at the end: from a, b to a, b, c it is 2, the same as before,
    // and only the size differs. From a, b, c to a, c it is 1.
    if (kept != before || names.size() != before) ItemsChanged(kept);
    items_ = std::move(names);
    if (const auto at = items_.Find(selected); at && !selected.empty()) {
      listIndex_ = static_cast<int>(*at);
    }
  }
  Changed();
  return readable;
}

void FileList::ItemsChanged(std::size_t kept) {
  ++itemsRevision_;
  keptItems_ = kept;
}

bool FileList::UserPick(std::string_view fileName) {
  const std::optional<std::size_t> at = items_.Find(fileName);
  if (!at) return false;
  listIndex_ = static_cast<int>(*at);
  // The selection is in place and the view told before the handler runs. Picking the selected name
  // again raises Click too.
  Changed();
  RaiseClick();
  return true;
}

bool DirList::SetPath(const std::string& path, std::shared_ptr<const fileio::FolderNames> read) {
  const std::string target = Absolute(path_.empty() ? fs::current_path().string() : path_, path);
  if (!ReadableFolder(target)) return false;
  // Already there: no reread and no Change, so a Change handler that sets the same path again ends
  // here.
  if (target == path_) return true;
  path_ = target;
  if (read == nullptr) read = Read(path_);
  Refresh(read.get());
  // Drops the shared read however the move ends, also by an exception from a handler, so it is not
  // held beyond the Change.
  struct Forget {
    std::shared_ptr<const fileio::FolderNames>& read;
    ~Forget() { read = nullptr; }
  } forget{folderRead_};
  folderRead_ = std::move(read);
  RaiseChange();
  return true;
}

void DirList::Refresh(const fileio::FolderNames* read) {
  // The way down from the root: "/", "/home", "/home/user", ...
  std::vector<std::string> ancestors;
  // parent_path() of the root is the root itself, which ends the walk. It runs upwards, from
  // "/home/user" to "/home" to "/", hence the reversed copy below.
  for (fs::path walk(path_);; walk = walk.parent_path()) {
    ancestors.push_back(walk.string());
    if (walk == walk.parent_path()) break;
  }
  const std::string prefix = path_.ends_with('/') ? path_ : path_ + "/";
  fileio::FolderNames own;
  const fileio::FolderNames& names = read != nullptr ? *read : (own = fileio::ReadFolder(path_));
  fileio::TakeNames(names, fileio::EntryKind::Folder, "*", prefix, ancestors.size(), entries_);
  // The ancestors overwrite the first ancestors.size() elements, so entries_ must already be at
  // least that long after TakeNames.
  std::move(ancestors.rbegin(), ancestors.rend(), entries_.begin());
  Changed();
}

void DriveList::SetItems(std::vector<std::string> drives) {
  items_ = std::move(drives);
  listIndex_ = -1;
  // With the old drive forgotten, choosing it again after a refill counts as a different one and
  // raises Change.
  drive_.clear();
  Changed();
}

bool DriveList::SetListIndex(int position) {
  if (position < 0 || position >= static_cast<int>(items_.size())) return false;
  const std::string& chosen = items_[static_cast<std::size_t>(position)];
  listIndex_ = position;
  const bool differs = chosen != drive_;
  drive_ = chosen;
  Changed();
  if (differs) RaiseChange();
  return true;
}

void DriveList::SelectDriveOf(const std::string& path) {
  // The longest root that holds the path.
  int best = -1;
  std::size_t bestLength = 0;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const std::string& root = items_[i];
    // The added slash keeps "/mnt/a" from holding "/mnt/ab". For "/home/user" both "/" and "/home"
    // hold, and the longer one wins, 5 characters against 1.
    const bool holds = path == root || path.rfind(root.back() == '/' ? root : root + "/", 0) == 0;
    if (holds && root.size() >= bestLength) {
      best = static_cast<int>(i);
      bestLength = root.size();
    }
  }
  listIndex_ = best;
  drive_ = best < 0 ? std::string() : items_[static_cast<std::size_t>(best)];
  Changed();
}

std::vector<std::string> MountedDrives() {
  std::vector<std::string> drives{"/"};
  // Volumes a user browses: removable media and other mounted disks, not pseudo file systems.
  const QStringList places{QStringLiteral("/media/"), QStringLiteral("/mnt/"),
                           QStringLiteral("/run/media/"), QStringLiteral("/home")};
  std::vector<std::string> others;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (!volume.isValid() || !volume.isReady()) continue;
    const QString root = volume.rootPath();
    const bool browsable = std::any_of(places.begin(), places.end(),
                                       [&](const QString& p) { return root.startsWith(p); });
    if (browsable) others.push_back(S(root));
  }
  std::sort(others.begin(), others.end());
  // unique() drops only equal neighbours, so it depends on the sort; a root path reported twice is
  // then listed once.
  others.erase(std::unique(others.begin(), others.end()), others.end());
  drives.insert(drives.end(), others.begin(), others.end());
  return drives;
}

}  // namespace varneth::toolkit
