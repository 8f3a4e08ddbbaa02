// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/features/comparison_marks.h"

#include <QLineEdit>
#include <QPainter>
#include <QPen>

namespace varneth::view {

namespace {

// The sign's size: small enough to leave a right-aligned figure its room in most fields.
constexpr int kSignPixels = 7;
constexpr int kCornerSignPixels = 5;
constexpr int kOutlineMargin = 2;      // pixels outside the figures
constexpr int kOutlineLabelRoom = 19;  // and left of them, around their labels ("Flee")
constexpr int kMarkPixels = 12;        // the height of "基準" above the outline's corner

}  // namespace

FigureSign::FigureSign(QLineEdit& field) : QWidget(&field) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void FigureSign::Show(QChar sign) {
  // At the edge the figure's text leaves free: the left of a right-aligned one, and so on;
  // smaller, in the top corner, where the text fills the field.
  const auto& field = static_cast<const QLineEdit&>(*parentWidget());
  const bool left = (field.alignment() & Qt::AlignRight) != 0;
  const bool room =
      field.fontMetrics().horizontalAdvance(field.text()) + kSignPixels + 6 <= field.width();
  const int size = room ? kSignPixels : kCornerSignPixels;
  const int top = room ? (field.height() - size) / 2 : 0;  // over the frame, above the digits
  const int inset = room ? 2 : 1;
  setGeometry(left ? inset : field.width() - inset - size, top, size, size);
  if (sign != sign_) update();
  sign_ = sign;
  show();
}

void FigureSign::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(parentWidget()->palette().color(QPalette::Text));
  const double w = width();
  const double h = height();
  const QPolygonF triangle =
      sign_ == kHigherSign
          ? QPolygonF{{QPointF(w / 2, 0.5), QPointF(w, h - 0.5), QPointF(0, h - 0.5)}}
          : QPolygonF{{QPointF(0, 0.5), QPointF(w, 0.5), QPointF(w / 2, h - 0.5)}};
  painter.drawPolygon(triangle);
}

BaseOutline::BaseOutline(QWidget& window) : QWidget(&window) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void BaseOutline::Surround(const QRect& figures) {
  setGeometry(figures.adjusted(-kOutlineLabelRoom, -kOutlineMargin - kMarkPixels, kOutlineMargin,
                               kOutlineMargin));
  raise();
  update();
  show();
}

void BaseOutline::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor ink = palette().color(QPalette::WindowText);
  painter.setPen(QPen(ink, 1, Qt::DashLine));
  const QRect frame = rect().adjusted(0, kMarkPixels, -1, -1);
  painter.drawRect(frame);
  QFont font = painter.font();
  font.setPixelSize(kMarkPixels - 2);
  painter.setFont(font);
  painter.setPen(ink);
  painter.drawText(QRect(0, 0, width(), kMarkPixels), Qt::AlignLeft | Qt::AlignTop, kBaseMark);
}

}  // namespace varneth::view
