// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "charfile/share_code.h"

#include <cstdint>
#include <limits>

#include <QByteArray>
#include <QString>

#include "convert/convert.h"

namespace varneth::charfile {

namespace {

// Turns the build of a column into a short text and back. EncodeBuild has Body write the fields
// through a Writer, then frames them with the mark, the version, a checked length and a CRC-32.
// DecodeBuild goes through the same frame from the front, returns the first fault it meets and
// calls ParseBody only when both checksums match. The bytes carry no field names, so Body and
// ParseBody must handle the fields in the same order.
constexpr std::string_view kMark = "VN";
constexpr char kVersion = '1';
constexpr std::size_t kHeadChars = 4;  // the length and its CRC-8: three bytes
// 2 + 1 + 4 = 7, the index of the first character of the body.
constexpr std::size_t kHeadEnd = kMark.size() + 1 + kHeadChars;
// The largest length that the two length bytes of the header can state.
constexpr std::size_t kMaxBody = 0xFFFF;
constexpr double kLargestExact = 9007199254740992.0;  // 2^53: every whole double below is exact
constexpr auto kAlphabet = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

// A CRC over the bytes, most significant bit first, of the width of T.
template <class T>
T Crc(std::string_view bytes, T polynomial, T initial) {
  constexpr int kWidth = std::numeric_limits<T>::digits;
  constexpr T kTop = static_cast<T>(T{1} << (kWidth - 1));
  T crc = initial;
  for (const char byte : bytes) {
    // Lines the byte up with the top of the register: a shift of 0 for CRC-8, of 24 for CRC-32.
    crc = static_cast<T>(
        crc ^ static_cast<T>(static_cast<T>(static_cast<unsigned char>(byte)) << (kWidth - 8)));
    for (int bit = 0; bit < 8; ++bit) {
      // A one leaving at the top brings in the polynomial, whose own top bit is implied. The casts
      // cut off what integer promotion keeps above the width of T.
      crc = (crc & kTop) != 0 ? static_cast<T>(static_cast<T>(crc << 1) ^ polynomial)
                              : static_cast<T>(crc << 1);
    }
  }
  return crc;
}

std::uint8_t Crc8(std::string_view bytes) { return Crc<std::uint8_t>(bytes, 0x07, 0); }
std::uint32_t Crc32(std::string_view bytes) {
  // The bits go in most significant first, so the result differs from the reflected CRC-32 of
  // zlib, and such a routine cannot replace this one without breaking existing codes.
  return ~Crc<std::uint32_t>(bytes, 0x04C11DB7u, 0xFFFFFFFFu);
}

std::string ToBase64(std::string_view bytes) {
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()))
      .toBase64(kAlphabet)
      .toStdString();
}

// The bytes the characters spell; empty when they are not the one spelling of any bytes
// (a character outside the alphabet, or unused bits of the last character set).
std::optional<std::string> FromBase64(std::string_view chars) {
  const auto decoded =
      QByteArray::fromBase64Encoding(QByteArray(chars.data(), static_cast<qsizetype>(chars.size())),
                                     kAlphabet | QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) return std::nullopt;
  std::string bytes = decoded.decoded.toStdString();
  // One byte takes two characters and leaves four bits over: QQ spells 0x41, and QR differs from
  // it only in those spare bits. Encoding 0x41 again gives QQ, so QR is refused.
  if (ToBase64(bytes) != chars) return std::nullopt;
  return bytes;
}

std::size_t Base64Length(std::size_t bytes) {
  // Three bytes make four characters; one byte left over makes two, two make three. Ten bytes take
  // 4 × 3 + 2 = 14.
  return 4 * (bytes / 3) + (bytes % 3 == 0 ? 0 : bytes % 3 + 1);
}

std::uint64_t ZigZag(std::int64_t n) {
  // Maps 0, -1, 1, -2 to 0, 1, 2, 3, so that small negative numbers stay short: -1 takes one byte
  // instead of ten. For a negative n the shift by 63 gives all ones, and the xor flips every bit.
  return (static_cast<std::uint64_t>(n) << 1) ^ static_cast<std::uint64_t>(n >> 63);
}
std::int64_t UnZigZag(std::uint64_t z) {
  // The low bit holds the sign: 3 gives 1 ^ -1 = -2.
  return static_cast<std::int64_t>(z >> 1) ^ -static_cast<std::int64_t>(z & 1);
}

