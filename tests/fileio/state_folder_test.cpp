// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fileio/state_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/scoped_variable.h"

namespace varneth::fileio {
namespace VARNETH_UNITY_ID {

using varneth::testing::ScopedVariable;

struct StateCase {
  // nullopt stands for a variable that is not set at all, which the table keeps apart from one set
  // to the empty string.
  std::optional<std::string> state, home;
  // Empty where neither variable gives an absolute path, as with no XDG_STATE_HOME and a HOME of
  // "relative".
  std::string folder;
};

TEST(StateFolder, FollowsTheXdgRules) {
  const StateCase cases[] = {
      {"/xdg/state", "/home/p", "/xdg/state/varneth"},
      {"relative/state", "/home/p", "/home/p/.local/state/varneth"},  // not absolute: ignored
      {"", "/home/p", "/home/p/.local/state/varneth"},
      {std::nullopt, "/home/p", "/home/p/.local/state/varneth"},
      {std::nullopt, std::nullopt, ""},
      {std::nullopt, "relative", ""},
  };
  for (const StateCase& c : cases) {
    // Both variables are set in every round, so that no row reads what the environment of the test
    // run happens to hold.
    ScopedVariable state("XDG_STATE_HOME", c.state);
    ScopedVariable home("HOME", c.home);
    EXPECT_EQ(StateFolder(), c.folder)
        << c.state.value_or("(unset)") << " / " << c.home.value_or("(unset)");
  }
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::fileio
