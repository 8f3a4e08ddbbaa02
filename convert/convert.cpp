// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "convert/convert.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace varneth::convert {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipBlanks(std::string_view text, std::size_t pos) {
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  return pos;
}

// The longest number at `begin`. `leadExponent` is the decimal exponent of the first nonzero
// digit, exponent included; from_chars reports overflow and underflow alike, and only this
// tells them apart.
// `mantissa` and `decimals` hold the digits as a whole number and the count of them after the
// point, while `plain`: no exponent and at most 19 significant digits.
struct NumberScan {
  std::size_t end = 0;
  bool hasDigits = false;
  bool negative = false;
  long leadExponent = 0;
  bool plain = true;
  std::uint64_t mantissa = 0;
  int decimals = 0;
};

NumberScan ScanNumber(std::string_view text, std::size_t begin) {
  // Saturates the exponent far beyond the double range, so huge exponents cannot overflow.
  constexpr long kExponentCap = 100000;
  NumberScan scan;
  std::size_t pos = begin;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    scan.negative = text[pos] == '-';
    ++pos;
  }
  bool seenPoint = false;
  bool seenNonzero = false;
  long digitsBeforePoint = 0;  // significant ones, leading zeros excluded
  long zerosAfterPoint = 0;    // before the first nonzero digit
  int significant = 0;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c == '.' && !seenPoint) {
      seenPoint = true;
      continue;
    }
    if (!IsDigit(c)) break;
    scan.hasDigits = true;
    seenNonzero = seenNonzero || c != '0';
    if (!seenPoint && seenNonzero) ++digitsBeforePoint;
    if (seenPoint && !seenNonzero) ++zerosAfterPoint;
    if (seenNonzero && ++significant > 19) scan.plain = false;
    scan.mantissa = scan.mantissa * 10 + static_cast<std::uint64_t>(c - '0');
    if (seenPoint) ++scan.decimals;
  }
  scan.end = pos;
  if (!scan.hasDigits) return scan;
  scan.leadExponent = digitsBeforePoint > 0 ? digitsBeforePoint - 1 : -zerosAfterPoint - 1;

  // An exponent counts only with at least one digit: "1e" and "1e+" end before the "e".
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    std::size_t expPos = pos + 1;
    bool expNegative = false;
    if (expPos < text.size() && (text[expPos] == '+' || text[expPos] == '-')) {
      expNegative = text[expPos] == '-';
      ++expPos;
    }
    if (expPos < text.size() && IsDigit(text[expPos])) {
      long exponent = 0;
      for (; expPos < text.size() && IsDigit(text[expPos]); ++expPos) {
        exponent = std::min(kExponentCap, exponent * 10 + (text[expPos] - '0'));
      }
      scan.leadExponent += expNegative ? -exponent : exponent;
      scan.end = expPos;
      scan.plain = false;
    }
  }
  return scan;
}