class Writer {
 public:
  void Unsigned(std::uint64_t value) {
    // Seven bits a byte, lowest group first; the top bit says that another byte follows. 300
    // becomes AC 02.
    while (value >= 0x80) {
      bytes_ += static_cast<char>((value & 0x7F) | 0x80);
      value >>= 7;
    }
    bytes_ += static_cast<char>(value);
  }
  void Signed(std::int64_t value) { Unsigned(ZigZag(value)); }
  // A whole number whose number text is the text goes as that number, any other as bytes.
  void Text(const std::string& text) {
    // The text must be just what the number prints as. "12" qualifies; "012" goes as bytes, or it
    // would come back as "12". The bound is tested before the cast to 64 bits below.
    if (const auto value = convert::StrictNumber(text);
        value && convert::Floor(*value) == *value && *value <= kLargestExact &&
        *value >= -kLargestExact && convert::NumberToText(*value) == text) {
      // The lowest bit tells the two forms apart, 0 for a number and 1 for a length. "12" becomes
      // 24 by zigzag and is written as 48; "1.5" is written as 3 × 2 + 1 = 7 and its three bytes.
      Unsigned(ZigZag(static_cast<std::int64_t>(*value)) << 1);
      return;
    }
    Unsigned((static_cast<std::uint64_t>(text.size()) << 1) | 1);
    bytes_ += text;
  }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// Every read fails once the body runs out or holds what no writer writes.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool Failed() const { return failed_; }
  bool AtEnd() const { return at_ == bytes_.size(); }

  std::uint64_t Unsigned() {
    std::uint64_t value = 0;
    // Shifts 0 to 63 allow ten bytes, enough for 64 bits. Running out of bytes, or a tenth byte
    // that announces another, ends in failure. The failure mark is never cleared, so a caller can
    // read on and ask once at the end.
    for (int shift = 0; shift < 64; shift += 7) {
      if (at_ == bytes_.size()) break;
      const auto byte = static_cast<unsigned char>(bytes_[at_++]);
      value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
      if ((byte & 0x80) == 0) return value;
    }
    failed_ = true;
    return 0;
  }
  int Small() {
    const std::int64_t value = UnZigZag(Unsigned());
    // Tested on the 64-bit value, since narrowing first could turn 2^32 + 3 into 3.
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max()) {
      failed_ = true;
      return 0;
    }
    return static_cast<int>(value);
  }
  std::string Text() {
    const std::uint64_t token = Unsigned();
    if ((token & 1) == 0) {
      const std::int64_t whole = UnZigZag(token >> 1);
      const auto value = static_cast<double>(whole);
      if (value > kLargestExact || value < -kLargestExact) failed_ = true;
      return convert::NumberToText(value);
    }
    const std::uint64_t length = token >> 1;
    // Compares with what is left instead of adding to at_, where a huge length could wrap around.
    // at_ never passes the size, so the subtraction cannot go below zero.
    if (length > bytes_.size() - at_) {
      failed_ = true;
      return {};
    }
    std::string text(bytes_.substr(at_, static_cast<std::size_t>(length)));
    at_ += static_cast<std::size_t>(length);
    // The texts of the controls are UTF-8.
    if (QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toStdString() != text) {
      failed_ = true;
    }
    return text;
  }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
  bool failed_ = false;
};

// Visits 7 + 6 + 6 = 19 texts by reference, so one order serves both directions: Body reads them,
// ParseBody assigns them. The order belongs to format version 1; changing it makes existing codes
// fill the wrong fields.
template <class Visit>
void EachText(ColumnBuild& b, Visit visit) {
  for (std::string& text : b.levelAndStats) visit(text);
  for (std::string& text : b.extraBonus) visit(text);
  for (std::string* text : {&b.sureHit, &b.weaponAtk, &b.flatBonus, &b.def, &b.vitDef, &b.text22})
    visit(*text);
}

