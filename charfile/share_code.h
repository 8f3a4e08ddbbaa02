// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A column's build as a short line of text to hand to another player: the share code.
//
// Shape: the mark "VN", the format version "1", a header of four characters (the length of
// the body in bytes and a CRC-8 of it), then the body and its CRC-32, all in the URL-safe
// base64 alphabet (A-Z a-z 0-9 - _) without padding. The body holds every input of the
// column: small whole numbers as variable-length integers, and each text either as the
// whole number it spells (when printing that number gives the text back) or as its bytes.
// A CRC detects every change within a run of its width, so one mistyped character never
// passes, and the length in the header tells a cut code from a mistyped one.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace varneth::charfile {

// Every input of a column, as its controls hold it.
struct ColumnBuild {
  int job = 0;       // Combo1, -1 without a job
  int jobLevel = 0;  // Combo2
  // The VIT job bonus label still shows the job's top-level bonus, as right after a job
  // was chosen and before any job level (only with job level position 0).
  bool vitLabelShowsTop = false;
  std::array<std::string, 7> levelAndStats;  // Text1: base level, STR .. LUK
  std::array<std::string, 6> extraBonus;     // the Label6 captions
  std::array<int, 33> checks{};              // checks[n] is the value of Check<n>, 0..2
  std::array<int, 6> lists{};                // the positions of Combo3 .. Combo8
  int element = 4;                           // Combo9
  int potion = 0;                            // the selected Option2, 0..3
  int levelFixed = 0;                        // 0 "Lv可変", 1 "Lv固定"
  std::string sureHit, weaponAtk, flatBonus, def, vitDef, text22;  // Text10, 11, 19 .. 22

  friend bool operator==(const ColumnBuild&, const ColumnBuild&) = default;
};

// Empty when the texts are too long for one code (a body of more than 65535 bytes).
std::optional<std::string> EncodeBuild(const ColumnBuild& build);

// Why a text is no share code of this version.
enum class CodeFault {
  Empty,
  NotACode,      // does not begin with the mark
  NewerVersion,  // a format version this planner does not know
  BadCharacter,  // a character outside the alphabet
  Cut,           // shorter than its header says
  ExtraText,     // longer than its header says
  Mistyped,      // a check does not match
  BadContent,    // the checks match but a value is out of its range
};

struct CodeError {
  CodeFault fault;
  std::size_t position = 0;  // BadCharacter: 1-based byte offset in the text as given
  std::string found;         // BadCharacter, NewerVersion: the character, whole
};

// Blanks and line ends around the code are ignored. The ranges of the values are checked
// by the caller, which knows the lists the column will have.
std::variant<ColumnBuild, CodeError> DecodeBuild(std::string_view code);

// One message naming the fault, ending in that nothing changed.
std::string CodeErrorMessage(const CodeError& error);

}  // namespace varneth::charfile