// The powers of ten that a double holds exactly.
constexpr std::array<double, 23> kExactPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The scanned number as a double. from_chars takes no "+", so the sign is applied here.
// Most texts are short plain numbers: a mantissa and a power of ten that are both exact
// doubles give the correctly rounded value in one division, as from_chars would.
double ValueOf(std::string_view text, std::size_t begin, const NumberScan& scan) {
  constexpr std::uint64_t kExactMantissa = std::uint64_t{1} << 53;
  if (scan.plain && scan.mantissa <= kExactMantissa &&
      scan.decimals < static_cast<int>(kExactPowersOfTen.size())) {
    const double magnitude = static_cast<double>(scan.mantissa) /
                             kExactPowersOfTen[static_cast<std::size_t>(scan.decimals)];
    return scan.negative ? -magnitude : magnitude;
  }
  const std::size_t digits = begin + ((text[begin] == '+' || text[begin] == '-') ? 1 : 0);
  double magnitude = 0;
  const std::errc error =
      std::from_chars(text.data() + digits, text.data() + scan.end, magnitude).ec;
  if (error == std::errc::result_out_of_range) {
    magnitude = scan.leadExponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return scan.negative ? -magnitude : magnitude;
}

// The value's decimal form with 15 significant digits: value = 0.d1d2..d15 x 10^(exponent+1),
// so `exponent` is that of the first digit. Rounded exactly from the binary value.
struct Decimal15 {
  bool negative = false;
  std::array<char, 15> digits{};
  int exponent = 0;
};

// 10^0 .. 10^19, the powers of ten below 2^64.
constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
  std::array<std::uint64_t, 20> powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

// Most figures lie well inside the double range: there the digits come from the exact binary
// value in 128-bit integers, rounded half to even as to_chars rounds them, without the
// general printing. Nothing for values outside [2^-16, 2^50).
std::optional<Decimal15> ExactDecimal15(double value) {
  const double magnitude = std::fabs(value);
  if (!(magnitude >= 0x1p-16 && magnitude < 0x1p50)) return std::nullopt;
  __extension__ typedef unsigned __int128 Wide;
  constexpr std::uint64_t kLow = 100000000000000;    // 10^14: 15 digits
  constexpr std::uint64_t kHigh = 1000000000000000;  // 10^15
  // magnitude = mantissa / 2^shift exactly, shift 3 .. 68: a normal double's bits.
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const int biased = static_cast<int>(bits >> 52);
  const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int shift = 1075 - biased;
  // floor(log10(2^(biased - 1023))) is the decimal exponent or one below it; a comparison
  // with the next power of ten, where it is exact, settles most.
  int exponent = ((biased - 1023) * 78913) >> 18;
  if (exponent >= -1 && exponent + 1 < static_cast<int>(kExactPowersOfTen.size()) &&
      magnitude >= kExactPowersOfTen[static_cast<std::size_t>(exponent + 1)]) {
    ++exponent;
  }
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int scale = 14 - exponent;  // digits = magnitude x 10^scale
    if (scale < 0 || scale >= static_cast<int>(kPowersOfTen.size())) return std::nullopt;
    const Wide scaled = Wide{mantissa} * kPowersOfTen[static_cast<std::size_t>(scale)];
    auto digits = static_cast<std::uint64_t>(scaled >> shift);
    if (digits >= kHigh) {
      ++exponent;
      continue;
    }
    if (digits < kLow) {
      --exponent;
      continue;
    }
    const Wide rest = scaled - (Wide{digits} << shift);
    const Wide half = Wide{1} << (shift - 1);
    if (rest > half || (rest == half && digits % 2 == 1)) ++digits;
    if (digits == kHigh) {
      digits = kLow;
      ++exponent;
    }
    Decimal15 decimal;
    decimal.negative = std::signbit(value);
    decimal.exponent = exponent;
    for (std::size_t i = decimal.digits.size(); i-- > 0; digits /= 10) {
      decimal.digits[i] = static_cast<char>('0' + digits % 10);
    }
    return decimal;
  }
  return std::nullopt;
}

Decimal15 ToDecimal15(double value) {
  if (const std::optional<Decimal15> exact = ExactDecimal15(value)) return *exact;
  // "d.dddddddddddddde+ddd" with room to spare.
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                    std::chars_format::scientific, 14);
  Decimal15 decimal;
  decimal.negative = std::signbit(value);
  decimal.digits[0] = buffer[0];
  for (std::size_t i = 1; i < decimal.digits.size(); ++i) decimal.digits[i] = buffer[i + 1];
  const char* exponentText = buffer.data() + 17;  // past "e"
  if (*exponentText == '+') ++exponentText;
  std::from_chars(exponentText, result.ptr, decimal.exponent);
  // The few doubles next to the largest one round up to 1.79769313486232E+308, which lies
  // beyond the double range and would read back as infinity: keep them just inside it.
  constexpr std::string_view kLargest = "179769313486231";
  if (decimal.exponent == 308 &&
      std::string_view(decimal.digits.data(), decimal.digits.size()) > kLargest) {
    std::copy(kLargest.begin(), kLargest.end(), decimal.digits.begin());
  }
  return decimal;
}

