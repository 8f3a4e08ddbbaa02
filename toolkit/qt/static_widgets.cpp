// Labels, frames and lines: the controls that only show something. A label raises Click when
// the mouse is pressed and released on it, as the Title labels need; a label with a Click is
// a Tab stop that Space and Enter press, so that the keyboard reaches it too.

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "toolkit/q_string.h"
#include "toolkit/qt/control_widgets.h"
#include "toolkit/qt/geometry.h"

namespace varneth::view {

namespace {

using toolkit::Q;

// The caption as the label shows it. The proportional face's space is a pixel narrower than
// the classic window's (a third of an em), and the wide labels "HP        /t" and
// "SP        /t" rely on their eight spaces to reach past the field that covers their middle:
// a label in the default font shows each space as a three-per-em space.
QString Shown(const toolkit::Label& label) {
  QString caption = Q(label.Caption());
  if (!label.font) caption.replace(QLatin1Char(' '), QChar(0x2004));
  return caption;
}

class LabelWidget final : public QLabel {
 public:
  LabelWidget(toolkit::Label& label, QWidget* parent) : QLabel(parent), label_(label) {
    Place(*this, label);
    setTextFormat(Qt::PlainText);
    // Captions wrap inside the label's box (the two-line labels rely on it).
    setWordWrap(true);
    setAlignment((label.align == toolkit::Align::Right ? Qt::AlignRight : Qt::AlignLeft) |
                 Qt::AlignTop);
    if (label.onClick) setFocusPolicy(Qt::TabFocus);
    label.SetObserver([this] { setText(Shown(label_)); });
    setText(Shown(label));
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const int key = event->key();
    const bool press = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (press && label_.onClick && !event->isAutoRepeat()) {
      label_.UserClick();
      return;
    }
    QLabel::keyPressEvent(event);
  }
  void paintEvent(QPaintEvent* event) override {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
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
  toolkit::Label& label_;
  bool pressed_ = false;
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
  QWidget* widget = frame.border ? new QGroupBox(Q(frame.caption), parent) : new QWidget(parent);
  Place(*widget, frame);
  return widget;
}

QWidget* MakeLine(const toolkit::Line& line, QWidget* parent) {
  return new LineWidget(line, parent);
}

}  // namespace varneth::view
