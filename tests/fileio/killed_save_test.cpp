// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves killed at random moments and at every step of the in-place path, then one start:
// the folder holds exactly the user's files, and each file its old bytes or its new bytes
// whole. The writer is a process of its own (varneth_save_file), killed with SIGKILL.
//
// VARNETH_KILLS=n sets the number of random kills per case (a few by default); each case
// prints what the kills left before the start.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "fileio/interrupted_saves.h"
#include "tests/fileio/fileio_fixture.h"
#include "tests/support/scoped_variable.h"

extern char** environ;

namespace varneth::fileio {
namespace VARNETH_UNITY_ID {

// Starts a program with its arguments, its complaints about injected failures silenced;
// its process id.
pid_t Start(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = -1;
  ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  ::posix_spawn_file_actions_destroy(&actions);
  return child;
}

int WaitFor(pid_t child) {
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

struct Contents {
  std::string old, first, second;  // the file before, and what the saves write in turn
};

bool Whole(const std::string& content, const Contents& c) {
  return content == c.old || content == c.first || content == c.second;
}

Contents ContentsOf(std::size_t size) {
  return {std::string(size, 'o'), std::string(size + 7, 'a'), std::string(size - 5, 'b')};
}

class KilledSaveTest : public FolderTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(::mkdir(PathOf("home").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(PathOf("sources").c_str(), 0755), 0);
  }
  std::string Home() const { return PathOf("home"); }
  // The saved bytes come from a file outside the user's folder.
  std::string Source(const std::string& bytes, const std::string& name) const {
    Put(PathOf("sources/" + name), bytes);
    return PathOf("sources/" + name);
  }
  // The user's files: the target, and its second name where it is hard-linked.
  void Lay(const std::string& target, const std::string& old, bool hardLinked) const {
    Put(Home() + "/" + target, old);
    if (hardLinked) {
      EXPECT_EQ(::link((Home() + "/" + target).c_str(), (Home() + "/other-name").c_str()), 0);
    }
  }
  std::vector<std::string> UserFiles(const std::string& target, bool hardLinked) const {
    std::vector<std::string> names = {target};
    if (hardLinked) names.push_back("other-name");
    std::sort(names.begin(), names.end());
    return names;
  }
  // After a start: exactly the user's files, each whole, both names the same file.
  void ExpectWhole(const std::string& target, bool hardLinked, const Contents& c,
                   const std::string& what) const {
    EXPECT_EQ(Names(Home()), UserFiles(target, hardLinked)) << what;
    const std::string now = Get(Home() + "/" + target);
    EXPECT_TRUE(Whole(now, c)) << what << ": a file of " << now.size()
                               << " bytes, neither old nor new";
    if (hardLinked) {
      EXPECT_EQ(Get(Home() + "/other-name"), now) << what;
    }
    EXPECT_EQ(Names(state_.Path()), std::vector<std::string>{}) << what;
  }
  const OwnStateFolder state_;
};

int KillsPerCase() {
  const char* kills = std::getenv("VARNETH_KILLS");
  return kills != nullptr ? std::atoi(kills) : 3;
}

// Each case is a test of its own, so that ctest runs them side by side.
struct KilledCase {
  std::string label;  // the test's name
  std::string name;
  std::string target;
  std::size_t size;
  bool hardLinked;  // written in place, after a journal
  unsigned seed;    // of the kills' moments
};
void PrintTo(const KilledCase& c, std::ostream* out) { *out << c.name; }

class RandomKillTest : public KilledSaveTest, public ::testing::WithParamInterface<KilledCase> {};

TEST_P(RandomKillTest, LeavesTheUsersFilesWholeAndNothingElse) {
  const KilledCase& c = GetParam();
  std::mt19937 random(c.seed);
  const std::string writer = VARNETH_SAVE_FILE;
  const Contents contents = ContentsOf(c.size);
  Lay(c.target, contents.old, c.hardLinked);
  const std::string target = Home() + "/" + c.target;
  const std::string sources[] = {Source(contents.first, "first"),
                                 Source(contents.second, "second")};
  // One save unkilled sets the span over which the kills fall.
  const auto begun = std::chrono::steady_clock::now();
  ASSERT_EQ(WaitFor(Start({writer, target, sources[0]})), 0) << c.name;
  const auto span = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - begun);
  int killed = 0, leftBehind = 0, journals = 0, torn = 0;
  for (int k = 0; k < KillsPerCase(); ++k) {
    const pid_t child = Start({writer, target, sources[k % 2]});
    // Past the span too: a save may take longer than the one measured, and its last steps
    // (the in-place write after the journal) are short.
    std::uniform_int_distribution<long> moment(0, span.count() * 3 / 2);
    const long wait = moment(random);
    const timespec pause{wait / 1000000, (wait % 1000000) * 1000};
    ::nanosleep(&pause, nullptr);
    ::kill(child, SIGKILL);
    const int status = WaitFor(child);
    if (WIFSIGNALED(status)) ++killed;
    leftBehind += static_cast<int>(Names(Home()).size() - UserFiles(c.target, c.hardLinked).size());
    journals += static_cast<int>(Names(state_.Path()).size());
    if (!Whole(Get(target), contents)) ++torn;
    FinishInterruptedSaves(Home());
    ExpectWhole(c.target, c.hardLinked, contents, c.name + ", kill " + std::to_string(k));
  }
  std::cout << c.name << ": " << KillsPerCase() << " kills over " << span.count() << " us, "
            << killed << " killed before the save ended, " << leftBehind << " files, " << journals
            << " journals and " << torn << " torn files left before the start\n";
}

INSTANTIATE_TEST_SUITE_P(
    Saves, RandomKillTest,
    ::testing::Values(
        KilledCase{"Memo", "a 20 MB memo", "text.txt", std::size_t{20} << 20, false, 20270101},
        KilledCase{"CharacterFile", "a character file", "char.ary", 600, false, 20270102},
        KilledCase{"HardLinkedMemo", "a hard-linked 20 MB memo", "text.txt", std::size_t{20} << 20,
                   true, 20270103},
        KilledCase{"HardLinkedCharacterFile", "a hard-linked character file", "char.ary", 600, true,
                   20270104}),
    [](const auto& test) { return test.param.label; });

// strace stops the writer at the n-th call of one system call, with a kill or an error.
bool StraceRuns() { return std::system("strace -V >/dev/null 2>&1") == 0; }

int Occurrences(const std::string& text, const std::string& what) {
  int count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++count;
  return count;
}

// Whether strace stopped the call in this run (it marks what it injected).
bool StoppedAt(const std::string& traced, const std::string& call) {
  std::istringstream lines(traced);
  for (std::string line; std::getline(lines, line);) {
    if (line.find(call + "(") != std::string::npos &&
        (line.find("INJECTED") != std::string::npos || line.find("= ?") != std::string::npos)) {
      return true;
    }
  }
  return false;
}

// Each case is a test of its own, so that ctest runs them side by side.
struct StepCase {
  std::string label;  // the test's name
  std::string name;
  bool hardLinked;
  std::string action;   // what strace does at the call
  bool noUnnamedFiles;  // the file system keeps no unnamed file: temporary names
};
void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

class EveryStepTest : public KilledSaveTest, public ::testing::WithParamInterface<StepCase> {
 protected:
  // Runs the writer once under strace with the injections; what strace logged.
  std::string SaveTraced(const std::vector<std::string>& injections, const std::string& source) {
    std::vector<std::string> command = {"/usr/bin/strace", "-f", "-qq", "-o", log_};
    for (const std::string& injection : injections)
      command.insert(command.end(), {"-e", injection});
    command.insert(command.end(), {VARNETH_SAVE_FILE, Home() + "/char.ary", source});
    WaitFor(Start(command));
    return Get(log_);
  }
  // Which call of openat makes the unnamed file in a save (the same in every run), so that it
  // can fail as on a file system that keeps no unnamed file.
  int UnnamedFileOpen(const std::string& source) {
    const std::string traced = SaveTraced({"trace=openat"}, source);
    const std::size_t at = traced.find("O_TMPFILE");
    return at == std::string::npos ? 0 : Occurrences(traced.substr(0, at), "openat(");
  }
  const std::string log_ = PathOf("strace.log");
};

TEST_P(EveryStepTest, AKillOrAFailureLeavesTheFileWhole) {
  if (!StraceRuns()) GTEST_SKIP() << "strace is not installed";
  // The sanitizers' leak check cannot stop a process that strace traces.
  const varneth::testing::ScopedVariable sanitizer("ASAN_OPTIONS", "detect_leaks=0");
  const StepCase& c = GetParam();
  const Contents contents = ContentsOf(600);
  std::vector<std::string> calls = {"pwrite64", "ftruncate", "fsync",     "close",  "linkat",
                                    "rename",   "renameat",  "renameat2", "unlink", "unlinkat"};
  std::vector<std::string> always;
  if (c.noUnnamedFiles) {
    Lay("char.ary", contents.old, c.hardLinked);
    const int open = UnnamedFileOpen(Source(contents.first, "new"));
    ASSERT_GT(open, 0) << c.name;
    always.push_back("inject=openat:error=EOPNOTSUPP:when=" + std::to_string(open));
  } else {
    calls.push_back("openat");
  }
  int steps = 0, leftBehind = 0, torn = 0;
  for (const std::string& call : calls) {
    for (int n = 1;; ++n) {
      std::filesystem::remove_all(Home());
      std::filesystem::create_directory(Home());
      Lay("char.ary", contents.old, c.hardLinked);
      const std::string source = Source(n % 2 == 0 ? contents.first : contents.second, "new");
      std::vector<std::string> injections = always;
      injections.push_back("inject=" + call + ":" + c.action + ":when=" + std::to_string(n));
      const std::string traced = SaveTraced(injections, source);
      const bool injected = StoppedAt(traced, call);
      leftBehind +=
          static_cast<int>(Names(Home()).size() - UserFiles("char.ary", c.hardLinked).size());
      if (!Whole(Get(Home() + "/char.ary"), contents)) ++torn;
      FinishInterruptedSaves(Home());
      ExpectWhole("char.ary", c.hardLinked, contents,
                  c.name + " at " + call + " #" + std::to_string(n));
      if (!injected) break;
      ++steps;
    }
  }
  std::cout << c.name << ": " << steps << " steps, " << leftBehind << " files and " << torn
            << " torn files left before the start\n";
  EXPECT_GT(steps, 5) << c.name;
  // A kill between the write and the truncate tears the file, and the start mends it.
  if (c.hardLinked && c.action == "signal=SIGKILL") {
    EXPECT_GT(torn, 0) << c.name;
  }
  // Named temporary files are what a kill leaves there, and the start clears them.
  if (c.noUnnamedFiles && c.action == "signal=SIGKILL") {
    EXPECT_GT(leftBehind, 0) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Saves, EveryStepTest,
    ::testing::Values(
        StepCase{"InPlaceKilled", "in place, killed", true, "signal=SIGKILL", false},
        StepCase{"InPlaceFailing", "in place, failing", true, "error=EIO", false},
        StepCase{"NewFileKilled", "through a new file, killed", false, "signal=SIGKILL", false},
        StepCase{"NewFileFailing", "through a new file, failing", false, "error=EIO", false},
        StepCase{"TemporaryNameKilled", "under a temporary name, killed", false, "signal=SIGKILL",
                 true},
        StepCase{"TemporaryNameFailing", "under a temporary name, failing", false, "error=EIO",
                 true}),
    [](const auto& test) { return test.param.label; });

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::fileio
