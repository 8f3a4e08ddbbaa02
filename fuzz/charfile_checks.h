// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the character file reader promises for any bytes, as one check shared by the fuzz
// target and the replay of its corpus in the test suite:
//  - a file it accepts has a version of 1, 2 or 3 and one value for every place of it; a
//    file it refuses names a line from 1 on;
//  - the forms common editors leave read exactly as the plain form does: the same bytes
//    with CR LF or CR in place of every LF, behind a UTF-8 byte order mark, or followed by
//    one empty line give the same values, or the same fault at the same line.

#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "charfile/format.h"

namespace varneth::fuzz {

namespace charfile_checks {

using charfile::CharacterFile;
using charfile::KeptLists;
using charfile::ParseError;

// The lists of a column without a job come from the window: a small and a large one.
inline constexpr std::array<KeptLists, charfile::kColumns> kKept{{{10, 7}, {50, 10}, {0, 0}}};

// The outcome as a text that two readings can be compared by.
inline std::string Outcome(std::string_view bytes) {
  const auto parsed = charfile::Parse(bytes, kKept);
  if (const auto* error = std::get_if<ParseError>(&parsed)) {
    return "fault " + std::to_string(static_cast<int>(error->problem)) + " at line " +
           std::to_string(error->line) + ": " + error->value;
  }
  const auto& file = std::get<CharacterFile>(parsed);
  std::string outcome = "version " + std::to_string(file.version);
  for (const charfile::Value& value : file.values) outcome += "\n" + value.text;
  return outcome;
}

inline std::string Replaced(std::string_view bytes, char from, std::string_view to) {
  std::string out;
  for (const char c : bytes) {
    if (c == from) {
      out += to;
    } else {
      out += c;
    }
  }
  return out;
}

// Whether the file ends with a line end after a line that holds more than blanks, so that
// one more line end adds exactly one empty line.
inline bool EndsWithAFullLine(std::string_view bytes) {
  if (!bytes.ends_with('\n')) return false;
  bytes.remove_suffix(1);
  const std::size_t start = bytes.find_last_of('\n') + 1;
  return bytes.substr(start).find_first_not_of(" \t") != std::string_view::npos;
}

}  // namespace charfile_checks

// Empty when every promise holds, else what broke.
inline std::string CheckCharacterFile(std::string_view bytes) {
  using namespace charfile_checks;
  const auto parsed = charfile::Parse(bytes, kKept);
  if (const auto* file = std::get_if<CharacterFile>(&parsed)) {
    if (file->version < 1 || file->version > 3) return "a version outside 1 .. 3";
    if (file->values.size() != charfile::Places(file->version).size()) {
      return "not one value for every place of the version";
    }
  } else if (std::get<ParseError>(parsed).line < 1) {
    return "a fault at a line before the first";
  }
  // The plain form: LF line ends only, no mark, no NUL (which tells UTF-16 apart).
  const bool plain = bytes.find_first_of(std::string_view("\r\0", 2)) == std::string_view::npos &&
                     !bytes.starts_with('\xEF') && !bytes.starts_with('\xFF') &&
                     !bytes.starts_with('\xFE');
  if (!plain) return {};
  const std::string outcome = Outcome(bytes);
  if (Outcome(Replaced(bytes, '\n', "\r\n")) != outcome) return "CR LF reads otherwise than LF";
  if (Outcome(Replaced(bytes, '\n', "\r")) != outcome) return "CR reads otherwise than LF";
  if (Outcome("\xEF\xBB\xBF" + std::string(bytes)) != outcome) {
    return "a byte order mark changes what is read";
  }
  if (EndsWithAFullLine(bytes) && Outcome(std::string(bytes) + "\n") != outcome) {
    return "one empty line at the end changes what is read";
  }
  return {};
}

}  // namespace varneth::fuzz
