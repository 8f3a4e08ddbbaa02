// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/controls/memo_text.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "view/controls/text_offsets.h"

namespace varneth::view {

namespace {

// The spacing of the marks: the longest walk of a lookup.
constexpr std::size_t kMarkBytes = 4096;
// In a text of this many bytes or more, a paragraph of this many units ends at its next line
// break; a shorter text has a paragraph for each line, as the memo the user types.
constexpr std::size_t kSharedParagraphBytes = 1 << 20;
constexpr int kParagraphUnits = 2048;

bool IsLineBreakStart(QChar c) { return c == u'\r' || c == u'\n'; }

constexpr std::uint64_t kEveryByte = 0x0101010101010101U;
constexpr std::uint64_t kHighBits = 0x8080808080808080U;

// The high bit of each byte of the word that is `c`, and no other bit.
std::uint64_t BytesEqual(std::uint64_t word, unsigned char c) {
  const std::uint64_t x = word ^ (kEveryByte * c);
  return ~(((x & ~kHighBits) + ~kHighBits) | x) & kHighBits;
}

// How many bytes of a word of high bits alone have theirs set: the bytes' sum gathers in the
// top byte (a multiplication, where a count of bits would be a call without the instruction).
int HighBitsSet(std::uint64_t highs) { return static_cast<int>(((highs >> 7) * kEveryByte) >> 56); }

// The units of a stretch that starts and ends on a character, outside a CR LF pair: one for
// each byte that begins a character, two for one outside the BMP, one less for each pair.
// Eight bytes at a time, for the whole text at once: each byte's high bit tells of the byte.
int UnitsOf(const std::string& text, std::size_t from, std::size_t to) {
  constexpr std::size_t kWord = sizeof(std::uint64_t);
  int units = 0;
  std::uint64_t afterCr = 0;  // the first byte's high bit: the byte before the word is a CR
  std::size_t at = from;
  for (; to - at >= kWord; at += kWord) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + at, kWord);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    // A byte's bit 6 (or 5, 4) moves to its own high bit; 10xxxxxx goes on, 1111xxxx leads four.
    const std::uint64_t continuing = word & ~(word << 1) & kHighBits;
    const std::uint64_t leadsFour = word & (word << 1) & (word << 2) & (word << 3) & kHighBits;
    const std::uint64_t cr = BytesEqual(word, '\r');
    const std::uint64_t pairs = BytesEqual(word, '\n') & ((cr << 8) | afterCr);
    afterCr = cr >> 56;
    units += static_cast<int>(kWord) - HighBitsSet(continuing) + HighBitsSet(leadsFour) -
             HighBitsSet(pairs);
  }
  for (; at < to; ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    units += int{(byte & 0xC0) != 0x80} + int{byte >= 0xF0} -
             int{byte == '\n' && at > from && text[at - 1] == '\r'};
  }
  return units;
}

}  // namespace

void MemoPositions::Reset(const std::string& text) {
  marks_.assign(1, {0, 0});
  Mark at{0, 0};
  while (at.byte < text.size()) {
    std::size_t next = std::min(at.byte + kMarkBytes, text.size());
    while (next < text.size() && ((static_cast<unsigned char>(text[next]) & 0xC0) == 0x80 ||
                                  (text[next] == '\n' && text[next - 1] == '\r'))) {
      ++next;
    }
    at = {next, at.unit + UnitsOf(text, at.byte, next)};
    if (at.byte < text.size()) marks_.push_back(at);
  }
  units_ = at.unit;
}

void MemoPositions::MarkStretch(const std::string& text, Mark from, std::size_t to,
                                std::vector<Mark>& out) {
  out.push_back(from);
  std::size_t last = from.byte;
  while (from.byte < to) {
    const Step step = StepAt(text, from.byte, true);
    from.byte = std::min(from.byte + step.bytes, text.size());
    from.unit += step.units;
    if (from.byte - last >= kMarkBytes && from.byte < to) {
      out.push_back(from);
      last = from.byte;
    }
  }
  out.push_back(from);  // where the stretch ended; the caller decides whether it stays
}

const MemoPositions::Mark& MemoPositions::MarkBeforeByte(std::size_t byte) const {
  auto after = std::upper_bound(marks_.begin(), marks_.end(), byte,
                                [](std::size_t b, const Mark& m) { return b < m.byte; });
  return *std::prev(after);
}

const MemoPositions::Mark& MemoPositions::MarkBeforeUnit(int unit) const {
  auto after = std::upper_bound(marks_.begin(), marks_.end(), unit,
                                [](int u, const Mark& m) { return u < m.unit; });
  return *std::prev(after);
}

