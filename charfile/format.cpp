#include "charfile/format.h"

#include <algorithm>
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

// The values of the file, up to `limit` of them: a file with more is bad whatever follows.
std::vector<Token> Split(std::string_view bytes, std::size_t limit) {
  std::vector<Token> tokens;
  int line = 0;
  std::size_t pos = 0;
  while (pos < bytes.size() && tokens.size() < limit) {
    ++line;
    const std::size_t end = std::min(bytes.find('\n', pos), bytes.size());
    std::string_view rest = bytes.substr(pos, end - pos);
    if (!rest.empty() && rest.back() == '\r') rest.remove_suffix(1);
    pos = end + 1;
    for (;;) {
      const std::size_t comma = rest.find(',');
      tokens.push_back({TrimBlanks(rest.substr(0, comma)), line});
      if (comma == std::string_view::npos || tokens.size() == limit) break;
      rest.remove_prefix(comma + 1);
    }
  }
  return tokens;
}

std::variant<int, ParseError> VersionOf(const std::vector<Token>& tokens) {
  const auto count = static_cast<int>(tokens.size());
  if (count == ValueCount(3)) {
    if (convert::StrictNumber(tokens.front().text) == 3.0) return 3;
    return ParseError{.line = tokens.front().line, .problem = Problem::VersionMark};
  }
  // The older versions carry no mark: their count alone tells them.
  if (count == ValueCount(2)) return 2;
  if (count == ValueCount(1)) return 1;
  if (count > ValueCount(3)) {
    return ParseError{.line = tokens.back().line, .problem = Problem::TooManyValues};
  }
  return ParseError{.line = count == 0 ? 1 : tokens.back().line + 1,
                    .problem = Problem::ValueCount,
                    .valueCount = count};
}

// Reads one token into its place; `job` is the job already read for the place's column.
std::optional<ParseError> ReadValue(const Token& token, const Place& place, int job,
                                    const KeptLists& kept, Value& value) {
  value.text = std::string(token.text);
  if (place.field == Field::Weapon || place.field == Field::WeaponPlus) {
    const QByteArrayView bytes(token.text.data(), static_cast<qsizetype>(token.text.size()));
    if (bytes.isValidUtf8()) return std::nullopt;
    return ParseError{.line = token.line, .problem = Problem::NotUtf8};
  }
  const std::optional<double> number = convert::StrictNumber(token.text);
  if (!number) return ParseError{.line = token.line, .problem = Problem::NotANumber};
  value.number = *number;
  const std::optional<Range> range = AcceptedRange(place, job, kept);
  if (!range) return std::nullopt;
  const std::optional<std::int16_t> whole = convert::RoundToInt16(*number);
  if (!whole || *whole < range->low || *whole > range->high) {
    return ParseError{
        .line = token.line, .problem = Problem::OutOfRange, .low = range->low, .high = range->high};
  }
  value.whole = *whole;
  return std::nullopt;
}

}  // namespace

std::variant<CharacterFile, ParseError> Parse(std::string_view bytes,
                                              const std::array<KeptLists, kColumns>& kept) {
  const std::vector<Token> tokens = Split(bytes, static_cast<std::size_t>(ValueCount(3)) + 1);
  const auto version = VersionOf(tokens);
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
