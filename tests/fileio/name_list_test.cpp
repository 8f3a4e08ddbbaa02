// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A file list's names as views into one read of the folder: the files a pattern matches, in
// byte order, whether all match (no positions kept) or some do from any point on; found by
// name; and how many in front two lists share.
#include "fileio/name_list.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include <QFile>
#include <QTemporaryDir>

#include "tests/support/listed.h"

namespace varneth::fileio {
namespace VARNETH_UNITY_ID {

std::shared_ptr<const FolderNames> ReadOf(const std::vector<std::string>& files) {
  QTemporaryDir dir;
  EXPECT_TRUE(dir.isValid());
  const std::string root = dir.path().toStdString();
  for (const std::string& name : files) {
    QFile file(QString::fromStdString(root + "/" + name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name;
  }
  EXPECT_EQ(::mkdir((root + "/folder.ary").c_str(), 0755), 0);  // no file: never listed
  return std::make_shared<FolderNames>(ReadFolder(root));
}

TEST(NameList, ListsTheFilesAPatternMatchesAndFindsThem) {
  const auto read = ReadOf({"c.ary", "a.ary", "b.txt", "d.ary", "e.txt"});
  struct Case {
    std::string_view pattern;
    std::vector<std::string> listed;
  };
  const std::vector<Case> cases = {
      {"*", {"a.ary", "b.txt", "c.ary", "d.ary", "e.txt"}},  // all: no positions
      {"*.ary", {"a.ary", "c.ary", "d.ary"}},                // the first miss after a match
      {"*.txt", {"b.txt", "e.txt"}},                         // the very first name misses
      {"?.ary", {"a.ary", "c.ary", "d.ary"}},
      {"*.zzz", {}},
  };
  for (const Case& c : cases) {
    const NameList list(read, c.pattern);
    EXPECT_EQ(Listed(list), c.listed) << c.pattern;
    EXPECT_EQ(list.size(), c.listed.size()) << c.pattern;
    for (std::size_t i = 0; i < c.listed.size(); ++i) {
      EXPECT_EQ(list.Find(c.listed[i]), i) << c.pattern << " " << c.listed[i];
    }
    for (const char* missing : {"", "a", "a.ar", "b.ary", "z.ary", "folder.ary"}) {
      EXPECT_EQ(list.Find(missing), std::nullopt) << c.pattern << " " << missing;
    }
  }
  EXPECT_TRUE(NameList().empty());
  EXPECT_EQ(NameList().Find("a.ary"), std::nullopt);
}

TEST(NameList, SaysHowManyNamesInFrontTwoListsShare) {
  const auto before = ReadOf({"a.ary", "b.ary", "c.ary"});
  const auto after = ReadOf({"a.ary", "b.ary", "bb.ary", "c.ary"});
  struct Case {
    NameList a;
    NameList b;
    std::size_t same;
    bool equal;
  };
  const std::vector<Case> cases = {
      {NameList(before, "*"), NameList(after, "*"), 2, false},
      {NameList(before, "*"), NameList(before, "*.ary"), 3, true},  // two patterns, one list
      {NameList(before, "*"), NameList(ReadOf({"a.ary", "b.ary", "c.ary"}), "*"), 3, true},
      {NameList(before, "x*"), NameList(before, "*"), 0, false},
      {NameList(), NameList(), 0, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SameInFront(c.a, c.b), c.same) << Listed(c.a).size() << " " << Listed(c.b).size();
    EXPECT_EQ(c.a == c.b, c.equal) << Listed(c.a).size() << " " << Listed(c.b).size();
  }
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::fileio