// Takes the build by value because EachText needs texts it could change.
std::string Body(ColumnBuild build) {
  Writer w;
  // Bit 0 is levelFixed, bit 1 the label, bits 2 and 3 the potion: a fixed level with potion 3
  // gives 1 + 12 = 13. A levelFixed above 1 would spill into its neighbours.
  w.Unsigned(static_cast<std::uint64_t>(build.levelFixed | (build.vitLabelShowsTop ? 2 : 0) |
                                        (build.potion << 2)));
  w.Signed(build.job);
  w.Signed(build.jobLevel);
  for (const int position : build.lists) w.Signed(position);
  w.Signed(build.element);
  std::uint64_t ticked = 0;
  std::uint64_t greyed = 0;
  // Check<n> takes bit n - 1 of one of the two masks, or of neither when it is 0. checks[0] is not
  // stored and comes back as 0.
  for (std::size_t n = 1; n < build.checks.size(); ++n) {
    if (build.checks[n] == 1) ticked |= std::uint64_t{1} << (n - 1);
    if (build.checks[n] == 2) greyed |= std::uint64_t{1} << (n - 1);
  }
  w.Unsigned(ticked);
  w.Unsigned(greyed);
  EachText(build, [&](const std::string& text) { w.Text(text); });
  return w.Bytes();
}

std::optional<ColumnBuild> ParseBody(std::string_view body) {
  Reader r(body);
  ColumnBuild b;
  // The reads go on after a failure, and the result is judged once, at the end.
  const std::uint64_t flags = r.Unsigned();
  b.levelFixed = static_cast<int>(flags & 1);
  b.vitLabelShowsTop = (flags & 2) != 0;
  b.potion = static_cast<int>((flags >> 2) & 3);
  b.job = r.Small();
  b.jobLevel = r.Small();
  for (int& position : b.lists) position = r.Small();
  b.element = r.Small();
  const std::uint64_t ticked = r.Unsigned();
  const std::uint64_t greyed = r.Unsigned();
  constexpr std::uint64_t kAllChecks = (std::uint64_t{1} << 32) - 1;
  for (std::size_t n = 1; n < b.checks.size(); ++n) {
    const std::uint64_t bit = std::uint64_t{1} << (n - 1);
    b.checks[n] = (ticked & bit) != 0 ? 1 : (greyed & bit) != 0 ? 2 : 0;
  }
  EachText(b, [&](std::string& text) { text = r.Text(); });
  // Refuses leftover bytes, flag bits above the fourth, a box both ticked and greyed, and boxes
  // beyond the 32nd; otherwise such content would be dropped silently.
  const bool sound = !r.Failed() && r.AtEnd() && flags < 16 && (ticked & greyed) == 0 &&
                     (ticked | greyed) <= kAllChecks;
  if (!sound) return std::nullopt;
  return b;
}

std::string BigEndian(std::uint64_t value, int bytes) {
  std::string out;
  // BigEndian(300, 2) gives 01 2C. Higher bits are lost, so the caller must bound the value first.
  for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  return out;
}

std::uint64_t FromBigEndian(std::string_view bytes) {
  std::uint64_t value = 0;
  // Through unsigned char, because a signed byte from 0x80 up would set all the higher bits.
  for (const char byte : bytes) value = (value << 8) | static_cast<unsigned char>(byte);
  return value;
}

// The whole UTF-8 character that starts at the byte.
std::string CharacterAt(std::string_view text, std::size_t at) {
  std::size_t end = at + 1;
  while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  return std::string(text.substr(at, end - at));
}

CodeError Fault(CodeFault fault) { return CodeError{fault, 0, {}}; }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool InAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_';
}

}  // namespace

std::optional<std::string> EncodeBuild(const ColumnBuild& build) {
  const std::string body = Body(build);
  if (body.size() > kMaxBody) return std::nullopt;
  const std::string length = BigEndian(body.size(), 2);
  // The header is encoded apart from the body: its three bytes fill four characters exactly, so
  // the length can be read before the rest. A body of 40 bytes gives 7 + 59 = 66 characters, the
  // 59 covering 44 bytes with the CRC-32.
  return std::string(kMark) + kVersion + ToBase64(length + static_cast<char>(Crc8(length))) +
         ToBase64(body + BigEndian(Crc32(body), 4));
}

