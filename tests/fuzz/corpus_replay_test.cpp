// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fuzz corpora as regression tests: every seed and every finding of the conversion,
// driver and character file targets must pass the same checks the targets abort on.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/charfile_checks.h"
#include "fuzz/conversion_checks.h"
#include "fuzz/driver_session.h"

namespace varneth::fuzz {
namespace VARNETH_UNITY_ID {

struct Input {
  std::string name;
  std::string bytes;
};

std::vector<Input> Corpus(const std::string& target) {
  std::vector<Input> inputs;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(VARNETH_FUZZ_CORPUS) + "/" + target)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    inputs.push_back({entry.path().filename().string(), bytes.str()});
  }
  return inputs;
}

TEST(FuzzCorpus, ConversionsKeepTheirPromises) {
  const std::vector<Input> inputs = Corpus("conversions");
  ASSERT_FALSE(inputs.empty());
  for (const Input& input : inputs) EXPECT_EQ(CheckConversions(input.bytes), "") << input.name;
}

TEST(FuzzCorpus, DriverLinesRunInsideTheirFolder) {
  const std::vector<Input> inputs = Corpus("driver");
  ASSERT_FALSE(inputs.empty());
  DriverSession session;
  for (const Input& input : inputs) EXPECT_EQ(session.Run(input.bytes), "") << input.name;
}

TEST(FuzzCorpus, CharacterFilesReadAlikeInEveryEditorsForm) {
  const std::vector<Input> inputs = Corpus("charfile");
  ASSERT_FALSE(inputs.empty());
  for (const Input& input : inputs) EXPECT_EQ(CheckCharacterFile(input.bytes), "") << input.name;
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::fuzz
