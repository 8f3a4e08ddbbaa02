// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Random windows from a seed, for the tests that hold many what-ifs against the plain way:
// jobs and job levels picked, boxes ticked, level modes chosen, extra bonuses stepped, and
// ordinary, odd and no numbers typed into the number fields, so that some columns are
// stopped and some fields hold texts no "+" would write.

#include <array>
#include <random>
#include <string>
#include <string_view>

#include "sheet/form1.h"
#include "sheet/user_action.h"

namespace varneth::testing {

class RandomState {
 public:
  explicit RandomState(std::uint64_t seed) : random_(seed) {}

  // `actions` random user actions on the form.
  void Shake(sheet::Form1& form, int actions) {
    for (int k = 0; k < actions; ++k) sheet::Perform(form, Next());
  }

  int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

 private:
  sheet::UserAction Next() {
    const int c = Below(3);
    switch (Below(8)) {
      case 0: return sheet::PickIn("Combo1", c, Below(13));
      case 1: return sheet::PickIn("Combo2", c, Below(10));
      case 2: return sheet::ClickOn("Check" + std::to_string(1 + Below(32)), c);
      case 3: return sheet::ClickOn("Option1", 2 * c + Below(2));
      case 4: return sheet::ClickOn("Command2", 12 * c + Below(12));
      case 5: return sheet::ClickOn("Command1", 14 * c + Below(14));
      case 6: {
        constexpr std::array<std::string_view, 5> kOthers = {"Text10", "Text11", "Text19", "Text20",
                                                             "Text21"};
        return sheet::TypeInto(std::string(kOthers[static_cast<std::size_t>(Below(5))]), c,
                               Number());
      }
      default: return sheet::TypeInto("Text1", 7 * c + Below(7), Number());
    }
  }

  std::string Number() {
    constexpr std::array<std::string_view, 10> kOdd = {"",    "abc", "2.5", "-3",   "1e300",
                                                       "12x", " 7",  "0",   "1e16", "99.99"};
    if (Below(4) == 0) return std::string(kOdd[static_cast<std::size_t>(Below(10))]);
    return std::to_string(Below(120));
  }

  std::mt19937_64 random_;
};

}  // namespace varneth::testing