std::variant<ColumnBuild, CodeError> DecodeBuild(std::string_view code) {
  std::size_t offset = 0;  // of the trimmed code in the text as given
  while (offset < code.size() && IsBlank(code[offset])) ++offset;
  code.remove_prefix(offset);
  while (!code.empty() && IsBlank(code.back())) code.remove_suffix(1);
  if (code.empty()) return Fault(CodeFault::Empty);
  if (!code.starts_with(kMark)) return Fault(CodeFault::NotACode);
  // Runs before the version test, so the version character and all after it are known to be single
  // ASCII bytes from here on.
  for (std::size_t i = kMark.size(); i < code.size(); ++i) {
    if (!InAlphabet(code[i])) {
      // Adding the offset counts the blanks removed in front: in a text of two blanks and "VN1!",
      // i is 3 and the position 2 + 3 + 1 = 6.
      return CodeError{CodeFault::BadCharacter, offset + i + 1, CharacterAt(code, i)};
    }
  }
  if (code.size() == kMark.size()) return Fault(CodeFault::Cut);
  if (code[kMark.size()] != kVersion) {
    return CodeError{CodeFault::NewerVersion, 0, CharacterAt(code, kMark.size())};
  }
  if (code.size() < kHeadEnd) return Fault(CodeFault::Cut);
  const std::optional<std::string> head = FromBase64(code.substr(kMark.size() + 1, kHeadChars));
  // The length is checked before it is used; a mistyped length would otherwise be reported as a
  // cut code or as extra text.
  if (!head || static_cast<std::uint8_t>((*head)[2]) != Crc8(head->substr(0, 2))) {
    return Fault(CodeFault::Mistyped);
  }
  const std::size_t bodyBytes = FromBigEndian(head->substr(0, 2));
  const std::size_t expected = kHeadEnd + Base64Length(bodyBytes + 4);
  if (code.size() < expected) return Fault(CodeFault::Cut);
  if (code.size() > expected) return Fault(CodeFault::ExtraText);
  const std::optional<std::string> bytes = FromBase64(code.substr(kHeadEnd));
  if (!bytes) return Fault(CodeFault::Mistyped);
  // The length test above leaves exactly bodyBytes + 4 bytes here. The body is a view into them,
  // not a copy.
  const std::string_view body = std::string_view(*bytes).substr(0, bodyBytes);
  if (FromBigEndian(std::string_view(*bytes).substr(bodyBytes)) != Crc32(body)) {
    return Fault(CodeFault::Mistyped);
  }
  if (std::optional<ColumnBuild> build = ParseBody(body)) return *build;
  return Fault(CodeFault::BadContent);
}

std::string CodeErrorMessage(const CodeError& error) {
  std::string what;
  switch (error.fault) {
    case CodeFault::Empty: what = "共有コードが空です。"; break;
    case CodeFault::NotACode: what = "共有コードではありません (VN で始まっていません)。"; break;
    case CodeFault::NewerVersion:
      what = "版 " + error.found +
             " の共有コードです。この Varneth が読めるのは版 1 の共有コードです。";
      break;
    case CodeFault::BadCharacter:
      what = std::to_string(error.position) + " 文字目の「" + error.found +
             "」は共有コードに使えない文字です。";
      break;
    case CodeFault::Cut: what = "共有コードが途中で切れています。"; break;
    case CodeFault::ExtraText: what = "共有コードの後ろに余分な文字があります。"; break;
    case CodeFault::Mistyped: what = "共有コードの文字がどこか違っています (写し間違い)。"; break;
    case CodeFault::BadContent: what = "共有コードの中身に、この列に入らない値があります。"; break;
  }
  // Holds only if the caller changes the column after decoding and its own range checks have
  // succeeded.
  return what + "何も変えていません。";
}

}  // namespace varneth::charfile