std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "NaN";
  return value > 0 ? "Infinity" : "-Infinity";
}

std::string ExponentText(int exponent) {
  std::string text = exponent < 0 ? "-" : "+";
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude < 10) text += '0';
  text += std::to_string(magnitude);
  return text;
}

template <typename Int>
std::optional<Int> RoundToInt(double value) {
  if (std::isnan(value)) return std::nullopt;
  double rounded = std::floor(value);
  const double fraction = value - rounded;  // exact for every double
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0.0)) rounded += 1.0;
  if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
      rounded > static_cast<double>(std::numeric_limits<Int>::max())) {
    return std::nullopt;
  }
  return static_cast<Int>(rounded);
}

// The most common field: up to 15 digits and nothing else, a whole number a double holds.
std::optional<double> OnlyDigits(std::string_view text) {
  if (text.empty() || text.size() > 15) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return static_cast<double>(value);
}

struct PatternShape {
  int integerDigits;
  int decimals;
};

PatternShape ShapeOf(Pattern pattern) {
  switch (pattern) {
    case Pattern::Int1: return {1, 0};
    case Pattern::Int2: return {2, 0};
    case Pattern::Int3: return {3, 0};
    case Pattern::Fix0_3: return {1, 3};
    case Pattern::Fix0_2: return {1, 2};
    case Pattern::Fix00_2: return {2, 2};
    case Pattern::Fix000_2: return {3, 2};
  }
  return {1, 0};
}

// The digits a pattern shows of a finite value: the value's 15-digit form from its first
// digit down to the pattern's last decimal, rounded half away from zero there. The first
// kept digit stands for 10^leadExponent; only the first `stored` are kept, the ones after them
// down to the last decimal are zeros. Laid on a grid of `gridIntegers` integer digits and the
// decimals, the first kept digit takes place `first`. A result that rounds to zero keeps no
// digit and has no sign.
struct PatternDigits {
  bool negative = false;
  std::array<char, 16> kept{};
  int stored = 0;
  int leadExponent = 0;
  int gridIntegers = 0;
  int first = 0;
};

PatternDigits RoundToPattern(double value, PatternShape shape) {
  const Decimal15 decimal = ToDecimal15(value);
  PatternDigits d;
  d.leadExponent = decimal.exponent;
  const int keptCount = decimal.exponent + 1 + shape.decimals;
  if (value != 0.0 && keptCount >= 0) {
    d.stored = std::min(keptCount, 15);
    std::copy_n(decimal.digits.begin(), d.stored, d.kept.begin());
    if (keptCount < 15 && decimal.digits[static_cast<std::size_t>(keptCount)] >= '5') {
      int i = d.stored;
      while (i > 0 && d.kept[static_cast<std::size_t>(i - 1)] == '9') {
        d.kept[static_cast<std::size_t>(--i)] = '0';
      }
      if (i == 0) {
        // All nines: a one in front, one place up.
        std::copy_backward(d.kept.begin(), d.kept.begin() + d.stored,
                           d.kept.begin() + d.stored + 1);
        d.kept[0] = '1';
        ++d.stored;
        ++d.leadExponent;
      } else {
        ++d.kept[static_cast<std::size_t>(i - 1)];
      }
    }
  }
  if (std::all_of(d.kept.begin(), d.kept.begin() + d.stored,
                  [](char digit) { return digit == '0'; })) {
    d.stored = 0;
  }
  d.negative = decimal.negative && d.stored > 0;
  d.gridIntegers = std::max(shape.integerDigits, d.leadExponent + 1);
  d.first = d.gridIntegers - 1 - d.leadExponent;
  return d;
}

}  // namespace

double LeadingNumber(std::string_view text) {
  if (const std::optional<double> digits = OnlyDigits(text)) return *digits;
  const std::size_t begin = SkipBlanks(text, 0);
  const NumberScan scan = ScanNumber(text, begin);
  return scan.hasDigits ? ValueOf(text, begin, scan) : 0.0;
}

