// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fileio/write_in_place.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "fileio/descriptor.h"
#include "fileio/journal.h"

namespace varneth::fileio {

namespace {

void Fail(WriteResult& result, WriteError error, int cause) {
  result.error = error;
  result.cause = cause;
}

}  // namespace

bool WriteOver(int fd, std::string_view bytes) {
  return WriteAllAt(fd, bytes, 0) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 &&
         ::fsync(fd) == 0;
}

void WriteInPlace(const std::string& path, std::string_view bytes, std::size_t keepBound,
                  WriteResult& result) {
  // Without blocking and without following a link swapped in since the target was checked.
  Descriptor file(::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat info {};
  if (!file.Valid() || ::fstat(file.Get(), &info) != 0)
    return Fail(result, WriteError::Failed, errno);
  if (!S_ISREG(info.st_mode)) return Fail(result, WriteError::NotRegularFile, 0);
  if (static_cast<std::size_t>(info.st_size) > keepBound) {
    return Fail(result, WriteError::Failed, EFBIG);
  }
  std::string old;
  old.reserve(static_cast<std::size_t>(info.st_size) + 1);
  if (!ReadUpTo(file.Get(), keepBound + 1, 0, old)) return Fail(result, WriteError::Failed, errno);
  if (old.size() > keepBound) return Fail(result, WriteError::Failed, EFBIG);
  int cause = 0;
  const std::string journal = KeepJournal(path, info, old, bytes, cause);
  if (journal.empty()) return Fail(result, WriteError::NoJournal, cause);
  if (WriteOver(file.Get(), bytes)) {
    const bool closed = file.Close();
    if (!closed) Fail(result, WriteError::Failed, errno);
    DropJournal(journal);
    return;
  }
  cause = errno;
  // The old bytes fit where they stood, so putting them back needs no new space. Where even
  // that fails, the journal stays, and the next start gives the file its new bytes whole.
  if (!WriteOver(file.Get(), old)) return Fail(result, WriteError::NotRestored, cause);
  DropJournal(journal);
  Fail(result, WriteError::Failed, cause);
}

}  // namespace varneth::fileio
