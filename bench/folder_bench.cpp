// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Large folders: File1 and Dir1 reread a folder of 100 000 entries, and a Save, which
// refreshes File1 every time, among 100 000 character files. The folders are made once,
// before the timing; the folder read alone shows what the system takes of that.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <string>

#include <QTemporaryDir>

#include "bench/planner_fixture.h"
#include "toolkit/file_lists.h"

namespace varneth::bench {
namespace {

constexpr int kEntries = 100000;

std::string EntryName(int i, const char* extension) {
  std::string name = std::to_string(1000000 + i);
  return name + extension;
}

// A folder holding kEntries empty files (or folders) named 1000000.ary, 1000001.ary, ...
const QTemporaryDir& FolderOf(bool folders) {
  static QTemporaryDir files, dirs;
  static bool made[2] = {false, false};
  QTemporaryDir& dir = folders ? dirs : files;
  if (!made[folders]) {
    for (int i = 0; i < kEntries; ++i) {
      const std::string path = dir.path().toStdString() + "/" + EntryName(i, ".ary");
      if (folders) {
        ::mkdir(path.c_str(), 0755);
      } else {
        ::close(::open(path.c_str(), O_WRONLY | O_CREAT, 0644));
      }
    }
    made[folders] = true;
  }
  return dir;
}

// A list that missed entries timed a smaller folder. Reported as an error, not as a
// counter: the CSV reporter aborts on a counter that the benchmarks before it lacked.
void CheckListed(benchmark::State& state, std::size_t listed) {
  if (listed < static_cast<std::size_t>(kEntries))
    state.SkipWithError("the folder was not made whole");
}

void FileListRefresh(benchmark::State& state) {
  toolkit::FileList list("File1", 0);
  list.SetPattern("*.ary");
  list.SetFolder(FolderOf(false).path().toStdString());
  list.UserPick(EntryName(kEntries / 2, ".ary"));
  for (auto _ : state) {
    list.Refresh();
    benchmark::DoNotOptimize(&list.Items());
  }
  CheckListed(state, list.Items().size());
}
BENCHMARK(FileListRefresh)->Unit(benchmark::kMillisecond);

void DirListRefresh(benchmark::State& state) {
  toolkit::DirList list("Dir1", 0);
  list.SetPath(FolderOf(true).path().toStdString());
  for (auto _ : state) {
    list.Refresh();
    benchmark::DoNotOptimize(list.Entries().data());
  }
  CheckListed(state, list.Entries().size());
}
BENCHMARK(DirListRefresh)->Unit(benchmark::kMillisecond);

// The floor under both refreshes: the system reading the folder of folders, and nothing else.
void FolderReadAlone(benchmark::State& state) {
  const std::string path = FolderOf(true).path().toStdString();
  std::size_t listed = 0;
  for (auto _ : state) {
    DIR* dir = ::opendir(path.c_str());
    for (listed = 0; ::readdir(dir) != nullptr;) ++listed;
    ::closedir(dir);
  }
  CheckListed(state, listed);
}
BENCHMARK(FolderReadAlone)->Unit(benchmark::kMillisecond);

void SaveAmongManyFiles(benchmark::State& state) {
  sheet::Form1 form(sheet::Edition::Full, FolderOf(false).path().toStdString());
  form.Load();
  for (int c = 0; c < 3; ++c) MakeTypical(form, c);
  form.Text6->SetText("bench");
  for (auto _ : state) form.Command3[0]->UserClick();
  ::unlink((FolderOf(false).path().toStdString() + "/bench.ary").c_str());
}
BENCHMARK(SaveAmongManyFiles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varneth::bench
