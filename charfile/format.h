// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The character file as bytes and as values, with no window in sight.
//
// Data flow: Save walks Places(3), reads each place's control into a number and hands the
// 169 numbers to Format, which gives the bytes. Load reads the bytes, Parse splits them into
// values, tells the version by their count and checks every value against the place it
// fills; only a file that passed every check comes back, and Load then walks
// Places(file.version) and assigns each value to its control. One table of places serves
// the writer, the reader and both walks, so they cannot disagree about the order.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "charfile/places.h"

namespace varneth::charfile {

struct Value {
  std::string text;   // as read, blanks around it removed
  double number = 0;  // the number, in every place but Text11 and Text19
  int whole = 0;      // the number rounded to 16 bits, in the places of lists, boxes, options
};

struct CharacterFile {
  int version = 3;
  std::vector<Value> values;  // one per place of Places(version)
};

// No character file comes near this: 169 short lines are a few hundred bytes.
inline constexpr std::size_t kCharacterFileBound = 64 * 1024;

enum class Problem {
  ValueCount,     // fewer than 169 values, and not 126 or 63
  TooManyValues,  // more than 169
  VersionMark,    // 169 values that do not begin with 3
  Comma,          // a value count that fits no version, with a comma on this line
  Utf16,          // the whole file is UTF-16, not one byte a character
  NotANumber,
  OutOfRange,
  NotUtf8,     // a Text11 or Text19 text that is no UTF-8
  Unwritable,  // a Text11 or Text19 number beyond the double range: no Save could write it
};

struct ParseError {
  // Of the first bad value: for too few values the line the file ends at, for too many the
  // line of the 170th.
  int line = 1;
  Problem problem = Problem::ValueCount;
  int valueCount = 0;  // ValueCount: how many values the file holds
  int low = 0;         // OutOfRange: the accepted range
  int high = 0;
  std::string value{};  // the bad value as read, where one value is at fault
};

// Accepts a UTF-8 byte order mark, CR LF, LF or CR line ends, one empty line at the end (as
// editors leave it), blanks around a value, commas between values on one line and a last
// line without its line end. Version: 169 values beginning with 3 is version 3, exactly 126
// version 2, exactly 63 version 1.
std::variant<CharacterFile, ParseError> Parse(std::string_view bytes,
                                              const std::array<KeptLists, kColumns>& kept);

// One value a line, each ended by CR LF, in the number-to-text form (whole numbers
// without a point). The values must be finite.
std::string Format(std::span<const double> values);

}  // namespace varneth::charfile
