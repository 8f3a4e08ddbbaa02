// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A figure drawn so that it is never cut: where a text does not fit its box at the box's font,
// it is drawn narrower, a condensed stretch of the same face down to kMinStretch; past that, a
// number in exponent form keeps its exponent and loses the last digits of its mantissa
// (rounded, as a shorter figure would print) but never its first, any other text its last
// characters, and a mark shows the cut ("3.5709…E+30"); in the narrowest boxes the exponent
// then drops its plus sign and leading zeros, and last the mark ("5E300"). This is drawing
// only: the control's text stays whole, and the tooltip holds it.

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>

namespace varneth::view {

// The narrowest stretch of a face, in percent of its width: the hinted digits of the default
// face are then 4 pixels wide instead of 8, still legible, and "4E30" fits the narrowest
// fields (25 pixels).
inline constexpr int kMinStretch = 60;
inline constexpr QChar kShortenedMark = QChar(0x2026);

struct FittedText {
  QString text;       // what is drawn: the whole text, or the shortened one with the mark
  int stretch = 100;  // percent
  bool shortened = false;
  // Drawn by the view rather than by the widget's own painting, which would cut it.
  bool ownDrawing = false;
  bool Fitted() const { return shortened || stretch != 100 || ownDrawing; }
};

// A widget that draws its text fitted (a text box not being edited, a label): how, and
// within which rectangle of the widget.
class FittingWidget {
 public:
  virtual ~FittingWidget() = default;
  virtual FittedText Drawn() const = 0;
  virtual QRect TextArea() const = 0;
};

// How the text is drawn in a width of pixels at the font.
FittedText FitText(const QString& text, const QFont& font, int width);

// The font at the fitted text's stretch.
QFont FittedFont(const QFont& font, const FittedText& fitted);

// The fitted text inside the rectangle, vertically centred, aligned left or right.
void DrawFitted(QPainter& painter, const QRect& rect, Qt::Alignment align, const QFont& font,
                const FittedText& fitted);

}  // namespace varneth::view
