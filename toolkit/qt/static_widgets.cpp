// Labels, frames and lines: the controls that only show something. A label raises Click when
// the mouse is pressed and released on it, as the Title labels need; a label with a Click is
// a Tab stop that Space and Enter press, so that the keyboard reaches it too.

#include <algorithm>

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "toolkit/q_string.h"
#include "toolkit/qt/control_widgets.h"
#include "toolkit/qt/fitted_text.h"
#include "toolkit/qt/geometry.h"
#include "toolkit/qt/stop_mark.h"
#include "toolkit/qt/tool_tip.h"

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

// How much of a label's width shows: a control drawn over the label's right end and at least
// half its height (the extra-bonus buttons over a two-digit job bonus) hides what lies under
// it. A field inside the
// label's box is the blank middle of "HP        /t" and hides nothing the caption needs.
int VisibleWidth(const QWidget& label) {
  int width = label.width();
  if (label.parentWidget() == nullptr) return width;
  const QRect own = label.geometry();
  for (const QObject* child : label.parentWidget()->children()) {
    if (!child->isWidgetType()) continue;
    const auto* sibling = static_cast<const QWidget*>(child);
    // The geometry first: it rules out nearly every sibling at the cost of a few compares.
    const QRect cover = sibling->geometry();
    // Over the line of text, not only its lower edge (the element list under " DEF").
    const bool overRightEnd = cover.left() > own.left() && cover.left() <= own.right() &&
                              cover.right() >= own.right() &&
                              2 * cover.intersected(own).height() >= own.height();
    if (!overRightEnd || qobject_cast<const QLabel*>(sibling) != nullptr ||
        sibling->testAttribute(Qt::WA_TransparentForMouseEvents) || !sibling->isVisibleTo(&label)) {
      continue;
    }
    width = std::min(width, cover.left() - own.left());
  }
  return width;
}

class LabelWidget final : public QLabel, public FittingWidget {
 public:
  LabelWidget(toolkit::Label& label, QWidget* parent) : QLabel(parent), label_(label) {
    Place(*this, label);
    setTextFormat(Qt::PlainText);
    // Captions wrap inside the label's box (the two-line labels rely on it).
    setWordWrap(true);
    setAlignment((label.align == toolkit::Align::Right ? Qt::AlignRight : Qt::AlignLeft) |
                 Qt::AlignTop);
    if (label.onClick) setFocusPolicy(Qt::TabFocus);
    label.SetObserver([this] { Show(); });
    setText(Shown(label));
  }

  FittedText Drawn() const override { return fitted_; }
  QRect TextArea() const override {
    const bool leftAligned = (alignment() & Qt::AlignRight) == 0;
    return {0, 0, leftAligned ? visibleWidth_ : width(), height()};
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
  // The controls drawn over a label all exist once the window shows, and stay where they are.
  void showEvent(QShowEvent* event) override {
    QLabel::showEvent(event);
    visibleWidth_ = VisibleWidth(*this);
    Refit();
  }
  void paintEvent(QPaintEvent* event) override {
    if (fitted_.Fitted()) {
      QPainter painter(this);
      painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                     QPalette::WindowText));
      DrawFitted(painter, TextArea(), alignment(), font(), fitted_);
    } else {
      QLabel::paintEvent(event);
    }
    if (label_.Flagged()) {
      QPainter painter(this);
      DrawStopMark(painter, *this);
    }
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
  void Show() {
    setText(Shown(label_));
    Refit();
  }

  // A caption of one line is fitted to what shows of it; the two-line labels wrap instead.
  void Refit() {
    if (visibleWidth_ < 0) return;  // not shown yet
    const bool oneLine = 2 * height() < 3 * fontMetrics().lineSpacing();
    fitted_ = oneLine ? FitText(text(), font(), TextArea().width()) : FittedText{text()};
    setToolTip(ControlToolTip(text(), fitted_.Fitted(), label_.Flagged()));
    update();
  }

  toolkit::Label& label_;
  bool pressed_ = false;
  FittedText fitted_;
  int visibleWidth_ = -1;  // measured when the window shows: nothing moves after that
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
