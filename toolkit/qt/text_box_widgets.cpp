// Text boxes: a QLineEdit for one line, a QPlainTextEdit with both scroll bars for the memo.
// The user's edit becomes TextBox::SetText; the caret and selection the user moves become
// TextBox::SetSelection, so that text inserted at the caret lands where the user put it. While
// the widget is the source of a change, the model's echo is not pushed back, except for a text
// that a handler rewrote.

#include <algorithm>
#include <type_traits>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

#include "toolkit/qt/control_widgets.h"
#include "toolkit/qt/text_offsets.h"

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

struct Selection {
  int start;
  int end;
};

// Base is QLineEdit or QPlainTextEdit; the few members that differ are specialised below.
template <class Base>
class TextBoxWidget final : public Base {
 public:
  TextBoxWidget(toolkit::TextBox& box, QWidget* parent) : Base(parent), box_(box) {
    Place(*this, box);
    SetUp();
    box.SetObserver([this] { Push(); });
    Push();
  }

 private:
  static constexpr bool kMultiLine = std::is_same_v<Base, QPlainTextEdit>;

  void SetUp();  // looks and the connections of the user's signals
  QString Shown() const;
  void Show(const QString& text);
  Selection Selected() const;
  void Select(Selection selection);

  void Push() {
    const QSignalBlocker blocker(this);
    const QString shown = ToWidgetText(box_.Text(), kMultiLine);
    if (Shown() != shown) Show(shown);
    if (fromWidget_) return;
    if (!kMultiLine && !this->hasFocus()) {
      // A one-line box the user is not in shows the start of its text, as a number should.
      Select({0, 0});
      return;
    }
    Select({WidgetPosition(box_.Text(), box_.SelStart(), kMultiLine),
            WidgetPosition(box_.Text(), box_.SelStart() + box_.SelLength(), kMultiLine)});
  }

  void Edited() {
    const QString typed = Shown();
    const int typedCaret = Selected().end;
    fromWidget_ = true;
    box_.SetText(ToModelText(typed, kMultiLine));
    fromWidget_ = false;
    {
      const QSignalBlocker blocker(this);
      const int caret = CaretAfterRewrite(typed, typedCaret, Shown());
      Select({caret, caret});
    }
    CaretMoved();
  }

  void CaretMoved() {
    if (fromWidget_ || ToModelText(Shown(), kMultiLine) != box_.Text()) return;
    const Selection selected = Selected();
    const std::size_t begin = ModelOffset(box_.Text(), selected.start, kMultiLine);
    const std::size_t end = ModelOffset(box_.Text(), selected.end, kMultiLine);
    fromWidget_ = true;
    box_.SetSelection(begin, end - begin);
    fromWidget_ = false;
  }

  toolkit::TextBox& box_;
  bool fromWidget_ = false;
};

template <>
void TextBoxWidget<QLineEdit>::SetUp() {
  setAlignment(box_.align == toolkit::Align::Right ? Qt::AlignRight : Qt::AlignLeft);
  // The classic boxes are narrow ("150.25" in 33 px): give the text the inner margin Qt
  // keeps beside the frame.
  setTextMargins(-2, 0, -2, 0);
  connect(this, &QLineEdit::textEdited, this, [this] { Edited(); });
  connect(this, &QLineEdit::cursorPositionChanged, this, [this] { CaretMoved(); });
  connect(this, &QLineEdit::selectionChanged, this, [this] { CaretMoved(); });
}

template <>
QString TextBoxWidget<QLineEdit>::Shown() const {
  return text();
}

template <>
void TextBoxWidget<QLineEdit>::Show(const QString& text) {
  setText(text);
}

template <>
Selection TextBoxWidget<QLineEdit>::Selected() const {
  if (!hasSelectedText()) return {cursorPosition(), cursorPosition()};
  return {selectionStart(), selectionEnd()};
}

template <>
void TextBoxWidget<QLineEdit>::Select(Selection selection) {
  setSelection(selection.start, selection.end - selection.start);
}

template <>
void TextBoxWidget<QPlainTextEdit>::SetUp() {
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setTabChangesFocus(true);
  // Signals are blocked while the model is pushed in, so textChanged is the user's edit.
  connect(this, &QPlainTextEdit::textChanged, this, [this] { Edited(); });
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] { CaretMoved(); });
  connect(this, &QPlainTextEdit::selectionChanged, this, [this] { CaretMoved(); });
}

template <>
QString TextBoxWidget<QPlainTextEdit>::Shown() const {
  return toPlainText();
}

template <>
void TextBoxWidget<QPlainTextEdit>::Show(const QString& text) {
  setPlainText(text);
}

template <>
Selection TextBoxWidget<QPlainTextEdit>::Selected() const {
  const QTextCursor cursor = textCursor();
  return {cursor.selectionStart(), cursor.selectionEnd()};
}

template <>
void TextBoxWidget<QPlainTextEdit>::Select(Selection selection) {
  QTextCursor cursor = textCursor();
  cursor.setPosition(selection.start);
  cursor.setPosition(selection.end, QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

}  // namespace

QWidget* MakeTextBox(toolkit::TextBox& box, QWidget* parent) {
  if (box.multiLine) return new TextBoxWidget<QPlainTextEdit>(box, parent);
  return new TextBoxWidget<QLineEdit>(box, parent);
}

}  // namespace varneth::view
