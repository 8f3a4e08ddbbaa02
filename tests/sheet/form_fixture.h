// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A started window over its own temporary working folder, driven like a user, with the
// messages it shows collected and a picture of every control's state to compare.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <QDir>
#include <QTemporaryDir>

#include "sheet/form1.h"
#include "tests/support/file_bytes.h"
#include "tests/support/permission_checks.h"
#include "tests/support/state_text.h"
#include "toolkit/shown_text.h"

namespace varneth::charfile::testing {

using varneth::testing::Differences;
using varneth::testing::NameOf;

// Every control's state by "Name(index)" as ShownText gives it (a drop-down list by its
// position, its items apart), the caption and the form-wide state Load touches. The file,
// folder and drive lists are left out: what they show is the folder's business.
inline std::map<std::string, std::string> Snapshot(sheet::Form1& form) {
  using toolkit::Kind;
  std::map<std::string, std::string> state;
  for (const toolkit::Control* c : form.Controls().All()) {
    const Kind kind = c->GetKind();
    if (kind == Kind::FileList || kind == Kind::DirList || kind == Kind::DriveList) continue;
    if (kind == Kind::Frame || kind == Kind::Line) continue;
    std::string value = toolkit::ShownText(*c);
    if (kind == Kind::ComboBox) {
      value = std::to_string(static_cast<const toolkit::ComboBox*>(c)->ListIndex());
      std::string& items = state[NameOf(*c) + " items"];
      const auto entries = toolkit::EntriesOf(*c);
      for (const std::string_view item : *entries) (items += item) += "|";
    }
    state[NameOf(*c)] = value;
  }
  state["caption"] = form.window.Caption();
  for (std::size_t c = 0; c < form.LevelFixed.size(); ++c) {
    state["LevelFixed(" + std::to_string(c) + ")"] = std::to_string(form.LevelFixed[c]);
  }
  for (std::size_t i = 0; i < form.WeaponSlotMap.size(); ++i) {
    state["WeaponSlotMap(" + std::to_string(i) + ")"] = form.WeaponSlotMap[i];
  }
  return state;
}

// The values of a file written one a line, as a user would type them into an editor.
inline std::string Lines(const std::vector<std::string>& values) {
  std::string bytes;
  for (const std::string& v : values) bytes += v + "\r\n";
  return bytes;
}

// The lines of a file, line ends removed.
inline std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::istringstream in(bytes);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Where the k-th value of column c's first group (15 values) and of its second group (41,
// 27 or 6 values) stands among a file's values, counted from 0.
inline std::size_t HeadAt(int version, int c, int k) {
  return static_cast<std::size_t>((version == 3 ? 1 : 0) + 15 * c + k);
}
inline std::size_t TailAt(int version, int c, int k) {
  const int size = version == 3 ? 41 : version == 2 ? 27 : 6;
  return static_cast<std::size_t>((version == 3 ? 1 : 0) + 45 + size * c + k);
}

// The values a freshly started window stores, in each version.
inline std::vector<std::string> StartValues(int version) {
  std::vector<std::string> values;
  if (version == 3) values.push_back("3");
  for (int c = 0; c < 3; ++c) {
    values.insert(values.end(), {"0", "0", "1", "1", "1", "1", "1", "1", "1"});
    values.insert(values.end(), 6, "0");
  }
  const std::size_t checks = version == 3 ? 32 : version == 2 ? 20 : 6;
  for (int c = 0; c < 3; ++c) {
    values.insert(values.end(), checks, "0");
    if (version >= 2) values.insert(values.end(), {"0", "1", "0", "0", "0", "0", "0"});
    if (version == 3) values.insert(values.end(), {"0", "0"});
  }
  return values;
}

using varneth::testing::PermissionChecksOn;

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    form = NewForm();
  }

  // A new window in the same working folder, started as the program starts it.
  std::unique_ptr<sheet::Form1> NewForm() {
    auto f = std::make_unique<sheet::Form1>(sheet::Edition::Full, Folder());
    f->Load();
    f->window.SetMessageSink([this](std::string_view text) { messages.emplace_back(text); });
    return f;
  }

  std::string Folder() const { return folder.path().toStdString(); }
  std::string PathOf(const std::string& name) const { return Folder() + "/" + name; }

  void WriteFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(PathOf(name), std::ios::binary) << bytes;
  }
  std::string ReadFile(const std::string& name) const {
    return varneth::testing::FileBytes(PathOf(name));
  }
  // The names in the working folder, hidden ones included.
  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    const auto flags = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QString& name : QDir(folder.path()).entryList(flags, QDir::Name)) {
      names.push_back(name.toStdString());
    }
    return names;
  }

  static void Save(sheet::Form1& f, const std::string& name) {
    f.Text6->SetText(name);
    f.Command3[0]->UserClick();
  }
  // Picks the file in File1 as listed now (after a refresh, as after any click) and loads it.
  static void Load(sheet::Form1& f, const std::string& fileName) {
    f.File1->Refresh();
    ASSERT_TRUE(f.File1->UserPick(fileName)) << fileName << " is not listed";
    f.Command3[1]->UserClick();
  }

  QTemporaryDir folder;
  std::vector<std::string> messages;
  std::unique_ptr<sheet::Form1> form;
};

}  // namespace varneth::charfile::testing
