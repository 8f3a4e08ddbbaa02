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

// A text's units as characters; half a surrogate pair is none that adds up.
constexpr char32_t kNoCode = 0xFFFFFFFF;
char32_t Code(QChar unit) { return unit.isSurrogate() ? kNoCode : unit.unicode(); }
char32_t Code(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  return code < 0x80 ? code : kNoCode;
}

}  // namespace

qreal PlainWidths::Measured(char32_t c) {
  qreal& advance =
      c < kAscii ? asciiAdvances_[c] : advances_.try_emplace(c, kUnknown).first->second;
  if (advance == kUnknown) {
    advance = Plain(c) && metrics_.inFontUcs4(c) ? metrics_.horizontalAdvance(Text(c)) : -1;
  }
  return advance;
}

qreal PlainWidths::MeasuredKerning(char32_t a, char32_t b) {
  qreal& kerning =
      a < kAscii && b < kAscii
          ? asciiKernings_[a * kAscii + b]
          : kernings_.try_emplace((std::uint64_t{a} << 32) | b, kUnknown).first->second;
  if (kerning == kUnknown) {
    kerning = metrics_.horizontalAdvance(Text(a) + Text(b)) - Advance(a) - Advance(b);
  }
  return kerning;
}

template <class Units>
qreal PlainWidths::Sum(const Units& units) {
  // Trailing spaces count: the item's layout keeps them.
  qreal width = 0;
  char32_t previous = 0;
  for (const auto unit : units) {
    const char32_t c = Code(unit);
    if (c == kNoCode) return -1;
    const qreal advance = Advance(c);
    if (advance < 0) return -1;
    width += advance + (previous != 0 ? Kerning(previous, c) : 0);
    previous = c;
  }
  return width;
}

qreal PlainWidths::Width(const QString& text) { return Sum(text); }

qreal PlainWidths::Width(std::string_view ascii) { return Sum(ascii); }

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
