#pragma once
// The journal of an in-place write: before the writer puts new bytes into a file itself,
// they go whole into a journal in the state folder, flushed with the folder; the in-place
// write follows, and the journal goes last. A journal that is still there at the next start
// tells what the file was to become (interrupted_saves.h). It records the target's path as
// the bytes the writer used, its device and inode (a file that has taken the name since is
// not touched), the old size and a hash of the old bytes (a file not touched yet is left
// alone), and the new bytes with their hash.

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
  std::uint64_t oldSize = 0;
  std::string_view oldHash;
  std::string_view bytes;  // the new content
};

// A hash of the bytes that tells contents apart (SHA-256).
std::string ContentHash(std::string_view bytes);

std::string JournalRecord(const Journal& journal);
// The journal a record holds, or nullopt when it holds none (cut short, another format, new
// bytes that do not match their hash).
std::optional<Journal> ParseJournal(std::string_view record);

// Journals are named "journal-<pid>-<n>" in the state folder.
inline constexpr std::string_view kJournalPrefix = "journal-";

// Writes the journal of an in-place write of `bytes` over `target` (which is `info` and holds
// `old`): whole and flushed, with the folder. Its path, or empty with `cause` set.
std::string KeepJournal(const std::string& target, const struct stat& info, std::string_view old,
                        std::string_view bytes, int& cause);
// Removes a journal whose write is done, flushing the folder.
void DropJournal(const std::string& path);

}  // namespace varneth::fileio
