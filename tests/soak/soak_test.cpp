// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The random-action soak: long random sequences of user actions from fixed seeds, on a
// fresh window of each edition per episode, with every invariant checked after every
// action. A failure prints the episode's actions up to the failing one as a varneth-script
// script; the running episode's script is also kept in a file beside the test, so that a
// crash leaves it behind.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tests/soak/action_source.h"
#include "tests/soak/column_tool_checks.h"
#include "tests/soak/soak_form.h"
#include "tests/soak/undo_checks.h"

#ifndef VARNETH_SOAK_ACTIONS
#define VARNETH_SOAK_ACTIONS 100000
#endif
#ifndef VARNETH_SOAK_WHATIF_EVERY
#define VARNETH_SOAK_WHATIF_EVERY 1
#endif

namespace varneth::soak {
namespace {

using sheet::Edition;

constexpr int kActionsPerEdition = VARNETH_SOAK_ACTIONS;
constexpr int kParts = 20;  // separate tests, so that ctest runs them side by side
constexpr int kActionsPerEpisode = 500;
constexpr int kEpisodes = kActionsPerEdition / kActionsPerEpisode;  // an edition's
// The episodes' seeds lie in blocks a thousand apart, so that the seed a fault was once found
// with names the same episode however the episodes are split into parts.
constexpr int kSeedBlocks = 4;
static_assert(kEpisodes % kParts == 0 && kEpisodes % kSeedBlocks == 0 &&
                  kEpisodes * kActionsPerEpisode == kActionsPerEdition,
              "the actions split into whole episodes and the episodes into whole parts");
constexpr std::uint64_t kSeed = 20240607;
constexpr int kSampleEvery = 50;  // actions between two copy-column and share-code checks
constexpr int kWhatIfEvery = VARNETH_SOAK_WHATIF_EVERY;  // actions between two what-if checks

const char* EditionName(Edition edition) { return edition == Edition::Full ? "full" : "compact"; }

// The lines of one episode, in memory and in a file that outlives a crash.
class Script {
 public:
  Script(const std::string& path, Edition edition, std::uint64_t seed) : path_(path) {
    lines_.push_back(std::string("# ") + EditionName(edition));
    lines_.push_back("# soak seed " + std::to_string(seed) + ": run varneth-script" +
                     (edition == Edition::Compact ? " --compact" : "") + " in an empty folder");
    file_.open(path_, std::ios::trunc);
    for (const std::string& line : lines_) Write(line);
  }
  void Add(const std::string& line) {
    Write(line);
    lines_.push_back(line);
  }
  std::string Text() const {
    std::string text;
    for (const std::string& line : lines_) (text += line) += '\n';
    return text;
  }
  ~Script() {
    file_.close();
    std::remove(path_.c_str());
  }

 private:
  void Write(const std::string& line) { file_ << line << '\n' << std::flush; }
  std::string path_;
  std::ofstream file_;
  std::vector<std::string> lines_;
};

std::string Report(const Failures& failures, const Script& script) {
  std::string text;
  for (const std::string& failure : failures) (text += failure) += '\n';
  return text + "--- the actions up to the failing one ---\n" + script.Text();
}

// One of the separate tests of an edition.
struct Part {
  Edition edition;
  int index;
};
std::string NameOf(const Part& part) {
  return std::string(EditionName(part.edition)) + "_" + std::to_string(part.index);
}
void PrintTo(const Part& part, std::ostream* out) { *out << NameOf(part); }

std::vector<Part> AllParts() {
  std::vector<Part> parts;
  for (const Edition edition : {Edition::Full, Edition::Compact}) {
    for (int index = 0; index < kParts; ++index) parts.push_back({edition, index});
  }
  return parts;
}

class Soak : public ::testing::TestWithParam<Part> {};

TEST_P(Soak, EveryActionKeepsEveryInvariant) {
  const auto [edition, part] = GetParam();
  const std::string log = "soak_" + NameOf(GetParam()) + ".script";
  std::cout << "the running episode's actions are in " << std::filesystem::absolute(log).string()
            << " until it ends\n";
  constexpr int kPerPart = kEpisodes / kParts;
  for (int episode = part * kPerPart; episode < (part + 1) * kPerPart; ++episode) {
    constexpr int kPerBlock = kEpisodes / kSeedBlocks;
    const std::uint64_t seed =
        kSeed + static_cast<std::uint64_t>(1000 * (episode / kPerBlock) + episode % kPerBlock) +
        (edition == Edition::Compact ? 500 : 0);
    SoakForm soak(edition);
    ActionSource source(soak.Form(), soak.Controls(), seed);
    Script script(log, edition, seed);
    ColumnToolChecks tools(soak.Form(), seed);
    UndoChecks undo(soak.Form());
    for (int n = 0; n < kActionsPerEpisode; ++n) {
      const std::string line = source.Next();
      script.Add(line);
      if (n % kWhatIfEvery == 0) tools.Before(line);
      Failures failures = soak.Run(line);
      if (n % kWhatIfEvery == 0) tools.After(failures);
      undo.After(line, failures);
      if (n % kSampleEvery == kSampleEvery - 1) tools.Sample(failures);
      ASSERT_TRUE(failures.empty()) << Report(failures, script);
    }
    const Failures unreported = soak.UnreportedChanges();
    ASSERT_TRUE(unreported.empty()) << Report(unreported, script);
  }
}

INSTANTIATE_TEST_SUITE_P(Editions, Soak, ::testing::ValuesIn(AllParts()),
                         [](const auto& test) { return NameOf(test.param); });

}  // namespace
}  // namespace varneth::soak
