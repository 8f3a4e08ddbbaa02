// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A folder read in ranges of its hash order gives each entry once, as one pass gives it: with
// ranges far more than entries (most of them hold none, and give another range's first entry),
// with a few, and in one pass; on a file system without such ranges, in one pass.
#include "fileio/folder_ranges.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <QFile>
#include <QTemporaryDir>

#include "fileio/descriptor.h"

namespace varneth::fileio {
namespace VARNETH_UNITY_ID {

std::vector<std::string> OnePass(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  while (const dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ReadEntries, GivesEveryEntryOnceInAnyNumberOfRanges) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string root = dir.path().toStdString();
  // More than one block of entries: ext4 indexes the folder.
  for (int i = 0; i < 600; ++i) {
    QFile file(QString::fromStdString(root + "/entry " + std::to_string(i) + ".ary"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  const std::vector<std::string> expected = OnePass(root);
  for (const std::size_t ranges :
       {std::size_t{1}, std::size_t{3}, std::size_t{8}, std::size_t{2048}}) {
    const Descriptor fd(::open(root.c_str(), O_RDONLY | O_DIRECTORY));
    ASSERT_TRUE(fd.Valid());
    std::mutex guard;
    std::map<std::size_t, std::vector<std::string>> given;
    const std::vector<bool> counts =
        ReadEntries(fd.Get(), ranges, 0, [&](std::size_t range, const dirent64& entry) {
          const std::lock_guard lock(guard);
          given[range].emplace_back(entry.d_name);
        });
    ASSERT_FALSE(counts.empty()) << ranges;
    std::vector<std::string> names;
    for (const auto& [range, entries] : given) {
      ASSERT_LT(range, counts.size()) << ranges;
      if (counts[range]) names.insert(names.end(), entries.begin(), entries.end());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, expected) << ranges << " ranges";
  }
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::fileio
