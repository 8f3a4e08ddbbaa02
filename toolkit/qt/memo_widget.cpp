// The memo: a QPlainTextEdit with both scroll bars. The user's edit becomes TextBox::SetText;
// the caret and selection the user moves become TextBox::SetSelection, so that text inserted
// at the caret lands where the user put it. While the widget is the source of a change, the
// model's echo is not pushed back.

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

#include "toolkit/qt/control_widgets.h"
#include "toolkit/qt/text_offsets.h"

namespace varneth::view {

namespace {

class MemoWidget final : public QPlainTextEdit {
 public:
  MemoWidget(toolkit::TextBox& box, QWidget* parent) : QPlainTextEdit(parent), box_(box) {
    Place(*this, box);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
    // Signals are blocked while the model is pushed in, so textChanged is the user's edit.
    connect(this, &QPlainTextEdit::textChanged, this, [this] { Edited(); });
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] { CaretMoved(); });
    connect(this, &QPlainTextEdit::selectionChanged, this, [this] { CaretMoved(); });
    box.SetObserver([this] { Push(); });
    Push();
  }

 private:
  void Push() {
    const QSignalBlocker blocker(this);
    const QString shown = ToWidgetText(box_.Text(), true);
    if (toPlainText() != shown) setPlainText(shown);
    if (fromWidget_) return;
    Select(WidgetPosition(box_.Text(), box_.SelStart(), true),
           WidgetPosition(box_.Text(), box_.SelStart() + box_.SelLength(), true));
  }

  void Edited() {
    const int typedCaret = textCursor().selectionEnd();
    fromWidget_ = true;
    box_.SetText(ToModelText(toPlainText(), true));
    fromWidget_ = false;
    {
      const QSignalBlocker blocker(this);
      Select(typedCaret, typedCaret);
    }
    CaretMoved();
  }

  void CaretMoved() {
    if (fromWidget_ || ToModelText(toPlainText(), true) != box_.Text()) return;
    const QTextCursor cursor = textCursor();
    const std::size_t begin = ModelOffset(box_.Text(), cursor.selectionStart(), true);
    const std::size_t end = ModelOffset(box_.Text(), cursor.selectionEnd(), true);
    fromWidget_ = true;
    box_.SetSelection(begin, end - begin);
    fromWidget_ = false;
  }

  void Select(int start, int end) {
    QTextCursor cursor = textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
  }

  toolkit::TextBox& box_;
  bool fromWidget_ = false;
};

}  // namespace

QWidget* MakeMemo(toolkit::TextBox& box, QWidget* parent) { return new MemoWidget(box, parent); }

}  // namespace varneth::view
