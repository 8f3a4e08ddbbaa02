#include "fileio/journal.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <QByteArrayView>
#include <QCryptographicHash>

#include "fileio/replace_file.h"
#include "fileio/state_folder.h"
#include "fileio/writer_tag.h"

namespace varneth::fileio {
namespace {

// The record: the mark, five numbers in the machine's own order (a journal never leaves the
// machine), the two hashes, the target's path, then the new bytes to the end.
constexpr std::string_view kMark = "VARNETH-JOURNAL1";
constexpr std::size_t kHashSize = 32;
constexpr std::size_t kNumbers = 5;
constexpr std::size_t kHeader = kMark.size() + kNumbers * sizeof(std::uint64_t) + 2 * kHashSize;

void PutNumber(std::string& out, std::uint64_t value) {
  std::array<char, sizeof value> raw{};
  std::memcpy(raw.data(), &value, sizeof value);
  out.append(raw.data(), raw.size());
}

std::uint64_t NumberAt(std::string_view record, std::size_t index) {
  std::uint64_t value = 0;
  std::memcpy(&value, record.data() + kMark.size() + index * sizeof value, sizeof value);
  return value;
}

}  // namespace

std::string ContentHash(std::string_view bytes) {
  const QByteArray hash =
      QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                               QCryptographicHash::Sha256);
  return {hash.constData(), static_cast<std::size_t>(hash.size())};
}

std::string JournalRecord(const Journal& journal) {
  std::string record(kMark);
  record.reserve(kHeader + journal.target.size() + journal.bytes.size());
  for (const std::uint64_t number :
       {journal.device, journal.inode, journal.oldSize, std::uint64_t{journal.target.size()},
        std::uint64_t{journal.bytes.size()}}) {
    PutNumber(record, number);
  }
  record += journal.oldHash;
  record += ContentHash(journal.bytes);
  record += journal.target;
  record += journal.bytes;
  return record;
}

std::optional<Journal> ParseJournal(std::string_view record) {
  if (record.size() < kHeader || !record.starts_with(kMark)) return std::nullopt;
  const std::uint64_t pathSize = NumberAt(record, 3);
  const std::uint64_t newSize = NumberAt(record, 4);
  const std::string_view rest = record.substr(kHeader);
  if (pathSize == 0 || pathSize > rest.size() || newSize != rest.size() - pathSize) {
    return std::nullopt;
  }
  const std::string_view hashes = record.substr(kHeader - 2 * kHashSize, 2 * kHashSize);
  Journal journal{.target = rest.substr(0, pathSize),
                  .device = NumberAt(record, 0),
                  .inode = NumberAt(record, 1),
                  .oldSize = NumberAt(record, 2),
                  .oldHash = hashes.substr(0, kHashSize),
                  .bytes = rest.substr(pathSize)};
  if (ContentHash(journal.bytes) != hashes.substr(kHashSize)) return std::nullopt;
  return journal;
}

std::string KeepJournal(const std::string& target, const struct stat& info, std::string_view old,
                        std::string_view bytes, int& cause) {
  const std::string folder = MadeStateFolder();
  if (folder.empty()) {
    cause = 0;
    return {};
  }
  static unsigned written = 0;
  const std::string path = folder + "/" + std::string(kJournalPrefix) + WriterTag(written++);
  const std::string oldHash = ContentHash(old);
  // The next start may run in another folder.
  std::error_code error;
  const std::string absolute = std::filesystem::absolute(target, error).string();
  const Journal journal{.target = error ? target : absolute,
                        .device = static_cast<std::uint64_t>(info.st_dev),
                        .inode = static_cast<std::uint64_t>(info.st_ino),
                        .oldSize = old.size(),
                        .oldHash = oldHash,
                        .bytes = bytes};
  // Whole or not there at all, as every file the writer makes.
  const Replaced kept = ReplaceThroughNewFile(path, nullptr, JournalRecord(journal));
  cause = kept.cause;
  return kept.error == WriteError::None ? path : std::string();
}

void DropJournal(const std::string& path) {
  ::unlink(path.c_str());
  SyncFolder(FolderOf(path));
}

}  // namespace varneth::fileio
