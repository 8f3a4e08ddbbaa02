// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "charfile/format.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QByteArrayView>

#include "convert/convert.h"

namespace varneth::charfile {

namespace {

struct Token {
  std::string_view text;
  int line;
};

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsUtf16(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return true;
  // Without a mark, a digit or sign as the first character gives a NUL beside it.
  return bytes.size() >= 2 && (bytes[0] == '\0') != (bytes[1] == '\0');
}

// The lines of the file, each without its end (CR LF, LF or CR); a file that ends with a
// line end has no empty line after it.
std::vector<std::string_view> Lines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const std::size_t end = std::min(bytes.find_first_of("\r\n"), bytes.size());
    lines.push_back(bytes.substr(0, end));
    std::size_t next = end + 1;
    if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n') ++next;
    bytes.remove_prefix(std::min(next, bytes.size()));
  }
  return lines;
}

// The values of the file, up to `limit` of them: a file with more is bad whatever follows.
std::vector<Token> Split(const std::vector<std::string_view>& lines, std::size_t limit) {
  std::vector<Token> tokens;
  int line = 0;
  for (std::string_view rest : lines) {
    if (tokens.size() >= limit) break;
    ++line;
    for (;;) {
      const std::size_t comma = rest.find(',');
      tokens.push_back({TrimBlanks(rest.substr(0, comma)), line});
      if (comma == std::string_view::npos || tokens.size() == limit) break;
      rest.remove_prefix(comma + 1);
    }
  }
  return tokens;
}

// A comma is a separator, so a comma inside a value ("1,5") shifts every later value: where
// the count then fits no version, the comma is the fault to name.
std::optional<ParseError> CommaIn(const std::vector<std::string_view>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find(',') != std::string_view::npos) {
      return ParseError{.line = static_cast<int>(i) + 1,
                        .problem = Problem::Comma,
                        .value = std::string(TrimBlanks(lines[i]))};
    }
  }
  return std::nullopt;
}

std::variant<int, ParseError> VersionOf(const std::vector<Token>& tokens,
                                        const std::vector<std::string_view>& lines) {
  const auto count = static_cast<int>(tokens.size());
  if (count == ValueCount(3)) {
    if (convert::StrictNumber(tokens.front().text) == 3.0) return 3;
    return ParseError{.line = tokens.front().line,
                      .problem = Problem::VersionMark,
                      .value = std::string(tokens.front().text)};
  }
  // The older versions carry no mark: their count alone tells them.
  if (count == ValueCount(2)) return 2;
  if (count == ValueCount(1)) return 1;
  if (auto comma = CommaIn(lines)) return *comma;
  if (count > ValueCount(3)) {
    return ParseError{.line = tokens.back().line, .problem = Problem::TooManyValues};
  }
  return ParseError{.line = std::max(static_cast<int>(lines.size()), 1),
                    .problem = Problem::ValueCount,
                    .valueCount = count};
}

// Reads one token into its place; `job` is the job already read for the place's column.
std::optional<ParseError> ReadValue(const Token& token, const Place& place, int job,
                                    const KeptLists& kept, Value& value) {
  value.text = std::string(token.text);
  const auto error = [&](Problem problem) {
    return ParseError{.line = token.line, .problem = problem, .value = value.text};
  };
  if (place.field == Field::Weapon || place.field == Field::WeaponPlus) {
    const QByteArrayView bytes(token.text.data(), static_cast<qsizetype>(token.text.size()));
    if (!bytes.isValidUtf8()) return error(Problem::NotUtf8);
    // Save writes the number the text begins with: it must be one a file can hold.
    if (!std::isfinite(convert::LeadingNumber(token.text))) return error(Problem::Unwritable);
    return std::nullopt;
  }
  const std::optional<double> number = convert::StrictNumber(token.text);
  if (!number) return error(Problem::NotANumber);
  value.number = *number;
  const std::optional<Range> range = AcceptedRange(place, job, kept);
  if (!range) return std::nullopt;
  const std::optional<std::int16_t> whole = convert::RoundToInt16(*number);
  if (!whole || *whole < range->low || *whole > range->high) {
    ParseError outside = error(Problem::OutOfRange);
    outside.low = range->low;
    outside.high = range->high;
    return outside;
  }
  value.whole = *whole;
  return std::nullopt;
}

}  // namespace

std::variant<CharacterFile, ParseError> Parse(std::string_view bytes,
                                              const std::array<KeptLists, kColumns>& kept) {
  if (IsUtf16(bytes)) return ParseError{.line = 1, .problem = Problem::Utf16};
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  std::vector<std::string_view> lines = Lines(bytes);
  if (!lines.empty() && TrimBlanks(lines.back()).empty()) lines.pop_back();
  const std::vector<Token> tokens = Split(lines, static_cast<std::size_t>(ValueCount(3)) + 1);
  const auto version = VersionOf(tokens, lines);
  if (const auto* error = std::get_if<ParseError>(&version)) return *error;
  CharacterFile file{.version = std::get<int>(version), .values = {}};
  const std::vector<Place>& places = Places(file.version);
  file.values.resize(places.size());
  std::array<int, kColumns> jobs{};
  for (std::size_t i = 0; i < places.size(); ++i) {
    const Place& place = places[i];
    const auto c = static_cast<std::size_t>(place.column);
    if (auto error = ReadValue(tokens[i], place, jobs[c], kept[c], file.values[i])) return *error;
    if (place.field == Field::Job) jobs[c] = file.values[i].whole;
  }
  return file;
}

std::string Format(std::span<const double> values) {
  std::string bytes;
  for (const double value : values) {
    bytes += convert::NumberToText(value);
    bytes += "\r\n";
  }
  return bytes;
}

}  // namespace varneth::charfile
