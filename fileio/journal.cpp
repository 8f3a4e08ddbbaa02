// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fileio/journal.h"

#include <unistd.h>

#include <algorithm>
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
// machine), a hash of all that follows, then the target's path, the old and the new bytes.
constexpr std::string_view kMark = "VARNETH-JOURNAL2";
constexpr std::size_t kHashSize = 32;
constexpr std::size_t kNumbers = 5;
constexpr std::size_t kHeader = kMark.size() + kNumbers * sizeof(std::uint64_t) + kHashSize;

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

std::string HashOf(std::string_view bytes) {
  const QByteArray hash =
      QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                               QCryptographicHash::Sha256);
  return {hash.constData(), static_cast<std::size_t>(hash.size())};
}

}  // namespace

std::string JournalRecord(const Journal& journal) {
  std::string body;
  body.reserve(journal.target.size() + journal.old.size() + journal.bytes.size());
  body.append(journal.target).append(journal.old).append(journal.bytes);
  std::string record(kMark);
  record.reserve(kHeader + body.size());
  for (const std::uint64_t number :
       {journal.device, journal.inode, std::uint64_t{journal.target.size()},
        std::uint64_t{journal.old.size()}, std::uint64_t{journal.bytes.size()}}) {
    PutNumber(record, number);
  }
  record += HashOf(body);
  record += body;
  return record;
}

std::optional<Journal> ParseJournal(std::string_view record) {
  if (record.size() < kHeader || !record.starts_with(kMark)) return std::nullopt;
  const std::string_view body = record.substr(kHeader);
  const std::uint64_t pathSize = NumberAt(record, 2);
  const std::uint64_t oldSize = NumberAt(record, 3);
  const std::uint64_t newSize = NumberAt(record, 4);
  // Each no larger than the body, so their sum cannot wrap around.
  if (pathSize == 0 || pathSize > body.size() || oldSize > body.size() || newSize > body.size() ||
      pathSize + oldSize + newSize != body.size() ||
      HashOf(body) != record.substr(kHeader - kHashSize, kHashSize)) {
    return std::nullopt;
  }
  return Journal{.target = body.substr(0, pathSize),
                 .device = NumberAt(record, 0),
                 .inode = NumberAt(record, 1),
                 .old = body.substr(pathSize, oldSize),
                 .bytes = body.substr(pathSize + oldSize)};
}

bool TornBetween(std::string_view content, std::string_view old, std::string_view bytes) {
  // How far the content is the new bytes.
  const std::size_t written = static_cast<std::size_t>(
      std::mismatch(content.begin(), content.end(), bytes.begin(), bytes.end()).first -
      content.begin());
  // Past the old length there are no old bytes left: the new ones, cut short.
  if (content.size() > old.size()) return written == content.size();
  if (content.size() != old.size()) return false;
  // From where on the content is the old bytes.
  std::size_t kept = old.size();
  while (kept > 0 && content[kept - 1] == old[kept - 1]) --kept;
  return kept <= written;
}

std::string KeepJournal(const std::string& target, const struct stat& info, std::string_view old,
                        std::string_view bytes, int& cause) {
  cause = 0;
  const std::string folder = MadeStateFolder();
  if (folder.empty()) return {};
  static unsigned written = 0;
  const std::string path = folder + "/" + std::string(kJournalPrefix) + WriterTag(written++);
  // The next start may run in another folder.
  std::error_code error;
  const std::string absolute = std::filesystem::absolute(target, error).string();
  const Journal journal{.target = error ? target : absolute,
                        .device = static_cast<std::uint64_t>(info.st_dev),
                        .inode = static_cast<std::uint64_t>(info.st_ino),
                        .old = old,
                        .bytes = bytes};
  // Whole or not there at all, as every file the writer makes.
  if (kHeader + journal.target.size() + old.size() + bytes.size() > kJournalBound) {
    cause = EFBIG;
    return {};
  }
  const Replaced kept = ReplaceThroughNewFile(path, nullptr, JournalRecord(journal));
  cause = kept.cause;
  return kept.error == WriteError::None ? path : std::string();
}

void DropJournal(const std::string& path) {
  ::unlink(path.c_str());
  SyncFolder(FolderOf(path));
}

}  // namespace varneth::fileio
