#include "fileio/state_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace varneth::fileio {
namespace {

// Sets or unsets one variable for the test's lifetime and puts the old value back.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~ScopedVariable() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

struct StateCase {
  std::optional<std::string> state, home;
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
    ScopedVariable state("XDG_STATE_HOME", c.state);
    ScopedVariable home("HOME", c.home);
    EXPECT_EQ(StateFolder(), c.folder)
        << c.state.value_or("(unset)") << " / " << c.home.value_or("(unset)");
  }
}

}  // namespace
}  // namespace varneth::fileio
