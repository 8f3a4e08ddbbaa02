// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The memo's text on both sides. The model holds UTF-8 with CR LF line breaks and a caret in
// bytes; the QPlainTextEdit holds UTF-16 and shows every line break as one separator unit.
// MemoPositions maps offsets both ways in time that does not grow with the memo, so that a key
// in a memo of many megabytes costs what it costs in a short one.

#include <cstddef>
#include <string>
#include <vector>

#include <QString>

namespace varneth::view {

class MemoPositions {
 public:
  // Indexes the whole text: once per text the widget is given whole.
  void Reset(const std::string& text);
  // The widget position of a byte offset, and the byte offset of a widget position (past the
  // end: the text's size). Both step from the nearest mark, at most a few kilobytes.
  int ToWidget(const std::string& text, std::size_t byte) const;
  std::size_t ToModel(const std::string& text, int position) const;
  int Size() const { return units_; }  // the widget length of the whole text

  // The text (already changed) had `removed` bytes at `start` replaced by `inserted` bytes.
  // Returns the widget units that the removed bytes took.
  int Edited(const std::string& text, std::size_t start, std::size_t removed, std::size_t inserted);

 private:
  struct Mark {
    std::size_t byte;
    int unit;
  };
  // From the mark at or before the byte offset, the units up to it.
  const Mark& MarkBeforeByte(std::size_t byte) const;
  const Mark& MarkBeforeUnit(int unit) const;
  // Marks every few kilobytes from `from` up to (not including) `to`, appended.
  void MarkStretch(const std::string& text, Mark from, std::size_t to, std::vector<Mark>& out);

  std::vector<Mark> marks_{{0, 0}};  // ascending; the first is the text's start
  int units_ = 0;
};

// The whole text for the widget, a piece at a time, so that it never exists whole beside the
// widget's own copy. In a text of a megabyte or more, a line break in a run of short lines
// becomes a line separator inside a paragraph (the widget builds paragraphs slowly, about 3 µs
// each); one that ends a paragraph of 2048 units or more, and every paragraph separator, is a
// paragraph break. In a shorter text every line break is one.
class MemoWidgetText {
 public:
  // A piece is about `pieceBytes` of the text; the text must outlive the pieces. The piece in
  // flight adds to the peak of an open beside the memo's UTF-8 and the widget's UTF-16, so it
  // is small: 64 KiB (its UTF-16 stays in the cache, and the open is faster for it too).
  explicit MemoWidgetText(const std::string& text, std::size_t pieceBytes = std::size_t{1} << 16);
  // The next piece, ending on a character and never between a CR and its LF; empty at the end.
  QString Next();
  // The line count of each paragraph given so far, which the widget cannot know before it
  // lays the paragraph out.
  const std::vector<int>& Lines() const { return lines_; }

 private:
  const std::string& text_;
  std::size_t pieceBytes_;
  int longest_;         // a paragraph of this many units ends at its next line break
  std::size_t at_ = 0;  // the bytes given so far
  int paragraph_ = 0;   // units of the last paragraph so far
  std::vector<int> lines_{1};
};

// A piece the widget's own editing put in (typing, an input method, undo): its paragraph and
// line separators are the line breaks the user typed.
std::string TypedModelText(const QString& typed);
// A pasted or dropped text: its line breaks of any kind become the memo's CR LF, every other
// character stays as it is (U+2028 and U+2029 included).
std::string PastedModelText(const QString& pasted);

}  // namespace varneth::view
