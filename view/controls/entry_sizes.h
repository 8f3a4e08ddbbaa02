// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The row sizes of a file or folder list exactly as Qt's item delegate gives them, without
// laying out every name. A name whose characters are all plain ones of the list's face is a
// row of the one common height, and its width the sum of its characters' advances and of the
// kerning of each pair, each measured once; only the widest such name and the names with
// other characters (marks, other scripts, another face) are laid out. Rows of one height make
// a view of uniform rows, which lays out none at all.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QFontMetricsF>
#include <QSize>
#include <QStyledItemDelegate>

namespace varneth::view {

class EntryModel;

// A text's width as a text layout gives it, where it is the sum of advances and kernings.
class PlainWidths {
 public:
  explicit PlainWidths(const QFont& font) : metrics_(font) {}
  // Negative where a character is no plain one of the face.
  qreal Width(const QString& text);
  // The same for a name's bytes, read as they are; negative also where a byte is not ASCII.
  // Most names are ASCII, and making a text of each would cost more than measuring it.
  qreal Width(std::string_view ascii);

 private:
  qreal Advance(char32_t c);
  qreal Kerning(char32_t a, char32_t b);
  // What an ASCII character adds after another (after none: 0), or kNotPlain.
  qreal Step(char32_t previous, char32_t c);

  static constexpr char32_t kAscii = 128;
  static constexpr qreal kUnknown = -2;  // not measured yet
  static constexpr qreal kNotPlain = -std::numeric_limits<qreal>::infinity();

  QFontMetricsF metrics_;
  // ASCII, which most names are, in tables; the rest looked up.
  std::vector<qreal> asciiAdvances_ = std::vector<qreal>(kAscii, kUnknown);
  std::vector<qreal> asciiKernings_ = std::vector<qreal>(kAscii * kAscii, kUnknown);
  std::vector<qreal> asciiSteps_ = std::vector<qreal>(kAscii * kAscii, kUnknown);
  // The start of the last name that has been summed (its first known_ bytes), and the sum
  // after each of them (the first: after none, 0).
  std::string summed_;
  std::vector<qreal> sums_{0};
  std::size_t known_ = 0;
  std::unordered_map<char32_t, qreal> advances_;
  std::unordered_map<std::uint64_t, qreal> kernings_;
};

class EntryDelegate final : public QStyledItemDelegate {
 public:
  explicit EntryDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

  // Measures the rows from `first` on (those before it are as measured last time).
  void Measure(const QStyleOptionViewItem& option, const EntryModel& model, int first);
  // All rows one height: the view may take every row's size from one.
  bool Uniform() const { return others_.empty(); }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  QSize common_;                             // every plain row, as wide as the widest row
  qreal widest_ = -1;                        // the widest plain name's width by its advances
  std::vector<std::pair<int, int>> others_;  // rows of another height: row, height
};

}  // namespace varneth::view
