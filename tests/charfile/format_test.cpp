// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The character file without a window: the bytes Save writes, the spellings Load accepts,
// the version a value count gives, and the line each kind of bad file is reported at.
#include "charfile/format.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "convert/convert.h"

namespace varneth::charfile {
namespace VARNETH_UNITY_ID {

// The lists of a freshly started column ("Novice"): 10 job levels, "無し" and 6 weapons.
constexpr std::array<KeptLists, kColumns> kFreshLists{{{10, 7}, {10, 7}, {10, 7}}};

// A sound file: column 0 "Knight" at job level 50, column 1 "Acolyte", column 2 without a
// job (its positions fit the lists a fresh column keeps).
std::vector<double> SampleValues(int version) {
  // One job with long lists, one with short ones and one column without a job, so each way of
  // finding a position's upper limit is used.
  constexpr std::array<double, kColumns> kJobs{7, 5, -1};
  // The three leading zeros fill places 0 to 2, so that the slot of Combo3 to Combo8 can index the
  // array directly. Several values sit on their upper limit, such as 6, 50 and 5; the weapon
  // positions 3 and 1 fit the short lists of "Acolyte" too.
  constexpr std::array<double, 9> kListValues{0, 0, 0, 6, 3, 1, 50, 5, 0};  // Combo3..Combo8
  std::vector<double> values;
  // Places decides the order and which fields a version has, so the same switch builds all three
  // layouts, with or without the version mark.
  for (const Place& p : Places(version)) {
    const double job = kJobs[static_cast<std::size_t>(p.column)];
    switch (p.field) {
      case Field::VersionMark: values.push_back(3); break;
      case Field::Job: values.push_back(job); break;
      // The file stores the position in the list, not the level: job level 50 becomes 49. Without
      // a job, 9 is the last of the 10 levels in kFreshLists, and 0 is the first level of
      // "Acolyte".
      case Field::JobLevel: values.push_back(job == 7 ? 49 : job < 0 ? 9 : 0); break;
      // Odd slots give halves such as 10.5, so a reader that cut stats to whole numbers would be
      // noticed.
      case Field::LevelOrStat: values.push_back(p.slot == 0 ? 99 : 10.5 * p.slot); break;
      case Field::ExtraBonus: values.push_back(p.slot - 2); break;
      // Cycles through 0, 1 and 2, the whole range a check accepts.
      case Field::Check: values.push_back(p.slot % 3); break;
      case Field::List: values.push_back(kListValues[static_cast<std::size_t>(p.slot)]); break;
      case Field::SpeedPotion: values.push_back(3); break;
      case Field::Weapon: values.push_back(12.5); break;
      case Field::WeaponPlus: values.push_back(-4); break;
    }
  }
  return values;
}

std::string SampleFile(int version) { return Format(SampleValues(version)); }

// The file with the value at `index` (0-based, one value a line) replaced by `text`.
std::string WithLine(std::string file, int index, std::string_view text) {
  std::size_t begin = 0;
  // Steps over `index` line ends, so the index has to lie within the file.
  for (int i = 0; i < index; ++i) begin = file.find('\n', begin) + 1;
  // The replacement stops before the CR, which keeps the line end and every later line number. The
  // input must therefore still have CRLF line ends.
  file.replace(begin, file.find('\r', begin) - begin, text);
  return file;
}

// Texts rather than numbers are compared, because the weapon fields may hold text that is no
// number.
std::vector<std::string> TextsOf(const CharacterFile& file) {
  std::vector<std::string> texts;
  for (const Value& v : file.values) texts.push_back(v.text);
  return texts;
}

TEST(Format, WritesOneValueALineInTheNumberToTextForm) {
  // The last value gets its line end too, large numbers take the exponent form 1E+20, and negative
  // zero loses its sign.
  EXPECT_EQ(Format(std::vector<double>{3, 7, -1, 12.5, 0.5, 1e20, -0.0}),
            "3\r\n7\r\n-1\r\n12.5\r\n0.5\r\n1E+20\r\n0\r\n");
}

TEST(Parse, GivesBackWhatFormatWroteInEveryVersion) {
  for (int version = 1; version <= 3; ++version) {
    const std::vector<double> values = SampleValues(version);
    const auto parsed = Parse(Format(values), kFreshLists);
    const auto* file = std::get_if<CharacterFile>(&parsed);
    // Ends the test before the null pointer of a failed parse is used below.
    ASSERT_NE(file, nullptr) << "version " << version;
    EXPECT_EQ(file->version, version);
    ASSERT_EQ(file->values.size(), values.size());
    const std::vector<Place>& places = Places(version);
    for (std::size_t i = 0; i < values.size(); ++i) {
      // The two weapon fields are kept as text, so their number member is left out of the
      // comparison.
      const bool text = places[i].field == Field::Weapon || places[i].field == Field::WeaponPlus;
      EXPECT_EQ(file->values[i].text, convert::NumberToText(values[i])) << "value " << i;
      if (!text) {
        EXPECT_EQ(file->values[i].number, values[i]) << "value " << i;
      }
    }
  }
}

TEST(Parse, AcceptsEverySpellingOfTheSameValues) {
  const auto expected = TextsOf(std::get<CharacterFile>(Parse(SampleFile(3), kFreshLists)));
  struct Case {
    std::string_view separator;  // between two values
    std::string_view end;        // after the last
  };
  const std::vector<Case> cases = {
      {"\n", "\n"}, {" \t\r\n\t ", "\r\n"}, {",", "\r\n"}, {" , ", ""}, {"\r\n", ""}, {"\r\n", " "},
  };
  for (const Case& c : cases) {
    // The leading blank makes every case also check that space before the first value is skipped.
    std::string bytes = " ";
    for (const std::string& text : expected) bytes += text + std::string(c.separator);
    // The loop leaves a separator after the last value; it is cut off here so that only c.end
    // follows. With an empty end the file stops right at the last character of the value.
    bytes.resize(bytes.size() - c.separator.size());
    bytes += c.end;
    const auto parsed = Parse(bytes, kFreshLists);
    const auto* file = std::get_if<CharacterFile>(&parsed);
    ASSERT_NE(file, nullptr) << bytes;
    EXPECT_EQ(TextsOf(*file), expected) << bytes;
  }
}

TEST(Parse, KeepsTheWeaponTextsAsRead) {
  // Index 85: the mark, three groups of 15, then place 39 in the first group of 41. The blanks
  // around the text go, but the trailing zero stays, so "12.50" is not turned into a number and
  // back.
  std::string file = WithLine(SampleFile(3), 1 + 45 + 39, "  12.50 ");
  file = WithLine(file, 1 + 45 + 40, "x");
  const CharacterFile parsed = std::get<CharacterFile>(Parse(file, kFreshLists));
  EXPECT_EQ(parsed.values[1 + 45 + 39].text, "12.50");
  EXPECT_EQ(parsed.values[1 + 45 + 40].text, "x");
}

TEST(Parse, TellsTheVersionByTheNumberOfValues) {
  struct Case {
    int count;
    double first;
    int version;  // 0: a bad file
    Problem problem;
    int line;
  };
  const std::vector<Case> cases = {
      {169, 3, 3, {}, 0},
      {126, 3, 2, {}, 0},  // column 0 holds "Archer", job index 3
      {63, 3, 1, {}, 0},
      {126, 7, 2, {}, 0},
      {169, 7, 0, Problem::VersionMark, 1},
      {168, 3, 0, Problem::ValueCount, 168},
      {127, 3, 0, Problem::ValueCount, 127},
      {62, 3, 0, Problem::ValueCount, 62},
      {170, 3, 0, Problem::TooManyValues, 170},
      {400, 3, 0, Problem::TooManyValues, 170},
      {0, 3, 0, Problem::ValueCount, 1},
  };
  for (const Case& c : cases) {
    // Zero is acceptable in every field, so a failure can come only from the count or the first
    // value.
    std::vector<double> values(static_cast<std::size_t>(c.count), 0);
    if (c.count > 0) values[0] = c.first;
    const auto parsed = Parse(Format(values), kFreshLists);
    const std::string name = std::to_string(c.count) + " values, first " + std::to_string(c.first);
    if (c.version != 0) {
      const auto* file = std::get_if<CharacterFile>(&parsed);
      ASSERT_NE(file, nullptr) << name;
      EXPECT_EQ(file->version, c.version) << name;
      continue;
    }
    const auto* error = std::get_if<ParseError>(&parsed);
    ASSERT_NE(error, nullptr) << name;
    EXPECT_EQ(error->problem, c.problem) << name;
    EXPECT_EQ(error->line, c.line) << name;
    // The count is checked just for this problem, as the line alone already places a surplus
    // value.
    if (c.problem == Problem::ValueCount) {
      EXPECT_EQ(error->valueCount, c.count) << name;
    }
  }
}

TEST(Parse, ReportsTheFirstBadValueAndWhatItMayHold) {
  // Value indexes of version 3: 0 mark, 1 + 15c the groups of 15, 46 + 41c the groups of 41.
  struct Case {
    std::string_view name;
    int index;
    std::string_view text;
    std::optional<Problem> problem;  // none: the file is accepted
    // Compared for every expected error, so the rows without a range also require both limits to
    // be 0.
    int low = 0;
    int high = 0;
  };
  // Numbers are rounded before the range is checked, with 2.5 going to 2 and -0.5 to 0, so both
  // pass as checks while 2.6 becomes 3 and fails. Limits are list positions: 50 job levels allow 0
  // to 49. They belong to the column's own job, so weapon position 4 fails for "Acolyte" but not
  // for "Knight". Position -1 is accepted only in a column without a job, and not for cavalry,
  // whose list is the same for all.
  const std::vector<Case> cases = {
      {"job not a number", 1, "x", Problem::NotANumber},
      {"job above the last", 1, "13", Problem::OutOfRange, -1, 12},
      {"job below -1", 16, "-2", Problem::OutOfRange, -1, 12},
      {"Knight's last job level", 2, "49", std::nullopt},
      {"Knight job level 51", 2, "50", Problem::OutOfRange, 0, 49},
      {"job level none with a job", 2, "-1", Problem::OutOfRange, 0, 49},
      {"stat not a number", 5, "12abc", Problem::NotANumber},
      {"stat empty", 5, "", Problem::NotANumber},
      {"stat far beyond 16 bits", 5, "1e300", std::nullopt},
      {"extra bonus not a number", 10, "--1", Problem::NotANumber},
      {"check 3", 46, "3", Problem::OutOfRange, 0, 2},
      {"check 2.5 rounds to 2", 46, "2.5", std::nullopt},
      {"check 2.6 rounds to 3", 46, "2.6", Problem::OutOfRange, 0, 2},
      {"check -0.5 rounds to 0", 46, "-0.5", std::nullopt},
      {"check beyond 16 bits", 46, "40000", Problem::OutOfRange, 0, 2},
      {"cavalry 7", 46 + 32, "7", Problem::OutOfRange, 0, 6},
      {"Knight's ninth weapon", 46 + 33, "9", std::nullopt},
      {"Knight's weapon 10", 46 + 33, "10", Problem::OutOfRange, 0, 9},
      {"Acolyte's weapon 4", 46 + 41 + 34, "4", Problem::OutOfRange, 0, 3},
      {"mastery 51", 46 + 35, "51", Problem::OutOfRange, 0, 50},
      {"list 5 .. 0 at 6", 46 + 36, "6", Problem::OutOfRange, 0, 5},
      {"second list 5 .. 0 at -1", 46 + 37, "-1", Problem::OutOfRange, 0, 5},
      {"speed potion 4", 46 + 38, "4", Problem::OutOfRange, 0, 3},
      {"speed potion 3.4 rounds to 3", 46 + 38, "3.4", std::nullopt},
      {"weapon any text", 46 + 39, "abc", std::nullopt},
      {"weapon plus no UTF-8", 46 + 40, "\xff\xfe", Problem::NotUtf8},
      // Column 2 has no job: its positions must fit the lists it keeps (10 levels, 7 weapons).
      {"no job, job level none", 31 + 1, "-1", std::nullopt},
      {"no job, job level past the kept list", 31 + 1, "10", Problem::OutOfRange, -1, 9},
      {"no job, last kept weapon", 46 + 82 + 33, "6", std::nullopt},
      {"no job, weapon past the kept list", 46 + 82 + 34, "7", Problem::OutOfRange, -1, 6},
      {"no job, cavalry still fixed", 46 + 82 + 32, "-1", Problem::OutOfRange, 0, 6},
  };
  for (const Case& c : cases) {
    // Each row starts from a sound file, so the replaced value is the only possible cause of an
    // error.
    const auto parsed = Parse(WithLine(SampleFile(3), c.index, c.text), kFreshLists);
    const auto* error = std::get_if<ParseError>(&parsed);
    if (!c.problem) {
      EXPECT_EQ(error, nullptr) << c.name;
      continue;
    }
    ASSERT_NE(error, nullptr) << c.name;
    // The index counts from 0 and the lines from 1, and Format puts one value on each line.
    EXPECT_EQ(error->line, c.index + 1) << c.name;
    EXPECT_EQ(error->problem, *c.problem) << c.name;
    EXPECT_EQ(error->low, c.low) << c.name;
    EXPECT_EQ(error->high, c.high) << c.name;
  }
}

TEST(Parse, ChecksTheWeaponsAgainstTheJobTheFileStores) {
  // Column 0 turned into "Archer": three weapon types, so the stored position 3 still fits
  // and 4 does not, although the window's column shows another job's lists.
  std::string file = WithLine(SampleFile(3), 1, "3");
  // The first job level fits whatever job is stored, which leaves the weapon position as the only
  // thing in question.
  file = WithLine(file, 2, "0");
  EXPECT_TRUE(std::holds_alternative<CharacterFile>(Parse(file, kFreshLists)));
  const auto parsed = Parse(WithLine(file, 46 + 33, "4"), kFreshLists);
  ASSERT_TRUE(std::holds_alternative<ParseError>(parsed));
  // The kept lists would allow positions up to 6, so a limit of 3 shows that the job read from the
  // file was used.
  EXPECT_EQ(std::get<ParseError>(parsed).high, 3);
}

TEST(Parse, NamesTheLineOfTheBadValueWhenValuesShareALine) {
  // Values 19 and 20 on line 20, value 21 back on line 21.
  std::string file = WithLine(SampleFile(3), 20, "x");
  std::string joined = file;
  joined.replace(joined.find("\r\nx"), 2, ",");
  EXPECT_EQ(std::get<ParseError>(Parse(joined, kFreshLists)).line, 20);
  std::string shifted = WithLine(SampleFile(3), 21, "x");
  shifted.replace(shifted.find("\r\n"), 2, ",");
  EXPECT_EQ(std::get<ParseError>(Parse(shifted, kFreshLists)).line, 21);
}

TEST(Parse, ReportsTheEarliestOfSeveralBadValues) {
  const std::string file = WithLine(WithLine(SampleFile(3), 100, "x"), 17, "99");
  EXPECT_EQ(std::get<ParseError>(Parse(file, kFreshLists)).line, 18);
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::charfile

namespace varneth::charfile {
namespace VARNETH_UNITY_ID {

// Rewrites each CRLF as `end`. Every line, the last included, has to end in CRLF, as Format writes
// it.
std::string WithLineEnds(const std::string& file, std::string_view end) {
  std::string out;
  for (std::size_t begin = 0; begin < file.size();) {
    const std::size_t stop = file.find("\r\n", begin);
    out += file.substr(begin, stop - begin);
    out += end;
    // Two characters on, past both CR and LF, so neither gets into the next line.
    begin = stop + 2;
  }
  return out;
}

TEST(Parse, AcceptsWhatCommonEditorsLeave) {
  const std::string file = SampleFile(3);
  const auto expected = TextsOf(std::get<CharacterFile>(Parse(file, kFreshLists)));
  struct Case {
    std::string_view name;
    std::string bytes;
  };
  // The blank or empty last line must not count as another value. One is tolerated; the test below
  // has two of them reported as a value too many.
  const std::vector<Case> cases = {
      {"a UTF-8 byte order mark", "\xEF\xBB\xBF" + file},
      {"one empty line at the end", file + "\r\n"},
      {"one blank line at the end", file + "  "},
      {"CR line ends", WithLineEnds(file, "\r")},
      {"LF line ends and an empty last line", WithLineEnds(file, "\n") + "\n"},
      {"a mark and CR line ends", "\xEF\xBB\xBF" + WithLineEnds(file, "\r") + "\r"},
  };
  for (const Case& c : cases) {
    const auto parsed = Parse(c.bytes, kFreshLists);
    const auto* read = std::get_if<CharacterFile>(&parsed);
    ASSERT_NE(read, nullptr) << c.name;
    EXPECT_EQ(TextsOf(*read), expected) << c.name;
  }
}

TEST(Parse, NamesWhatIsWrongWithANearlyValidFile) {
  const std::string file = SampleFile(3);
  std::string utf16 = "\xFF\xFE";
  // ASCII text becomes little-endian UTF-16 by putting a zero byte after each character. The
  // braces matter: they build a string of these two characters, not one of c repeated.
  for (const char c : file) utf16 += std::string{c, '\0'};
  struct Case {
    std::string_view name;
    std::string bytes;
    Problem problem;
    int line;
    // Empty unless the problem quotes the value, and compared in every case, so the other problems
    // have to leave it empty.
    std::string value = {};
  };
  const std::vector<Case> cases = {
      {"UTF-16 with its mark", utf16, Problem::Utf16, 1},
      {"UTF-16 without a mark", utf16.substr(2), Problem::Utf16, 1},
      {"a comma inside a value", WithLine(file, 19, "1,5"), Problem::Comma, 20, "1,5"},
      {"two empty lines at the end", file + "\r\n\r\n", Problem::TooManyValues, 170},
      {"two lines", "3\r\n7\r\n", Problem::ValueCount, 2},
      {"two lines, the last without its end", "3\r\n7", Problem::ValueCount, 2},
      {"a weapon beyond the double range", WithLine(file, 85, "1e309"), Problem::Unwritable, 86,
       "1e309"},
      {"a weapon of 20 000 digits", WithLine(file, 86, std::string(20000, '9')),
       Problem::Unwritable, 87, std::string(20000, '9')},
  };
  for (const Case& c : cases) {
    const auto parsed = Parse(c.bytes, kFreshLists);
    const auto* error = std::get_if<ParseError>(&parsed);
    ASSERT_NE(error, nullptr) << c.name;
    EXPECT_EQ(error->problem, c.problem) << c.name;
    EXPECT_EQ(error->line, c.line) << c.name;
    EXPECT_EQ(error->value, c.value) << c.name;
  }
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::charfile