int MemoPositions::ToWidget(const std::string& text, std::size_t byte) const {
  Mark at = MarkBeforeByte(byte);
  while (at.byte < byte && at.byte < text.size()) {
    const Step step = StepAt(text, at.byte, true);
    at.byte += step.bytes;
    at.unit += step.units;
  }
  return at.unit;
}

std::size_t MemoPositions::ToModel(const std::string& text, int position) const {
  Mark at = MarkBeforeUnit(position);
  while (at.unit < position && at.byte < text.size()) {
    const Step step = StepAt(text, at.byte, true);
    at.byte += step.bytes;
    at.unit += step.units;
  }
  return std::min(at.byte, text.size());
}

int MemoPositions::Edited(const std::string& text, std::size_t start, std::size_t removed,
                          std::size_t inserted) {
  const std::size_t oldEnd = start + removed;
  const std::size_t newEnd = start + inserted;
  // The marks up to the start stay; the first mark at or past the old end and all after it
  // move by the change; the stretch between is marked anew.
  const auto before = std::upper_bound(marks_.begin(), marks_.end(), start,
                                       [](std::size_t b, const Mark& m) { return b < m.byte; });
  const auto tail = std::lower_bound(marks_.begin(), marks_.end(), oldEnd,
                                     [](const Mark& m, std::size_t b) { return m.byte < b; });
  const Mark from = *std::prev(before);
  // Units from the tail's first mark (or the end) to the end, the same before and after.
  const int tailUnits = units_ - (tail != marks_.end() ? tail->unit : units_);
  const std::size_t tailByte = tail != marks_.end() ? tail->byte - removed + inserted : text.size();

  std::vector<Mark> stretch;
  MarkStretch(text, from, tailByte, stretch);
  const int newTailUnit = stretch.back().unit;
  const int oldTailUnit = tail != marks_.end() ? tail->unit : units_;
  const int shift = newTailUnit - oldTailUnit;

  // Outside the removed and the inserted bytes nothing changed, so the units the removed bytes
  // took are the change of the whole less the inserted units.
  int insertedUnits = 0;
  for (std::size_t at = start; at < newEnd && at < text.size();) {
    const Step step = StepAt(text, at, true);
    at += step.bytes;
    insertedUnits += step.units;
  }

  std::vector<Mark> marks(marks_.begin(), std::prev(before));
  marks.insert(marks.end(), stretch.begin(), std::prev(stretch.end()));
  for (auto m = tail; m != marks_.end(); ++m) {
    marks.push_back({m->byte - removed + inserted, m->unit + shift});
  }
  const int oldUnits = units_;
  units_ = newTailUnit + tailUnits;
  marks_ = std::move(marks);
  return oldUnits - units_ + insertedUnits;
}

MemoWidgetText::MemoWidgetText(const std::string& text, std::size_t pieceBytes)
    : text_(text),
      pieceBytes_(std::max<std::size_t>(pieceBytes, 1)),
      longest_(text.size() >= kSharedParagraphBytes ? kParagraphUnits : 0) {}

QString MemoWidgetText::Next() {
  std::size_t end = std::min(at_ + pieceBytes_, text_.size());
  while (end < text_.size() && ((static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80 ||
                                (text_[end] == '\n' && text_[end - 1] == '\r'))) {
    ++end;
  }
  QString shown = QString::fromUtf8(text_.data() + at_, static_cast<qsizetype>(end - at_));
  at_ = end;
  QChar* out = shown.data();
  const QChar* in = shown.constData();
  const QChar* const stop = in + shown.size();
  while (in < stop) {
    const QChar c = *in++;
    if (IsLineBreakStart(c)) {
      if (c == u'\r' && in < stop && *in == u'\n') ++in;
      if (paragraph_ >= longest_) {
        *out++ = QChar::ParagraphSeparator;
        lines_.push_back(1);
        paragraph_ = 0;
      } else {
        *out++ = QChar::LineSeparator;
        ++lines_.back();
        ++paragraph_;
      }
    } else if (c == QChar::ParagraphSeparator) {
      *out++ = c;
      lines_.push_back(1);
      paragraph_ = 0;
    } else {
      *out++ = c;
      ++paragraph_;
    }
  }
  shown.truncate(out - shown.constData());
  return shown;
}

std::string TypedModelText(const QString& typed) {
  QString text = typed;
  text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
  text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
  return text.toStdString();
}

std::string PastedModelText(const QString& pasted) {
  QString text = pasted;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return text.toStdString();
}

}  // namespace varneth::view
