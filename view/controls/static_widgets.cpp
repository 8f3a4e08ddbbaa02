// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Labels that take clicks, frames and lines. A label raises Click when the mouse is pressed and
// released on it, as the Title labels need, and is a Tab stop that Space and Enter press, so
// that the keyboard reaches it too; the labels without a click are drawn by the window or the
// frame they stand on (painted_labels.h).

#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "toolkit/q_string.h"
#include "view/controls/control_widgets.h"
#include "view/controls/geometry.h"
#include "view/controls/label_look.h"
#include "view/controls/painted_labels.h"
#include "view/controls/translated.h"

namespace varneth::view {

namespace {

using toolkit::Q;

class LabelWidget final : public QWidget, public ShowsLabel {
 public:
  LabelWidget(toolkit::Label& label, QWidget* parent)
      : QWidget(parent), label_(label), look_(label, *parent) {
    Place(*this, label);
    setFocusPolicy(Qt::TabFocus);
    label.SetObserver([this] { Show(); });
  }

  const LabelLook& Look() const override { return look_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const int key = event->key();
    const bool press = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (press && !event->isAutoRepeat()) {
      label_.UserClick();
      return;
    }
    QWidget::keyPressEvent(event);
  }
  void showEvent(QShowEvent* event) override {
    QWidget::showEvent(event);
    setToolTip(look_.ToolTip());
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    look_.Paint(painter, rect());
    if (!hasFocus()) return;
    QStylePainter focus(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    focus.drawPrimitive(QStyle::PE_FrameFocusRect, option);
  }

  void mousePressEvent(QMouseEvent* event) override {
    pressed_ = event->button() == Qt::LeftButton;
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) label_.UserClick();
  }

 private:
  void Show() {
    look_.Changed();
    if (isVisible()) setToolTip(look_.ToolTip());
    update();
  }

  toolkit::Label& label_;
  LabelLook look_;
  bool pressed_ = false;
};

// A frame draws the labels that stand on it over its own picture.
template <class Base>
class FrameWidget final : public Base {
 public:
  using Base::Base;

 protected:
  void paintEvent(QPaintEvent* event) override {
    Base::paintEvent(event);
    PaintLabels(*this, *event);
  }
  bool event(QEvent* event) override {
    if (event->type() == QEvent::ToolTip &&
        ShowLabelToolTip(*this, *static_cast<QHelpEvent*>(event))) {
      return true;
    }
    return Base::event(event);
  }
};

// A straight line, one pixel wide, in the window's text colour.
class LineWidget final : public QWidget {
 public:
  LineWidget(const toolkit::Line& line, QWidget* parent) : QWidget(parent), line_(line) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QPoint from(ToPixels(line.x1), ToPixels(line.y1));
    const QPoint to(ToPixels(line.x2), ToPixels(line.y2));
    setGeometry(QRect(from, to).normalized());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QPoint origin = pos();
    painter.drawLine(QPoint(ToPixels(line_.x1), ToPixels(line_.y1)) - origin,
                     QPoint(ToPixels(line_.x2), ToPixels(line_.y2)) - origin);
  }

 private:
  const toolkit::Line& line_;
};

}  // namespace

QWidget* MakeLabel(toolkit::Label& label, QWidget* parent) {
  return new LabelWidget(label, parent);
}

QWidget* MakeFrame(const toolkit::Frame& frame, QWidget* parent) {
  // A frame without a border is a plain container for its option buttons.
  QWidget* widget =
      frame.border
          ? static_cast<QWidget*>(new FrameWidget<QGroupBox>(Translated(frame.caption), parent))
          : new FrameWidget<QWidget>(parent);
  Place(*widget, frame);
  return widget;
}

QWidget* MakeLine(const toolkit::Line& line, QWidget* parent) {
  return new LineWidget(line, parent);
}

}  // namespace varneth::view
