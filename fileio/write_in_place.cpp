#include "fileio/write_in_place.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fileio/descriptor.h"

namespace varneth::fileio {

namespace {

bool Replace(int fd, std::string_view bytes) {
  return WriteAllAt(fd, bytes, 0) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 &&
         ::fsync(fd) == 0;
}

}  // namespace

WriteError WriteInPlace(const std::string& path, std::string_view bytes, std::size_t keepBound) {
  // Without blocking and without following a link swapped in since the target was checked.
  Descriptor file(::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.Valid()) return WriteError::Failed;
  struct stat info{};
  if (::fstat(file.Get(), &info) != 0) return WriteError::Failed;
  if (!S_ISREG(info.st_mode)) return WriteError::NotRegularFile;
  if (static_cast<std::size_t>(info.st_size) > keepBound) return WriteError::Failed;
  std::string old;
  old.reserve(static_cast<std::size_t>(info.st_size) + 1);
  if (!ReadUpTo(file.Get(), keepBound + 1, 0, old) || old.size() > keepBound) {
    return WriteError::Failed;
  }
  if (Replace(file.Get(), bytes)) return file.Close() ? WriteError::None : WriteError::Failed;
  // The old bytes fit where they stood, so putting them back needs no new space.
  return Replace(file.Get(), old) ? WriteError::Failed : WriteError::NotRestored;
}

}  // namespace varneth::fileio
