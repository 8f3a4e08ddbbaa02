#include "fileio/temporary_names.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <memory>

#include "fileio/writer_tag.h"

namespace varneth::fileio {
namespace {

constexpr std::string_view kMark = "varneth-";

}  // namespace

std::string TemporaryNameFor(std::string_view targetName, unsigned n) {
  const std::string tagged = std::string(kMark) + WriterTag(n);
  std::string name = "." + std::string(targetName) + "." + tagged;
  return name.size() <= NAME_MAX ? name : "." + tagged;
}

bool IsStrayTemporary(std::string_view name) {
  const std::size_t mark = name.rfind(kMark);
  // ".varneth-<tag>" or ".<target>.varneth-<tag>"
  if (mark == std::string_view::npos || mark == 0 || name.front() != '.' || name[mark - 1] != '.') {
    return false;
  }
  const std::optional<int> writer = WriterOfTag(name.substr(mark + kMark.size()));
  return writer && !IsRunning(*writer);
}

void RemoveStrayTemporaries(const std::string& folder) {
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
  if (!listing) return;
  const int fd = ::dirfd(listing.get());
  while (const dirent* entry = ::readdir(listing.get())) {
    if (!IsStrayTemporary(entry->d_name)) continue;
    struct stat info {};
    // Only what the writer makes: never a folder, never through a link.
    if (::fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)) {
      ::unlinkat(fd, entry->d_name, 0);
    }
  }
}

}  // namespace varneth::fileio
