// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The journal of in-place writes: its record holds what the next start needs and nothing
// cut short passes for one; at the start a journal finishes a torn file, leaves a whole one
// (old or new) alone, and never writes into a file that has taken the name since.
#include "fileio/journal.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "convert/convert.h"
#include "fileio/interrupted_saves.h"
#include "tests/fileio/fileio_fixture.h"
#include "tests/support/permission_checks.h"

namespace varneth::fileio {
namespace VARNETH_UNITY_ID {

class JournalTest : public FolderTest {
 protected:
  const std::string old_ = "the old content, longer than the new";
  const std::string new_ = "THE NEW CONTENT";
  const OwnStateFolder state_;

  // The journal of writing new_ over `target` as it stands now, holding old_.
  std::string RecordFor(const std::string& target) const {
    struct stat info {};
    ::stat(target.c_str(), &info);
    return JournalRecord({.target = target,
                          .device = static_cast<std::uint64_t>(info.st_dev),
                          .inode = static_cast<std::uint64_t>(info.st_ino),
                          .old = old_,
                          .bytes = new_});
  }
  std::string JournalOf(int writer) const {
    std::filesystem::create_directories(state_.Path());
    return state_.Path() + "/journal-" + convert::NumberToText(writer) + "-0";
  }
};

TEST_F(JournalTest, ARecordReadsBackAndNothingCutShortOrAlteredPasses) {
  const std::string record = RecordFor(PathOf("memo.txt"));
  const std::optional<Journal> journal = ParseJournal(record);
  ASSERT_TRUE(journal);
  EXPECT_EQ(journal->target, PathOf("memo.txt"));
  EXPECT_EQ(journal->old, old_);
  EXPECT_EQ(journal->bytes, new_);
  std::string altered = record;
  altered.back() ^= 1;
  std::string otherMark = record;
  otherMark[0] = 'X';
  const std::vector<std::string> refused = {"",
                                            record.substr(0, 16),
                                            record.substr(0, record.size() - new_.size() - 1),
                                            record.substr(0, record.size() - 1),
                                            record + "x",
                                            altered,
                                            otherMark};
  for (const std::string& bad : refused) EXPECT_FALSE(ParseJournal(bad)) << bad.size();
}

TEST(TornBetween, TellsWhatAWriteCutShortLeavesFromAnyOtherContent) {
  struct Case {
    std::string content, old, bytes;
    bool torn;
  };
  const std::vector<Case> cases = {
      {"NEW-old", "old-old", "NEW", true},    // written, not yet cut to length
      {"NEd-old", "old-old", "NEW", true},    // cut in the middle of the write
      {"old-old", "old-old", "NEW", true},    // not begun (the start leaves it: whole)
      {"NEW-LO", "old", "NEW-LONGER", true},  // a longer file, cut past the old length
      {"NEW-LONGER", "old", "NEW-LONGER", true},
      {"NEW-LOX", "old", "NEW-LONGER", false},
      {"NEW-", "old-old", "NEW", false},     // shorter than the old, longer than the new
      {"NEW-oXd", "old-old", "NEW", false},  // an old byte changed after the new ones
      {"XEW-old", "old-old", "NEW", false},
      {"another file", "old-old", "NEW", false},
      {"", "old-old", "NEW", false},
      {"", "", "NEW", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TornBetween(c.content, c.old, c.bytes), c.torn) << c.content << " " << c.old;
  }
}

TEST_F(JournalTest, AStartFinishesATornFileAndLeavesEveryOtherAsItIs) {
  struct Case {
    std::string name;
    std::function<void(const std::string& target)> after;  // what happened to the file
    JournalOutcome outcome;
    std::optional<std::string> content;  // nullopt: no file there
  };
  const std::string torn = new_ + old_.substr(new_.size());  // killed before the truncate
  const std::vector<Case> cases = {
      {"torn", [&](const std::string& t) { Put(t, torn); }, JournalOutcome::Finished, new_},
      {"cut in the middle of the write",
       [&](const std::string& t) { Put(t, new_.substr(0, 4) + old_.substr(4)); },
       JournalOutcome::Finished, new_},
      {"not touched yet", [](const std::string&) {}, JournalOutcome::Whole, old_},
      {"written, journal not dropped", [&](const std::string& t) { Put(t, new_); },
       JournalOutcome::Whole, new_},
      {"written by another program since",
       [](const std::string& t) { Put(t, "something else entirely"); }, JournalOutcome::Changed,
       "something else entirely"},
      {"another file took the name",
       [](const std::string& t) {
         // Made while the old file still holds its inode, so the two differ.
         Put(t + ".new", "another file");
         ::rename((t + ".new").c_str(), t.c_str());
       },
       JournalOutcome::Replaced, "another file"},
      {"a link took the name",
       [this](const std::string& t) {
         Put(PathOf("elsewhere"), "elsewhere");
         EXPECT_EQ(::symlink(PathOf("elsewhere").c_str(), (t + ".new").c_str()), 0);
         ::rename((t + ".new").c_str(), t.c_str());
       },
       JournalOutcome::Replaced, "elsewhere"},
      {"gone", [](const std::string& t) { ::unlink(t.c_str()); }, JournalOutcome::Replaced,
       std::nullopt},
  };
  for (const Case& c : cases) {
    const std::string target = PathOf(c.name);
    Put(target, old_);
    const std::string journal = JournalOf(EndedProcess());
    Put(journal, RecordFor(target));
    c.after(target);
    EXPECT_EQ(FinishJournal(journal), c.outcome) << c.name;
    EXPECT_FALSE(std::filesystem::exists(journal)) << c.name;
    EXPECT_EQ(std::filesystem::exists(target) ? std::optional(Get(target)) : std::nullopt,
              c.content)
        << c.name;
  }
}

TEST_F(JournalTest, AJournalThatCannotBeAppliedNowWaitsAndOneOfARunningWriterIsLeft) {
  const std::string target = PathOf("memo.txt");
  Put(target, new_.substr(0, 3) + old_.substr(3));
  // Not writable for this user now (the file system checks permissions).
  ::chmod(target.c_str(), 0420);
  const std::string waiting = JournalOf(EndedProcess());
  Put(waiting, RecordFor(target));
  {
    const varneth::testing::PermissionChecksOn checks;
    EXPECT_EQ(FinishJournal(waiting), JournalOutcome::Kept);
  }
  EXPECT_TRUE(std::filesystem::exists(waiting));
  ::chmod(target.c_str(), 0644);
  const std::string running = JournalOf(::getpid());
  Put(running, RecordFor(target));
  Put(JournalOf(EndedProcess()), "no journal");
  FinishInterruptedSaves(Folder());
  EXPECT_EQ(Get(target), new_);
  EXPECT_EQ(Names(state_.Path()),
            std::vector<std::string>{std::filesystem::path(running).filename().string()});
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::fileio
