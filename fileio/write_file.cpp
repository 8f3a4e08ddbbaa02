#include "fileio/write_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <optional>

#include "convert/convert.h"
#include "fileio/descriptor.h"
#include "fileio/write_in_place.h"

namespace varneth::fileio {

namespace {

// As many links in a row as the kernel itself follows.
constexpr int kMaxLinks = 40;

// The file the path names once every link is followed, and what stands there now.
struct Target {
  std::string path;
  std::optional<struct stat> existing;
};

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

WriteError ErrorOf(int error) {
  return error == ENAMETOOLONG || error == EILSEQ ? WriteError::NameRefused : WriteError::Failed;
}

// Follows the links one by one, so that a dangling link gives the file it would create.
std::optional<Target> Resolve(std::string path, WriteError& error) {
  for (int hop = 0; hop <= kMaxLinks; ++hop) {
    struct stat info{};
    if (::lstat(path.c_str(), &info) != 0) {
      if (errno != ENOENT) {
        error = ErrorOf(errno);
        return std::nullopt;
      }
      return Target{std::move(path), std::nullopt};
    }
    if (!S_ISLNK(info.st_mode)) return Target{std::move(path), info};
    std::array<char, PATH_MAX> link{};
    const ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= link.size()) break;
    std::string next(link.data(), static_cast<std::size_t>(length));
    path = next.front() == '/' ? std::move(next) : FolderOf(path) + "/" + next;
  }
  error = WriteError::Failed;
  return std::nullopt;
}

// A new name beside the target that nothing else uses; short, so that a long target name
// does not make it too long.
Descriptor MakeTemporary(const std::string& folder, std::string& name) {
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    name = folder + "/.varneth-" + convert::NumberToText(::getpid()) + "-" +
           convert::NumberToText(attempt);
    Descriptor file(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (file.Valid() || errno != EEXIST) return file;
  }
  return Descriptor();
}

// Written, counted, flushed, closed, renamed: any failure removes the temporary file.
WriteError WriteThroughTemporary(Descriptor& file, const std::string& temporary,
                                 const Target& target, std::string_view bytes) {
  if (target.existing) {
    // The new file takes the old one's permissions; its owner where the process may.
    ::fchmod(file.Get(), target.existing->st_mode & 07777);
    if (::fchown(file.Get(), target.existing->st_uid, target.existing->st_gid) != 0) {
      // Another user's file in a folder this user may write: the copy becomes this user's.
    }
  }
  const bool written = WriteAllAt(file.Get(), bytes, 0) && ::fsync(file.Get()) == 0;
  if (!file.Close() || !written || ::rename(temporary.c_str(), target.path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return ErrorOf(error);
  }
  return WriteError::None;
}

}  // namespace

WriteResult WriteWholeFile(const std::string& path, std::string_view bytes,
                           std::size_t keepBound) {
  // A NUL would end the name early and write another file.
  if (path.empty() || path.find('\0') != std::string::npos) return {WriteError::NameRefused};
  WriteError error = WriteError::None;
  const std::optional<Target> target = Resolve(path, error);
  if (!target) return {error};
  WriteResult result{.hadOldFile = target->existing.has_value()};
  if (result.hadOldFile && !S_ISREG(target->existing->st_mode)) {
    result.error = WriteError::NotRegularFile;
    return result;
  }
  // A rename would give the other names of a hard-linked file the old bytes to keep.
  if (!result.hadOldFile || target->existing->st_nlink <= 1) {
    std::string temporary;
    Descriptor file = MakeTemporary(FolderOf(target->path), temporary);
    if (file.Valid()) {
      result.error = WriteThroughTemporary(file, temporary, *target, bytes);
      return result;
    }
    // Nothing to write into: the folder refuses the new file, and so the target.
    if (!result.hadOldFile) {
      result.error = ErrorOf(errno);
      return result;
    }
  }
  result.inPlace = true;
  result.error = WriteInPlace(target->path, bytes, keepBound);
  return result;
}

}  // namespace varneth::fileio