std::optional<double> StrictNumber(std::string_view text) {
  if (const std::optional<double> digits = OnlyDigits(text)) return digits;
  const std::size_t begin = SkipBlanks(text, 0);
  const NumberScan scan = ScanNumber(text, begin);
  if (!scan.hasDigits || SkipBlanks(text, scan.end) != text.size()) return std::nullopt;
  const double value = ValueOf(text, begin, scan);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::int16_t> RoundToInt16(double value) { return RoundToInt<std::int16_t>(value); }
std::optional<std::int32_t> RoundToInt32(double value) { return RoundToInt<std::int32_t>(value); }

std::optional<std::int32_t> StrictInt32(std::string_view text) {
  const auto value = StrictNumber(text);
  return value ? RoundToInt32(*value) : std::nullopt;
}

std::string NumberToText(double value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  if (value == 0.0) return "0";
  // Whole numbers below 10^15 have at most 15 digits: their text is the integer itself. Most
  // figures are such numbers, so this path keeps a recalculation cheap.
  if (std::fabs(value) < 1e15 && static_cast<double>(static_cast<long long>(value)) == value) {
    std::array<char, 24> buffer{};
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<long long>(value))
            .ptr;
    return std::string(buffer.data(), end);
  }
  const Decimal15 decimal = ToDecimal15(value);
  std::string_view digits(decimal.digits.data(), decimal.digits.size());
  digits = digits.substr(0, digits.find_last_not_of('0') + 1);

  std::string text = decimal.negative ? "-" : "";
  const int exponent = decimal.exponent;
  if (exponent < -4 || exponent >= 15) {
    text += digits[0];
    if (digits.size() > 1) (text += '.') += digits.substr(1);
    return text + "E" + ExponentText(exponent);
  }
  if (exponent < 0) {
    return (text += "0.").append(static_cast<std::size_t>(-exponent - 1), '0') += digits;
  }
  const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= integerDigits) {
    return (text += digits).append(integerDigits - digits.size(), '0');
  }
  return ((text += digits.substr(0, integerDigits)) += '.') += digits.substr(integerDigits);
}

bool IsNonFiniteText(std::string_view text) {
  return text == "Infinity" || text == "-Infinity" || text == "NaN";
}

std::string FormatPattern(double value, Pattern pattern) {
  if (!std::isfinite(value)) return NumberToText(value);
  const PatternShape shape = ShapeOf(pattern);
  const PatternDigits d = RoundToPattern(value, shape);
  std::string text;
  text.reserve(static_cast<std::size_t>(d.gridIntegers + shape.decimals + 2));
  if (d.negative) text += '-';
  for (int place = 0; place < d.gridIntegers + shape.decimals; ++place) {
    if (place == d.gridIntegers) text += '.';
    const int k = place - d.first;
    text += k >= 0 && k < d.stored ? d.kept[static_cast<std::size_t>(k)] : '0';
  }
  return text;
}

double PatternValue(double value, Pattern pattern) {
  if (!std::isfinite(value)) return value;
  const PatternShape shape = ShapeOf(pattern);
  const PatternDigits d = RoundToPattern(value, shape);
  if (d.stored == 0) return 0.0;  // "0.00" has no sign
  // The text's digits from its first nonzero one, the first kept digit, are the kept digits
  // and then zeros down to the last decimal. Up to 15 of them make a whole number a double
  // holds, divided by an exact power of ten: the one division that reading the text does.
  const int zeros = d.gridIntegers + shape.decimals - d.first - d.stored;
  if (d.stored + zeros > 15) return LeadingNumber(FormatPattern(value, pattern));
  std::uint64_t digits = 0;
  for (int k = 0; k < d.stored; ++k) {
    digits = digits * 10 + static_cast<std::uint64_t>(d.kept[static_cast<std::size_t>(k)] - '0');
  }
  const double magnitude =
      static_cast<double>(digits * kPowersOfTen[static_cast<std::size_t>(zeros)]) /
      kExactPowersOfTen[static_cast<std::size_t>(shape.decimals)];
  return d.negative ? -magnitude : magnitude;
}

}  // namespace varneth::convert
