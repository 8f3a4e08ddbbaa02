// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/hp_growth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "convert/convert.h"

// Why the closed form is exact. Let hf be the double nearest p/q and x = i p/q + 1/2. For
// y = i p/q below 2^42 the computed floor(fl(fl(i hf) + 0.5)) can differ from floor(x) only
// when x is a whole number k (i p/q is a half, once per q levels or never): otherwise x lies
// at least 1/(2q) from a whole number and the rounding errors stay far below that.
// At a half case, if hf >= p/q the product is >= k - 1/2 and the term is k. If hf < p/q by
// d/(q 2^s) (hf = m / 2^s, m of 53 bits, d = p 2^s - m q <= q/2), the product i hf lies below
// k - 1/2 by less than one spacing u of the binade [2^e, 2^(e+1)) holding y, so it rounds to
// k - 1/2 (term k) or to k - 1/2 - u (term k - 1, the sum of that and 0.5 being exact). It
// rounds down when i d / (q 2^s) > u / 2, that is i d > q 2^(e - E) with hf = f 2^E,
// f in [0.5, 1). Equality, a tie, would need d to hold the factor 2^(e - E + 1), which
// d <= q/2 <= 50 cannot once e - E >= 5, as it is from level 100 on.

namespace varneth::calc {

namespace {

__extension__ typedef unsigned __int128 Wide;

// Levels up to here run the counting loop; the closed form starts at the next one, high
// enough that e - E >= 5 in every binade it visits.
constexpr double kLoopTop = 99;
constexpr std::uint64_t kFirstClosed = 100;
// The last level of the closed form: beyond, the counting loop's counter stops growing.
constexpr double kClosedTop = 0x1p53 - 1;
constexpr std::uint64_t kMaxDenominator = 100;
constexpr double kMaxFactor = 2;

// Each term is positive and far below 2^63, so the conversion's truncation is its floor.
// `top` is at most kLoopTop: with a factor of at most kMaxFactor, as every job's is, each term
// lies within 200 of zero and the sum far within 2^31, so whole numbers add it up exactly, as
// the doubles do, and several terms at a time.
double CountingSum(double top, double hf) {
  if (std::fabs(hf) <= kMaxFactor) {
    const auto last = static_cast<std::int32_t>(top);
    std::int32_t terms = 0;
    for (std::int32_t i = 2; i <= last; ++i) terms += static_cast<std::int32_t>(i * hf + 0.5);
    return static_cast<double>(terms);
  }
  double sum = 0;
  for (double i = 2; i <= top; i += 1) {
    sum = sum + static_cast<double>(static_cast<std::int64_t>(i * hf + 0.5));
  }
  return sum;
}

double Continued(double sum, double from, double top, double hf) {
  return sum + hf * ((top * (top + 1) - from * (from + 1)) / 2);
}

struct Fraction {
  std::uint64_t p;
  std::uint64_t q;
};

// The fraction p/q, in lowest terms, whose nearest double is hf.
std::optional<Fraction> NearestFraction(double hf) {
  if (!(hf > 0 && hf <= kMaxFactor)) return std::nullopt;
  for (std::uint64_t q = 1; q <= kMaxDenominator; ++q) {
    const double p = std::nearbyint(hf * static_cast<double>(q));
    if (p / static_cast<double>(q) == hf) return Fraction{static_cast<std::uint64_t>(p), q};
  }
  return std::nullopt;
}

// floor(i p/q + 1/2) = floor((2 i p + q) / (2 q)).
std::uint64_t ExactTerm(Fraction f, std::uint64_t i) { return (2 * i * f.p + f.q) / (2 * f.q); }

std::uint64_t ExactTermsBelow(Fraction f, std::uint64_t count) {
  std::uint64_t sum = 0;
  for (std::uint64_t i = 0; i < count; ++i) sum += ExactTerm(f, i);
  return sum;
}

// The sum of the exact terms for i = 0 .. n - 1. A term q levels on is p more, so with
// n = K q + r the sum is p q K (K - 1) / 2 + K T + r K p + (the first r terms), T being the
// sum of the first q terms.
Wide ExactPrefix(Fraction f, std::uint64_t n) {
  const std::uint64_t blocks = n / f.q;
  const std::uint64_t rest = n % f.q;
  const Wide blockPairs = Wide{blocks} * (blocks == 0 ? 0 : blocks - 1) / 2;
  return blockPairs * (f.p * f.q) + Wide{blocks} * ExactTermsBelow(f, f.q) +
         Wide{rest} * blocks * f.p + ExactTermsBelow(f, rest);
}

// How many levels in [first, last] are half cases that the double product rounds down.
std::uint64_t RoundedDownHalves(Fraction f, double hf, std::uint64_t first, std::uint64_t last) {
  int exponent = 0;
  const double mantissa = std::frexp(hf, &exponent);
  const auto m = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
  const Wide scaledP = Wide{f.p} << (53 - exponent);
  const Wide scaledHf = Wide{m} * f.q;
  if (scaledHf >= scaledP) return 0;  // hf is not below p/q
  const auto d = static_cast<std::uint64_t>(scaledP - scaledHf);

  std::uint64_t half = 0;  // the residue of the half cases mod q, if there is one
  while (half < f.q && (2 * half * f.p + f.q) % (2 * f.q) != 0) ++half;
  if (half == f.q) return 0;
  const auto halvesUpTo = [&](std::uint64_t i) { return (i - half) / f.q; };  // i >= half

  std::uint64_t count = 0;
  for (int e = 0;; ++e) {
    // The levels whose y = i p/q lies in [2^e, 2^(e+1)).
    const std::uint64_t binadeFirst = ((f.q << e) + f.p - 1) / f.p;
    const std::uint64_t binadeLast = ((f.q << (e + 1)) + f.p - 1) / f.p - 1;
    if (binadeFirst > last) break;
    if (binadeLast < first) continue;
    const std::uint64_t threshold = (f.q << (e - exponent)) / d + 1;
    const std::uint64_t from = std::max({first, binadeFirst, threshold});
    const std::uint64_t to = std::min(last, binadeLast);
    if (from <= to) count += halvesUpTo(to) - halvesUpTo(from - 1);
  }
  return count;
}

double ClosedSum(Fraction f, double hf, double head, std::uint64_t top) {
  const Wide sum = Wide{static_cast<std::uint64_t>(head)} + ExactPrefix(f, top + 1) -
                   ExactPrefix(f, kFirstClosed) - RoundedDownHalves(f, hf, kFirstClosed, top);
  return static_cast<double>(sum);
}

}  // namespace

double HpGrowthSum(double level, double hpFactor) {
  const double top = convert::Floor(level);
  if (!(top >= 2) || hpFactor == 0) return 0;
  if (top <= kLoopTop) return CountingSum(top, hpFactor);

  const double head = CountingSum(kLoopTop, hpFactor);
  const std::optional<Fraction> fraction = NearestFraction(hpFactor);
  if (!fraction) return Continued(head, kLoopTop, top, hpFactor);
  if (top <= kClosedTop) {
    return ClosedSum(*fraction, hpFactor, head, static_cast<std::uint64_t>(top));
  }
  const double closed =
      ClosedSum(*fraction, hpFactor, head, static_cast<std::uint64_t>(kClosedTop));
  return Continued(closed, kClosedTop, top, hpFactor);
}

}  // namespace varneth::calc
