// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/controls/label_look.h"

#include <algorithm>

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOption>

#include "toolkit/q_string.h"
#include "view/controls/geometry.h"
#include "view/controls/stop_mark.h"
#include "view/controls/tool_tip.h"
#include "view/controls/translated.h"
#include "view/controls/window_look.h"

namespace varneth::view {

namespace {

// The font a widget of the label would have: its own entry over what the surface has.
QFont FontOn(const toolkit::Label& label, const QWidget& surface) {
  return label.font ? ControlFont(*label.font).resolve(surface.font()) : surface.font();
}

}  // namespace

LabelLook::LabelLook(const toolkit::Label& label, const QWidget& surface)
    : label_(label),
      surface_(surface),
      geometry_(ToPixels(label.rect)),
      font_(FontOn(label, surface)) {}

Qt::Alignment LabelLook::Alignment() const {
  return (label_.align == toolkit::Align::Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
}

// The proportional face's space is a pixel narrower than the classic window's (a third of an
// em), and the wide labels "HP        /t" and "SP        /t" rely on their eight spaces to
// reach past the field that covers their middle: a label in the default font shows each space
// as a three-per-em space.
QString LabelLook::Text() const {
  QString caption = Translated(label_.Caption());
  if (!label_.font) caption.replace(QLatin1Char(' '), QChar(0x2004));
  return caption;
}

// How much of a label's width shows: a control drawn over the label's right end and at least
// half its height (the extra-bonus buttons over a two-digit job bonus) hides what lies under
// it. A field inside the label's box is the blank middle of "HP        /t" and hides nothing
// the caption needs.
int LabelLook::VisibleWidth() const {
  if (visibleWidth_ >= 0) return visibleWidth_;
  const QRect own = geometry_;
  int width = own.width();
  for (const QObject* child : surface_.children()) {
    if (!child->isWidgetType()) continue;
    const auto* sibling = static_cast<const QWidget*>(child);
    // The geometry first: it rules out nearly every sibling at the cost of a few compares.
    const QRect cover = sibling->geometry();
    // Over the line of text, not only its lower edge (the element list under " DEF").
    const bool overRightEnd = cover.left() > own.left() && cover.left() <= own.right() &&
                              cover.right() >= own.right() &&
                              2 * cover.intersected(own).height() >= own.height();
    if (!overRightEnd || dynamic_cast<const ShowsLabel*>(sibling) != nullptr ||
        sibling->testAttribute(Qt::WA_TransparentForMouseEvents) ||
        !sibling->isVisibleTo(&surface_)) {
      continue;
    }
    width = std::min(width, cover.left() - own.left());
  }
  visibleWidth_ = width;
  return width;
}

QRect LabelLook::TextArea() const {
  const bool leftAligned = (Alignment() & Qt::AlignRight) == 0;
  return {0, 0, leftAligned ? VisibleWidth() : geometry_.width(), geometry_.height()};
}

// A caption of one line is fitted to what shows of it; the two-line labels wrap instead.
FittedText LabelLook::Drawn() const {
  if (!fitted_) {
    const bool oneLine = 2 * geometry_.height() < 3 * QFontMetrics(font_).lineSpacing();
    fitted_ = oneLine ? FitText(Text(), font_, TextArea().width()) : FittedText{Text()};
  }
  return *fitted_;
}

QString LabelLook::ToolTip() const {
  return ControlToolTip(Text(), Drawn().Fitted(), label_.Flagged());
}

void LabelLook::Paint(QPainter& painter, const QRect& at) const {
  const FittedText fitted = Drawn();
  painter.save();
  painter.setClipRect(at, Qt::IntersectClip);
  painter.translate(at.topLeft());
  painter.setFont(font_);
  const QRect own(QPoint(0, 0), at.size());
  if (fitted.Fitted()) {
    painter.setPen(surface_.palette().color(
        surface_.isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    DrawFitted(painter, TextArea(), Alignment(), font_, fitted);
  } else {
    // What QLabel draws for a plain text without frame or margin. Captions wrap inside the
    // label's box (the two-line labels rely on it).
    QStyleOption option;
    option.initFrom(&surface_);
    const int flags = static_cast<int>(Alignment()) | Qt::TextWordWrap | Qt::TextForceLeftToRight;
    surface_.style()->drawItemText(&painter, own, flags, option.palette, surface_.isEnabled(),
                                   fitted.text, QPalette::WindowText);
  }
  if (label_.Flagged()) DrawStopMark(painter, own);
  painter.restore();
}

}  // namespace varneth::view
