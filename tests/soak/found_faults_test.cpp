// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Faults the soak found, each as the shortest script that shows it, replayed on a fresh
// window with every invariant checked after every line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/soak/soak_form.h"

namespace varneth::soak {
namespace {

struct Case {
  const char* fault;
  sheet::Edition edition;
  std::vector<std::string> script;
};

TEST(FoundFaults, ScriptsKeepEveryInvariant) {
  const std::vector<Case> cases = {
      {"the largest double's number text reads back as infinity: Flee shows a text that is "
       "no number, and the saved AGI makes the file unreadable",
       sheet::Edition::Full,
       {"click Option1 1", "type Text1 2 1.7976931348623157e308", "type Text6 0 a",
        "click Command3 0", "click Command4 0", "pickfile File1 a.ary", "click Command3 1"}},
  };
  for (const Case& c : cases) {
    SoakForm soak(c.edition);
    for (const std::string& line : c.script) {
      const Failures failures = soak.Run(line);
      std::string text;
      for (const std::string& failure : failures) (text += "\n  ") += failure;
      EXPECT_TRUE(failures.empty()) << c.fault << "\nafter the line: " << line << text;
    }
  }
}

}  // namespace
}  // namespace varneth::soak
