// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One-line text boxes: a QLineEdit. The user's edit becomes TextBox::SetText; the caret and
// selection the user moves become TextBox::SetSelection. While the widget is the source of a
// change, the model's echo is not pushed back, except for a text that a handler rewrote.

#include <algorithm>

#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionFrame>

#include "view/controls/control_widgets.h"
#include "view/controls/fitted_text.h"
#include "view/controls/stop_mark.h"
#include "view/controls/text_offsets.h"
#include "view/controls/text_widths.h"
#include "view/controls/tool_tip.h"

namespace varneth::view {

namespace {

// Where the caret goes when a handler rewrote what the user typed: as far from the end as the
// user left it, so a field that a handler puts back (the level that follows the stats) keeps
// the caret where it was before the keystroke.
int CaretAfterRewrite(const QString& typed, int typedCaret, const QString& shown) {
  if (shown == typed) return typedCaret;
  const qsizetype fromEnd = typed.size() - typedCaret;
  return static_cast<int>(std::clamp<qsizetype>(shown.size() - fromEnd, 0, shown.size()));
}

class TextBoxWidget final : public QLineEdit, public FittingWidget {
 public:
  TextBoxWidget(toolkit::TextBox& box, QWidget* parent) : QLineEdit(parent), box_(box) {
    Place(*this, box);
    setAlignment(box.align == toolkit::Align::Right ? Qt::AlignRight : Qt::AlignLeft);
    // The classic boxes are narrow ("150.25" in 33 px): give the text the inner margin Qt
    // keeps beside the frame.
    setTextMargins(-2, 0, -2, 0);
    setReadOnly(box.locked);
    if (box.holdsNumber) {
      // Typing gives plain digits: a Japanese input method's full-width "１２" reads 0.
      setAttribute(Qt::WA_InputMethodEnabled, false);
      setInputMethodHints(Qt::ImhPreferNumbers | Qt::ImhLatinOnly);
    }
    // Not textEdited: an assistive tool's edit sets the text, and it must reach the model as
    // typing does. The model's own pushes are made with the signals blocked.
    connect(this, &QLineEdit::textChanged, this, [this] { Edited(); });
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { CaretMoved(); });
    connect(this, &QLineEdit::selectionChanged, this, [this] { CaretMoved(); });
    box.SetObserver([this] { Push(); });
    Push();
  }

  FittedText Drawn() const override { return fitted_; }
  // A fitted text takes the whole inside of the frame but a pixel each side.
  QRect TextArea() const override { return LineArea().adjusted(-1, 0, 1, 0); }

 protected:
  // A box not being edited shows its text from its start, fitted; the editor shows it whole.
  // A field that stops its column is marked over either.
  void paintEvent(QPaintEvent* event) override {
    if (hasFocus() || !fitted_.Fitted()) {
      QLineEdit::paintEvent(event);
    } else {
      QPainter painter(this);
      QStyleOptionFrame panel;
      initStyleOption(&panel);
      style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
      painter.setPen(
          palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
      DrawFitted(painter, TextArea(), alignment() | Qt::AlignVCenter, font(), fitted_);
    }
    if (box_.Flagged()) {
      QPainter painter(this);
      DrawStopMark(painter, rect());
    }
  }

 private:
  // QLineEdit's own space beside its text, and the pixel it keeps free after it.
  static constexpr int kLineEditMargin = 2;

  // Where QLineEdit itself lays out its line of text.
  QRect LineArea() const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                               .marginsRemoved(textMargins());
    const int height = fontMetrics().height();
    return {contents.x() + kLineEditMargin, contents.y() + (contents.height() - height + 1) / 2,
            contents.width() - 2 * kLineEditMargin, height};
  }

  void Refit() {
    // QLineEdit draws a text whole when it fits with a pixel to spare; any other is ours.
    const bool fits = TextWidth(text(), font()) + 1 <= LineArea().width();
    fitted_ = fits ? FittedText{text()} : FitText(text(), font(), TextArea().width());
    fitted_.ownDrawing = !fits;
    setToolTip(ControlToolTip(text(), fitted_.Fitted(), box_.Flagged()));
    update();
  }

  void Push() {
    const QSignalBlocker blocker(this);
    const QString shown = ToWidgetText(box_.Text(), false);
    if (text() != shown) setText(shown);
    Refit();
    if (fromWidget_) return;
    if (!hasFocus()) {
      // A box the user is not in shows the start of its text, as a number should.
      Select(0, 0);
      return;
    }
    Select(WidgetPosition(box_.Text(), box_.SelStart(), false),
           WidgetPosition(box_.Text(), box_.SelStart() + box_.SelLength(), false));
  }

  void Edited() {
    const QString typed = text();
    const int typedCaret = Selected().second;
    fromWidget_ = true;
    box_.SetText(ToModelText(typed));
    fromWidget_ = false;
    {
      const QSignalBlocker blocker(this);
      const int caret = CaretAfterRewrite(typed, typedCaret, text());
      Select(caret, caret);
    }
    CaretMoved();
  }

  void CaretMoved() {
    if (fromWidget_ || ToModelText(text()) != box_.Text()) return;
    const auto [start, end] = Selected();
    const std::size_t begin = ModelOffset(box_.Text(), start, false);
    const std::size_t stop = ModelOffset(box_.Text(), end, false);
    fromWidget_ = true;
    box_.SetSelection(begin, stop - begin);
    fromWidget_ = false;
  }

  std::pair<int, int> Selected() const {
    if (!hasSelectedText()) return {cursorPosition(), cursorPosition()};
    return {selectionStart(), selectionEnd()};
  }

  void Select(int start, int end) { setSelection(start, end - start); }

  toolkit::TextBox& box_;
  bool fromWidget_ = false;
  FittedText fitted_;
};

}  // namespace

QWidget* MakeTextBox(toolkit::TextBox& box, QWidget* parent) {
  if (box.multiLine) return MakeMemo(box, parent);
  return new TextBoxWidget(box, parent);
}

}  // namespace varneth::view
