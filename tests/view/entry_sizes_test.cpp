// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A name's width from its bytes is the width of the text it shows, to the last bit, whatever
// names were measured before it (the sum over a start shared with the last name is reused).

#include "view/controls/entry_sizes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QFont>
#include <QString>

namespace varneth::view {
namespace VARNETH_UNITY_ID {

TEST(PlainWidths, MeasuresBytesAsTheTextTheyShowInAnyOrder) {
  // Sorted, then shuffled so that a longer start measured before does not fit the next name.
  const std::vector<std::string> names = {
      "AVATAR",       "AV",     "AVATAR To.ary", "AB",    "ABC",           "AC",
      "AVAT\x01.ary", "AVATX",  "AVAT",          "",      "Wa.ary",        "Wa",
      "WaW.ary",      "ffi fl", "trail  ",       "trail", "AVATAR To.ary",
  };
  for (const char* face : {"DejaVu Sans", "IPAPGothic"}) {
    PlainWidths bytes{QFont(QString::fromLatin1(face), 9)};
    PlainWidths texts{QFont(QString::fromLatin1(face), 9)};
    for (const std::string& name : names) {
      EXPECT_EQ(bytes.Width(name), texts.Width(QString::fromStdString(name)))
          << face << " " << name;
    }
  }
  PlainWidths widths{QFont()};
  EXPECT_LT(widths.Width(std::string("caf\xC3\xA9")), 0) << "not ASCII: measured as its text";
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::view
