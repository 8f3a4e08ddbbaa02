// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/controls/fitted_text.h"

#include <cmath>

#include <QStringList>

#include "view/controls/text_widths.h"

namespace varneth::view {

namespace {

// Stretches in steps of five: few font variants to load, each one shared by every box.
constexpr int kStretchStep = 5;

// The font at the stretch. At full width it is the box's own font, whose face is already at
// hand: a copy set to 100 is a font engine of its own (its face set up again, every glyph
// rendered again) that measures and draws the same pixels.
QFont AtStretch(const QFont& font, int stretch) {
  const bool full = font.stretch() == 100 || font.stretch() == QFont::AnyStretch;
  if (stretch == 100 && full) return font;
  QFont stretched = font;
  stretched.setStretch(stretch);
  return stretched;
}

bool FitsAt(const QString& text, const QFont& font, int stretch, int width) {
  return TextWidth(text, AtStretch(font, stretch)) <= width;
}

// The widest stretch from 100 down to kMinStretch at which the text fits; 0 when none does.
int StretchToFit(const QString& text, const QFont& font, int width) {
  for (int stretch = 100; stretch >= kMinStretch; stretch -= kStretchStep) {
    if (FitsAt(text, font, stretch, width)) return stretch;
  }
  return 0;
}

// Where the exponent of a number text begins ("E+30", "E-05"); -1 when it has none.
qsizetype ExponentAt(const QString& text) {
  const qsizetype at = text.lastIndexOf(QLatin1Char('E'));
  if (at <= 0 || at + 1 >= text.size()) return -1;
  const QChar sign = text[at + 1];
  return sign == QLatin1Char('+') || sign == QLatin1Char('-') ? at : -1;
}

// The mantissa of an exponent form cut to its first `keep` characters and rounded half up
// on the first digit dropped, as a shorter figure would print it; a carry past the first
// digit moves the point and the exponent ("9.996E+30" to three digits is "1.00E+31").
QString RoundedForm(const QString& head, qsizetype keep, const QString& tail) {
  QString kept = head.left(keep);
  qsizetype dropped = keep;
  if (dropped < head.size() && head[dropped] == QLatin1Char('.')) ++dropped;
  if (dropped >= head.size() || head[dropped] < QLatin1Char('5'))
    return kept + kShortenedMark + tail;
  for (qsizetype i = kept.size() - 1; i >= 0; --i) {
    const QChar c = kept[i];
    if (c == QLatin1Char('.')) continue;
    if (!c.isDigit()) break;
    if (c != QLatin1Char('9')) {
      kept[i] = QChar(c.unicode() + 1);
      return kept + kShortenedMark + tail;
    }
    kept[i] = QLatin1Char('0');
  }
  // Every kept digit was a 9: the figure reads 1.00… at the next power of ten. A sign alone
  // has no digit to round.
  const qsizetype first = kept.indexOf(QLatin1Char('0'));
  if (first < 0) return kept + kShortenedMark + tail;
  kept[first] = QLatin1Char('1');
  const int exponent = tail.mid(1).toInt() + 1;
  const QString digits = QString::number(std::abs(exponent)).rightJustified(2, QLatin1Char('0'));
  return kept + kShortenedMark + QLatin1Char('E') + QLatin1Char(exponent < 0 ? '-' : '+') + digits;
}

// The shortened forms of a text, longest first: a number in exponent form loses digits of its
// mantissa, rounded, down to its first digit, then the plus sign and the leading zeros of its
// exponent ("7…E30", "-2…E-5" still read as large and small numbers), then the mark; it
// never loses its first digit ("…E+29" would say nothing of the figure). Any other text loses
// characters from its end. A cut never ends at the decimal point ("3.…E+30" would read as a whole
// number).
QStringList ShortenedForms(const QString& text) {
  QStringList forms;
  const qsizetype exponent = ExponentAt(text);
  const QString head = exponent < 0 ? text : text.left(exponent);
  const QString tail = exponent < 0 ? QString() : text.mid(exponent);
  qsizetype shortest = 1;
  if (exponent >= 0) {
    while (shortest < head.size() && !head[shortest - 1].isDigit()) ++shortest;
  }
  for (qsizetype keep = head.size() - 1; keep >= shortest; --keep) {
    if (head[keep - 1] == QLatin1Char('.')) continue;
    forms << (exponent < 0 ? head.left(keep) + kShortenedMark : RoundedForm(head, keep, tail));
  }
  // Then the shortest mantissa with less of its exponent (a carry may have moved it): without
  // the plus sign, without the exponent's leading zeros, and last without the mark, which the
  // narrowest fields have no room for beside a digit.
  if (exponent >= 0 && !forms.isEmpty()) {
    QString last = forms.back();
    const qsizetype mark = last.indexOf(kShortenedMark);
    auto add = [&forms](const QString& form) {
      if (form != forms.back()) forms << form;
    };
    if (last[mark + 2] == QLatin1Char('+')) add(last.remove(mark + 2, 1));
    const qsizetype digits = last[mark + 2].isDigit() ? mark + 2 : mark + 3;
    while (digits + 1 < last.size() && last[digits] == QLatin1Char('0')) last.remove(digits, 1);
    add(last);
    add(last.remove(mark, 1));
  }
  return forms;
}

}  // namespace

FittedText FitText(const QString& text, const QFont& font, int width) {
  if (const int stretch = StretchToFit(text, font, width)) return {text, stretch, false};
  const QStringList forms = ShortenedForms(text);
  for (const QString& form : forms) {
    if (const int stretch = StretchToFit(form, font, width)) return {form, stretch, true};
  }
  // Nothing fits: the shortest form, as narrow as it goes, clipped by the box.
  if (forms.isEmpty()) return {text, kMinStretch, false};
  return {forms.back(), kMinStretch, true};
}

QFont FittedFont(const QFont& font, const FittedText& fitted) {
  return AtStretch(font, fitted.stretch);
}

void DrawFitted(QPainter& painter, const QRect& rect, Qt::Alignment align, const QFont& font,
                const FittedText& fitted) {
  painter.save();
  painter.setFont(FittedFont(font, fitted));
  painter.setClipRect(rect);
  painter.drawText(rect, static_cast<int>((align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter),
                   fitted.text);
  painter.restore();
}

}  // namespace varneth::view
