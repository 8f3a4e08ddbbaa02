// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The journal of an in-place write: before the writer puts new bytes into a file itself,
// they go whole into a journal in the state folder, flushed with the folder; the in-place
// write follows, and the journal goes last. A journal that is still there at the next start
// tells what the file was to become (interrupted_saves.h). It records the target's path as
// the bytes the writer used, its device and inode (a file that has taken the name since is
// not touched), and its old and its new bytes, so that only a file torn by this very write
// (the new bytes over the old up to some point) is finished, and a file left whole, or
// written by anything else since, is left alone.

#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varneth::fileio {

// Views into the record it was read from, or into what the writer holds.
struct Journal {
  std::string_view target;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::string_view old;    // the content before the write
  std::string_view bytes;  // the new content
};

std::string JournalRecord(const Journal& journal);
// The journal a record holds, or nullopt when it holds none (cut short, another format,
// bytes that do not match the record's hash).
std::optional<Journal> ParseJournal(std::string_view record);

// Whether `content` is what writing `bytes` from the start over `old` leaves when it is cut
// short before it is done: the new bytes up to some point, the old ones after it.
bool TornBetween(std::string_view content, std::string_view old, std::string_view bytes);

// The largest journal the writer makes, and the start reads: an old and a new memo file of
// the largest size that is read, with room for the record's header and path.
inline constexpr std::size_t kJournalBound = (std::size_t{128} << 20) + (std::size_t{1} << 16);

// Journals are named "journal-<pid>-<n>" in the state folder.
inline constexpr std::string_view kJournalPrefix = "journal-";

// Writes the journal of an in-place write of `bytes` over `target` (which is `info` and holds
// `old`): whole and flushed, with the folder. Its path, or empty with `cause` set (0 where
// there is no state folder, EFBIG for a journal beyond the bound).
std::string KeepJournal(const std::string& target, const struct stat& info, std::string_view old,
                        std::string_view bytes, int& cause);
// Removes a journal whose write is done, flushing the folder.
void DropJournal(const std::string& path);

}  // namespace varneth::fileio
