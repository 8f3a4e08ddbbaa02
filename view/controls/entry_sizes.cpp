// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/controls/entry_sizes.h"

#include <algorithm>
#include <optional>

#include "view/controls/entry_model.h"

namespace varneth::view {

namespace {

// Characters a face shapes one by one: Latin, the CJK punctuation, kana and ideographs, the
// full- and half-width forms. Marks and other scripts may be shaped with their neighbours.
bool Plain(char32_t c) {
  return (c >= 0x20 && c < 0x300) || (c >= 0x3000 && c < 0x3100) || (c >= 0x4E00 && c < 0xA000) ||
         (c >= 0xFF00 && c < 0xFFF0);
}

QString Text(char32_t c) { return QString::fromUcs4(&c, 1); }

}  // namespace

qreal PlainWidths::Advance(char32_t c) {
  qreal& advance =
      c < kAscii ? asciiAdvances_[c] : advances_.try_emplace(c, kUnknown).first->second;
  if (advance == kUnknown) {
    advance = Plain(c) && metrics_.inFontUcs4(c) ? metrics_.horizontalAdvance(Text(c)) : -1;
  }
  return advance;
}

qreal PlainWidths::Kerning(char32_t a, char32_t b) {
  qreal& kerning =
      a < kAscii && b < kAscii
          ? asciiKernings_[a * kAscii + b]
          : kernings_.try_emplace((std::uint64_t{a} << 32) | b, kUnknown).first->second;
  if (kerning == kUnknown) {
    kerning = metrics_.horizontalAdvance(Text(a) + Text(b)) - Advance(a) - Advance(b);
  }
  return kerning;
}

qreal PlainWidths::Width(const QString& text) {
  // Trailing spaces count: the item's layout keeps them.
  const qsizetype end = text.size();
  qreal width = 0;
  char32_t previous = 0;
  for (qsizetype i = 0; i < end; ++i) {
    const QChar unit = text[i];
    if (unit.isSurrogate()) return -1;
    const char32_t c = unit.unicode();
    const qreal advance = Advance(c);
    if (advance < 0) return -1;
    width += advance + (previous != 0 ? Kerning(previous, c) : 0);
    previous = c;
  }
  return width;
}

qreal PlainWidths::Step(char32_t previous, char32_t c) {
  const qreal advance = Advance(c);
  return advance < 0 ? kNotPlain : advance + (previous != 0 ? Kerning(previous, c) : 0);
}

qreal PlainWidths::Width(std::string_view ascii) {
  // The sum as the text's above, each step of it computed once per pair of characters. Names
  // come sorted, and one shares its start with the name before: the sum over that start is
  // the same sum in the same order, taken as it was.
  if (sums_.size() <= ascii.size()) {
    summed_.resize(ascii.size());
    sums_.resize(ascii.size() + 1);
  }
  std::size_t at = 0;
  const std::size_t shared = std::min(known_, ascii.size());
  while (at < shared && ascii[at] == summed_[at]) ++at;
  known_ = at;
  qreal width = sums_[at];
  char32_t previous = at > 0 ? static_cast<unsigned char>(ascii[at - 1]) : 0;
  for (; at < ascii.size(); ++at) {
    const char32_t c = static_cast<unsigned char>(ascii[at]);
    if (c >= kAscii) return -1;
    qreal& step = asciiSteps_[previous * kAscii + c];
    if (step == kUnknown) step = Step(previous, c);
    if (step == kNotPlain) return -1;
    width += step;
    summed_[at] = ascii[at];
    sums_[at + 1] = width;
    known_ = at + 1;
    previous = c;
  }
  return width;
}

void EntryDelegate::Measure(const QStyleOptionViewItem& option, const EntryModel& model,
                            int first) {
  if (first == 0) {
    common_ = QSize();
    widest_ = -1;
    others_.clear();
  }
  PlainWidths widths(option.font);
  int widestRow = -1;
  std::vector<std::pair<int, QSize>> laidOut;
  for (int row = first; row < model.Rows(); ++row) {
    // A name with other bytes is measured again as the text it shows.
    const std::optional<std::string_view> bytes = model.Bytes(row);
    qreal width = bytes ? widths.Width(*bytes) : -1;
    if (width < 0) width = widths.Width(model.Shown(row));
    if (width < 0) {
      laidOut.emplace_back(row, QStyledItemDelegate::sizeHint(option, model.index(row)));
    } else if (width > widest_) {
      widest_ = width;
      widestRow = row;
    }
  }
  if (widestRow >= 0) {
    const QSize widest = QStyledItemDelegate::sizeHint(option, model.index(widestRow));
    common_ = QSize(std::max(common_.width(), widest.width()), widest.height());
  }
  if (!common_.isValid() && !laidOut.empty()) common_ = QSize(0, laidOut.front().second.height());
  for (const auto& [row, size] : laidOut) {
    common_.setWidth(std::max(common_.width(), size.width()));
    if (size.height() != common_.height()) others_.emplace_back(row, size.height());
  }
}

QSize EntryDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
  const auto other = std::lower_bound(others_.begin(), others_.end(), std::pair(index.row(), 0));
  if (other != others_.end() && other->first == index.row()) {
    return {common_.width(), other->second};
  }
  return common_;
}

}  // namespace varneth::view
