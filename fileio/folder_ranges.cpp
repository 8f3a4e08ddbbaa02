// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fileio/folder_ranges.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <system_error>
#include <thread>

#include "fileio/descriptor.h"

namespace varneth::fileio {

namespace {

constexpr std::size_t kBatchBytes = std::size_t{64} << 10;
constexpr long kExt4Magic = 0xEF53;
// An entry's position in an indexed ext4 folder is its hash, below 2^63 for a 64-bit reader.
constexpr std::uint64_t kPositions = std::uint64_t{1} << 63;
constexpr std::uint64_t kBeyond = std::numeric_limits<std::uint64_t>::max();

struct Range {
  std::uint64_t start = 0;
  std::uint64_t end = kBeyond;
  std::uint64_t next = kBeyond;  // the position of the first entry after the range, if any
  bool read = false;
};

// The entries from the descriptor's position on; in a range of an indexed folder, until one
// lies at or beyond `range.end` (positions grow as the entries come; the first's is not told,
// the others' are the previous one's d_off).
void ReadRange(int fd, std::size_t number, Range& range, bool ranged, const EntryVisitor& visit) {
  std::vector<char> batch(kBatchBytes);
  bool first = true;
  std::uint64_t at = range.start;
  for (;;) {
    const ssize_t filled = ::getdents64(fd, batch.data(), batch.size());
    if (filled < 0) return;
    if (filled == 0) break;
    for (ssize_t offset = 0; offset < filled;) {
      const auto* entry = reinterpret_cast<const dirent64*>(batch.data() + offset);
      offset += entry->d_reclen;
      if (!first && at >= range.end) {
        range.next = at;
        range.read = true;
        return;
      }
      const auto following = static_cast<std::uint64_t>(entry->d_off);
      if (ranged && !first && following < at) return;  // not in the order of positions
      first = false;
      at = following;
      visit(number, *entry);
    }
  }
  range.read = true;
}

bool RangesFit(int folder, std::size_t smallest) {
  struct statfs system {};
  struct stat info {};
  int flags = 0;
  return ::fstatfs(folder, &system) == 0 && system.f_type == kExt4Magic &&
         ::fstat(folder, &info) == 0 && static_cast<std::size_t>(info.st_size) >= smallest &&
         ::ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_INDEX_FL) != 0;
}

// Each range on a descriptor of its own, at its start; a few threads take the ranges in turn.
bool ReadRanges(int folder, std::vector<Range>& ranges, const EntryVisitor& visit) {
  const std::size_t workers = std::min<std::size_t>(ranges.size(), 8);
  const auto work = [&](std::size_t worker) {
    for (std::size_t k = worker; k < ranges.size(); k += workers) {
      const Descriptor fd(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      const auto start = static_cast<off_t>(ranges[k].start);
      if (!fd.Valid() || ::lseek(fd.Get(), start, SEEK_SET) != start) return;
      ReadRange(fd.Get(), k, ranges[k], true, visit);
    }
  };
  std::vector<std::thread> threads;
  try {
    for (std::size_t w = 1; w < workers; ++w) threads.emplace_back(work, w);
  } catch (const std::system_error&) {
    for (std::thread& thread : threads) thread.join();
    return false;
  }
  work(0);
  for (std::thread& thread : threads) thread.join();
  return std::all_of(ranges.begin(), ranges.end(), [](const Range& r) { return r.read; });
}

}  // namespace

std::vector<bool> ReadEntries(int folder, std::size_t ranges, std::size_t smallest,
                              const EntryVisitor& visit) {
  if (ranges <= 1 || !RangesFit(folder, smallest)) {
    Range all;
    ReadRange(folder, 0, all, false, visit);
    return {true};
  }
  std::vector<Range> parts(ranges);
  const std::uint64_t width = kPositions / ranges;
  for (std::size_t k = 0; k < ranges; ++k) {
    parts[k].start = k * width;
    parts[k].end = k + 1 < ranges ? (k + 1) * width : kBeyond;
  }
  if (!ReadRanges(folder, parts, visit)) return {};
  // A range's first entry is the first at or after its start; where no entry lies inside the
  // range, that is one of a later range. The first entry after the last range that counts is
  // where the next counting range must begin.
  std::vector<bool> counts(ranges, false);
  counts[0] = true;
  std::uint64_t frontier = parts[0].next;
  for (std::size_t k = 1; k < ranges; ++k) {
    counts[k] = frontier < parts[k].end;
    if (counts[k]) frontier = parts[k].next;
  }
  return counts;
}

}  // namespace varneth::fileio
