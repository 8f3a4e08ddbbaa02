// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fileio/interrupted_saves.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <system_error>

#include "fileio/descriptor.h"
#include "fileio/journal.h"
#include "fileio/read_file.h"
#include "fileio/state_folder.h"
#include "fileio/temporary_names.h"
#include "fileio/write_in_place.h"
#include "fileio/writer_tag.h"

namespace varneth::fileio {
namespace {

JournalOutcome Finish(const Journal& journal) {
  const std::string target(journal.target);
  Descriptor file(::open(target.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.Valid()) {
    // Gone, or a link now: a file the journal is not about. Anything else may pass (a disk
    // not mounted yet), and the journal waits for the next start.
    return errno == ENOENT || errno == ELOOP || errno == ENOTDIR ? JournalOutcome::Replaced
                                                                 : JournalOutcome::Kept;
  }
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) return JournalOutcome::Kept;
  if (!S_ISREG(info.st_mode) || static_cast<std::uint64_t>(info.st_dev) != journal.device ||
      static_cast<std::uint64_t>(info.st_ino) != journal.inode) {
    return JournalOutcome::Replaced;
  }
  std::string content;
  const std::size_t longest = std::max(journal.old.size(), journal.bytes.size());
  if (!ReadUpTo(file.Get(), longest + 1, 0, content)) return JournalOutcome::Kept;
  if (content == journal.bytes || content == journal.old) return JournalOutcome::Whole;
  if (!TornBetween(content, journal.old, journal.bytes)) return JournalOutcome::Changed;
  return WriteOver(file.Get(), journal.bytes) ? JournalOutcome::Finished : JournalOutcome::Kept;
}

}  // namespace

JournalOutcome FinishJournal(const std::string& path) {
  const ReadResult read = ReadWholeFile(path, kJournalBound);
  if (read.error == ReadError::Unreadable) return JournalOutcome::Kept;
  const std::optional<Journal> journal = ParseJournal(read.bytes);
  const JournalOutcome outcome = journal ? Finish(*journal) : JournalOutcome::Unreadable;
  if (outcome != JournalOutcome::Kept) DropJournal(path);
  return outcome;
}

std::shared_ptr<const FolderNames> FinishInterruptedSaves(const std::string& workingFolder) {
  auto read = std::make_shared<FolderNames>(ReadFolder(workingFolder));
  RemoveStrayTemporaries(workingFolder, read->hidden);
  read->hidden = {};
  const std::string state = StateFolder();
  if (state.empty()) return read;
  RemoveStrayTemporaries(state);
  // Stepped with an error code: nothing here may throw, whatever the folder does meanwhile.
  std::error_code error;
  for (std::filesystem::directory_iterator entry(state, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (!name.starts_with(kJournalPrefix)) continue;
    // A planner still running may be in the middle of that write.
    const std::optional<int> writer =
        WriterOfTag(std::string_view(name).substr(kJournalPrefix.size()));
    if (writer && IsRunning(*writer)) continue;
    FinishJournal(entry->path().string());
  }
  return read;
}

}  // namespace varneth::fileio
