// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The memo: a QPlainTextEdit with both scroll bars over the model's text, which stays the
// truth. Neither side ever hands the other its whole text on a key: the user's edit reaches the
// model as the stretch it replaced (TextBox::Replace), the caret and selection as byte offsets
// (TextBox::SetSelection) on every move, and a change the model made (an inserted "にょ", the
// calculator's log) comes back as the stretch it replaced. The widget's text is only a picture
// of the model's: it shows a no-break space, U+2028 and U+2029 as the characters they are,
// while the model keeps them byte for byte.

#include <algorithm>

#include <QAbstractTextDocumentLayout>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>

#include "view/controls/control_widgets.h"
#include "view/controls/memo_text.h"
#include "view/controls/text_offsets.h"

namespace varneth::view {

namespace {

// Where a CR and an LF of the model meet across the edges of a change, the pairs (one line
// break each) may have formed or parted: the widget is then given the whole text again.
bool PairsMayHaveChanged(const std::string& text, const toolkit::TextEdit& edit) {
  const std::size_t end = edit.start + edit.inserted;
  return (edit.start > 0 && text[edit.start - 1] == '\r') ||
         (end < text.size() && text[end] == '\n');
}

// Whether the model's character at `at` (taking `step`) is what the widget shows at `position`
// of `shown`: itself, or for a line break of the model, a line or paragraph separator.
bool ShownAs(const std::string& text, std::size_t at, Step step, const QString& shown,
             qsizetype position) {
  if (position < 0 || position + step.units > shown.size()) return false;
  if (text[at] == '\r' || text[at] == '\n') {
    return shown[position] == QChar::LineSeparator || shown[position] == QChar::ParagraphSeparator;
  }
  return QString::fromUtf8(text.data() + at, static_cast<qsizetype>(step.bytes)) ==
         QStringView(shown).mid(position, step.units);
}

// The start of the character before `end` (a CR LF pair is one), not before `floor`.
std::size_t PreviousStart(const std::string& text, std::size_t end, std::size_t floor) {
  std::size_t at = end - 1;
  while (at > floor && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
  if (at > floor && text[at] == '\n' && text[at - 1] == '\r') --at;
  return at;
}

// The part of a reported change that really changed: the model's bytes [begin, end) became
// `shown` in the widget; what both keep at their ends is cut off, character by character, so
// that a report wider than the edit leaves the characters it did not touch as they were.
struct Changed {
  std::size_t begin;
  std::size_t end;
  QString shown;
};
Changed Narrowed(const std::string& text, std::size_t begin, std::size_t end,
                 const QString& shown) {
  qsizetype first = 0;
  while (begin < end) {
    const Step step = StepAt(text, begin, true);
    if (!ShownAs(text, begin, step, shown, first)) break;
    begin += step.bytes;
    first += step.units;
  }
  qsizetype last = shown.size();
  while (end > begin) {
    const std::size_t at = PreviousStart(text, end, begin);
    const Step step = StepAt(text, at, true);
    if (step.bytes != end - at || last - step.units < first ||
        !ShownAs(text, at, step, shown, last - step.units)) {
      break;
    }
    end = at;
    last -= step.units;
  }
  return {begin, end, shown.mid(first, last - first)};
}

class MemoWidget final : public QPlainTextEdit {
 public:
  MemoWidget(toolkit::TextBox& box, QWidget* parent) : QPlainTextEdit(parent), box_(box) {
    Place(*this, box);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int at, int removed, int added) { Edited(at, removed, added); });
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] { CaretMoved(); });
    connect(this, &QPlainTextEdit::selectionChanged, this, [this] { CaretMoved(); });
    box.SetObserver([this] { Push(); });
    Reload();
  }

 protected:
  // A paste or a drop goes to the model as the characters it holds, at the caret.
  void insertFromMimeData(const QMimeData* source) override {
    if (!source->hasText()) return;
    CaretMoved();
    box_.InsertAtCaret(PastedModelText(source->text()));
  }

  // A copy takes the model's characters, not the widget's picture of them.
  QMimeData* createMimeDataFromSelection() const override {
    const QTextCursor cursor = textCursor();
    const std::string& text = box_.Text();
    const std::size_t begin = positions_.ToModel(text, cursor.selectionStart());
    const std::size_t end = positions_.ToModel(text, cursor.selectionEnd());
    auto* copied = new QMimeData;
    copied->setText(ToWidgetText(text.substr(begin, end - begin), true));
    return copied;
  }

 private:
  bool InStep() const { return document()->characterCount() - 1 == positions_.Size(); }

  void Push() {
    const toolkit::TextEdit& edit = box_.LastEdit();
    if (edit.serial != shownSerial_) {
      const bool next = edit.serial == shownSerial_ + 1;
      const bool whole = edit.start == 0 && edit.inserted == box_.Text().size();
      if (next && typing_) {
        Follow(edit, /*show=*/false);
      } else if (next && !whole) {
        Follow(edit, /*show=*/true);
      } else {
        Reload();
      }
      typing_ = false;
    }
    if (!fromWidget_) ShowSelection();
  }

  // The model's last edit, which follows the one the widget shows; `show` puts it into the
  // widget too (the user's own edit is there already).
  void Follow(const toolkit::TextEdit& edit, bool show) {
    const std::string& text = box_.Text();
    const int removedUnits = positions_.Edited(text, edit.start, edit.removed, edit.inserted);
    shownSerial_ = edit.serial;
    if (PairsMayHaveChanged(text, edit)) {
      Reload();
      return;
    }
    if (show) {
      const QSignalBlocker blocker(this);
      pushing_ = true;
      QTextCursor cursor(document());
      cursor.setPosition(positions_.ToWidget(text, edit.start));
      cursor.setPosition(cursor.position() + removedUnits, QTextCursor::KeepAnchor);
      cursor.insertText(ToWidgetText(text.substr(edit.start, edit.inserted), true));
      pushing_ = false;
    }
    if (!InStep()) Reload();
  }

  // The whole text and the selection, when the model set the text whole; also the way back
  // to a sure state.
  void Reload() {
    const std::string& text = box_.Text();
    {
      const QSignalBlocker blocker(this);
      pushing_ = true;
      const std::vector<int> lines = ShowWhole(text);
      // The widget counts one line a paragraph until it lays one out; its scroll bars need
      // the true counts from the start.
      auto count = lines.begin();
      for (QTextBlock block = document()->begin(); block.isValid() && count != lines.end();
           block = block.next()) {
        block.setLineCount(*count++);
      }
      QAbstractTextDocumentLayout* layout = document()->documentLayout();
      emit layout->documentSizeChanged(layout->documentSize());  // the scroll bars follow
      pushing_ = false;
    }
    positions_.Reset(text);
    shownSerial_ = box_.LastEdit().serial;
    ShowSelection();
  }

  // The document holds the text anew, put in a piece at a time: what setPlainText does, without
  // a whole second copy of the text beside the document's own. Like it, this clears the widget's
  // undo. Returns the line counts of the paragraphs.
  std::vector<int> ShowWhole(const std::string& text) {
    QTextDocument& shown = *document();
    const bool undo = shown.isUndoRedoEnabled();
    shown.setUndoRedoEnabled(false);
    shown.clear();
    MemoWidgetText pieces(text);
    QTextCursor cursor(&shown);
    cursor.beginEditBlock();  // the layout hears of one change, not of each piece
    for (QString piece = pieces.Next(); !piece.isEmpty(); piece = pieces.Next()) {
      cursor.insertText(piece);
    }
    cursor.endEditBlock();
    shown.setUndoRedoEnabled(undo);
    shown.setModified(false);
    return pieces.Lines();
  }

  // The user's edit, as the document reports it: `removed` units at `at` became `added`.
  void Edited(int at, int removed, int added) {
    if (pushing_) return;
    const int before = positions_.Size();
    const int after = document()->characterCount() - 1;
    // The report may count the document's closing separator on both sides.
    const int excess = std::max(0, at + removed - before);
    removed -= excess;
    added -= excess;
    if (at < 0 || removed < 0 || added < 0 || before - removed + added != after) {
      at = 0;
      removed = before;
      added = after;
    }
    const std::string& text = box_.Text();
    QTextCursor cursor(document());
    cursor.setPosition(at);
    cursor.setPosition(at + added, QTextCursor::KeepAnchor);
    const Changed change = Narrowed(text, positions_.ToModel(text, at),
                                    positions_.ToModel(text, at + removed), cursor.selectedText());
    fromWidget_ = true;
    typing_ = true;
    box_.Replace(change.begin, change.end - change.begin, TypedModelText(change.shown));
    typing_ = false;
    fromWidget_ = false;
    if (!InStep()) Reload();
    CaretMoved();
  }

  void CaretMoved() {
    if (fromWidget_ || pushing_ || !InStep()) return;
    const QTextCursor cursor = textCursor();
    const std::size_t begin = positions_.ToModel(box_.Text(), cursor.selectionStart());
    const std::size_t end = positions_.ToModel(box_.Text(), cursor.selectionEnd());
    fromWidget_ = true;
    box_.SetSelection(begin, end - begin);
    fromWidget_ = false;
  }

  void ShowSelection() {
    const QSignalBlocker blocker(this);
    const std::string& text = box_.Text();
    QTextCursor cursor = textCursor();
    cursor.setPosition(positions_.ToWidget(text, box_.SelStart()));
    cursor.setPosition(positions_.ToWidget(text, box_.SelStart() + box_.SelLength()),
                       QTextCursor::KeepAnchor);
    setTextCursor(cursor);
  }

  toolkit::TextBox& box_;
  MemoPositions positions_;
  std::uint64_t shownSerial_ = 0;  // the model's last edit that the widget shows
  bool fromWidget_ = false;        // the widget is the source of the model's change
  bool typing_ = false;            // the model's next edit is the user's, shown already
  bool pushing_ = false;           // the document's change is the model's
};

}  // namespace

QWidget* MakeMemo(toolkit::TextBox& box, QWidget* parent) { return new MemoWidget(box, parent); }

}  // namespace varneth::view
