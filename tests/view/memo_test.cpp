// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The memo in the real widget keeps exactly the characters it was given or typed, and its
// caret is the user's: a no-break space, U+2028, U+2029, a tab, CR LF and characters outside
// the Basic Multilingual Plane (two UTF-16 units, four UTF-8 bytes) survive every key, and
// what the buttons and the calculator insert lands where the user put the caret. The offsets
// the widget and the model exchange are checked against a plain walk of the text.

#include <gtest/gtest.h>

#include <random>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "tests/view/window_fixture.h"
#include "view/controls/memo_text.h"
#include "view/controls/text_offsets.h"

namespace varneth::view::testing {

namespace VARNETH_UNITY_ID {

// a, no-break space, b, line separator, c, paragraph separator, d, tab, e, CR LF, f, an emoji,
// g, a CJK character outside the BMP, h.
const std::string kMemo = "a\u00A0b\u2028c\u2029d\te\r\nf\U0001F600g\U00020BB7h";

// The model text with `removed` bytes at `at` replaced.
std::string Edited(std::size_t at, std::size_t removed, const std::string& inserted) {
  return std::string(kMemo).replace(at, removed, inserted);
}

class MemoTest : public WindowTest {
 public:
  QPlainTextEdit* Memo() const { return Widget<QPlainTextEdit>("Text13", 0); }
  // The memo holds kMemo, as "開く" leaves it, and the user puts the caret `rights`
  // characters from its start.
  void PlaceCaret(int rights) const {
    form->Text13->SetText(kMemo);
    Click("Text13", 0);
    Key("Text13", 0, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < rights; ++i) Key("Text13", 0, Qt::Key_Right);
  }
};

TEST_F(MemoTest, EveryCharacterStaysAndEditsLandAtTheUsersCaret) {
  constexpr int kNyo = 3;
  struct Case {
    const char* what;
    int rights;  // characters the caret moves from the start
    int action;  // a key, or -1 - i for a click of Command5(i)
    std::string text;
    std::size_t caret;  // the model's caret afterwards, in bytes
  };
  const Case cases[] = {
      {"にょ after a", 1, -1 - kNyo, Edited(1, 0, "にょ"), 1 + std::string("にょ").size()},
      {"letter after the no-break space", 2, Qt::Key_X, Edited(3, 0, "x"), 4},
      {"にょ after the line separator", 4, -1 - kNyo, Edited(7, 0, "にょ"), 13},
      {"Backspace of the paragraph separator", 6, Qt::Key_Backspace, Edited(8, 3, ""), 8},
      {"Delete of the tab", 7, Qt::Key_Delete, Edited(12, 1, ""), 12},
      {"Delete of CR LF", 9, Qt::Key_Delete, Edited(14, 2, ""), 14},
      {"Enter after f", 11, Qt::Key_Return, Edited(17, 0, "\r\n"), 19},
      {"Backspace after the emoji", 12, Qt::Key_Backspace, Edited(17, 4, ""), 17},
      {"letter after the emoji", 12, Qt::Key_Y, Edited(21, 0, "y"), 22},
      {"にょ at the end", 15, -1 - kNyo, kMemo + "にょ", kMemo.size() + 6},
  };
  for (const Case& c : cases) {
    SetUp();
    PlaceCaret(c.rights);
    if (c.action < 0) {
      Click("Command5", -1 - c.action);
    } else {
      Key("Text13", 0, static_cast<Qt::Key>(c.action));
    }
    EXPECT_EQ(form->Text13->Text(), c.text) << c.what;
    EXPECT_EQ(form->Text13->SelStart(), c.caret) << c.what;
    // The widget shows as many units as the model's text maps to, with its caret there.
    EXPECT_EQ(Memo()->document()->characterCount() - 1, WidgetPosition(c.text, c.text.size(), true))
        << c.what;
    EXPECT_EQ(Memo()->textCursor().position(), WidgetPosition(c.text, c.caret, true)) << c.what;
  }
}

TEST_F(MemoTest, ASelectionOutsideTheBmpIsReplacedWhole) {
  PlaceCaret(13);                                      // after g
  Key("Text13", 0, Qt::Key_Right, Qt::ShiftModifier);  // selects U+20BB7
  EXPECT_EQ(form->Text13->SelStart(), 22u);
  EXPECT_EQ(form->Text13->SelLength(), 4u);
  Click("Command5", 4);  // "にゅ"
  EXPECT_EQ(form->Text13->Text(), Edited(22, 4, "にゅ"));
}

TEST_F(MemoTest, TheCalculatorLogsAtTheUsersCaret) {
  Click("CalcCheck1", 0);
  PlaceCaret(1);
  for (int key : {1, 12, 2}) {  // "1", "+", "2" as key codes: digits, then 11 + operator
    if (key < 11)
      Click("CalcC1", key);
    else
      Click("CalcC2", key - 11);
  }
  Click("CalcC2", 0);  // "="
  EXPECT_EQ(form->Text13->Text(), Edited(1, 0, "1 + 2 = 3\r\n"));
}

TEST_F(MemoTest, PasteCopyAndUndoKeepTheCharacters) {
  PlaceCaret(1);
  QApplication::clipboard()->setText(QString::fromUtf8("x\ny\u00A0\u2029z"));
  Key("Text13", 0, Qt::Key_V, Qt::ControlModifier);
  const std::string pasted = "x\r\ny\u00A0\u2029z";
  EXPECT_EQ(form->Text13->Text(), Edited(1, 0, pasted)) << "line breaks become CR LF";
  Key("Text13", 0, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(form->Text13->Text(), kMemo) << "undo";

  Key("Text13", 0, Qt::Key_Right, Qt::ShiftModifier);  // the no-break space
  Key("Text13", 0, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("\u00A0"));
}

TEST_F(MemoTest, AnInputMethodsTextGoesInWhenCommitted) {
  // Composing redraws the caret's paragraph, which the document reports as a change of all
  // of it: the memo must see no change, and the committed text at the caret.
  PlaceCaret(4);  // after the line separator, in a paragraph with the CR LF and the emoji
  QInputMethodEvent composing(QStringLiteral("にょ"), {});
  QApplication::sendEvent(Memo(), &composing);
  EXPECT_EQ(form->Text13->Text(), kMemo) << "text being composed is not yet the memo's";
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("ニョ"));
  QApplication::sendEvent(Memo(), &commit);
  EXPECT_EQ(form->Text13->Text(), Edited(7, 0, "ニョ"));
  EXPECT_EQ(form->Text13->SelStart(), 13u);
}

TEST_F(MemoTest, ALargeMemoScrollsAndEditsByItsLines) {
  constexpr int kLines = 3000;
  std::string text;
  // Long enough (a megabyte) for short lines to share paragraphs in the widget, and to come to
  // it in two pieces.
  for (int i = 0; i < kLines; ++i) {
    text += "line " + std::to_string(i) + " \u00A0\U0001F600" + std::string(340, '.') + "\r\n";
  }
  ASSERT_GE(text.size(), 1u << 20);
  form->Text13->SetText(text);
  QPlainTextEdit* memo = Memo();
  EXPECT_GT(memo->verticalScrollBar()->maximum(), kLines - 50) << "every line counts";
  Click("Text13", 0);
  Key("Text13", 0, Qt::Key_End, Qt::ControlModifier);
  for (int i = 0; i < kLines / 2; ++i) Key("Text13", 0, Qt::Key_Up);
  Key("Text13", 0, Qt::Key_Home);
  Type("Text13", 0, QStringLiteral("#"));
  const std::size_t line = text.find("line " + std::to_string(kLines / 2) + " ");
  EXPECT_EQ(form->Text13->Text(), std::string(text).insert(line, "#"));
  EXPECT_EQ(form->Text13->SelStart(), line + 1);
  // The text came in pieces, none of them a step of the widget's undo: the letter is the only.
  Key("Text13", 0, Qt::Key_Z, Qt::ControlModifier);
  Key("Text13", 0, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(form->Text13->Text(), text);
}

TEST(MemoPositions, FollowTheEditsOfALongText) {
  // Edits at random places of a text far longer than the marks' spacing, each checked
  // against a plain walk from the start.
  const std::string pieces[] = {"a", "\r\n", "\u00A0", "\U0001F600", "にょ", "\u2028", "\t"};
  std::mt19937 random(7);
  auto piece = [&] { return pieces[random() % std::size(pieces)]; };
  std::string text;
  for (int i = 0; i < 6000; ++i) text += piece();
  MemoPositions positions;
  positions.Reset(text);
  auto boundary = [&](std::size_t at) {  // a character start, never inside CR LF
    at = std::min(at, text.size());
    while (at > 0 && at < text.size() &&
           ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80 ||
            (text[at] == '\n' && text[at - 1] == '\r'))) {
      --at;
    }
    return at;
  };
  for (int round = 0; round < 200; ++round) {
    const std::size_t start = boundary(random() % (text.size() + 1));
    const std::size_t end = boundary(start + random() % 9000);
    std::string inserted;
    for (unsigned n = random() % 4; n > 0; --n) inserted += piece();
    if (round % 50 == 0) inserted = std::string(20000, 'x');  // a long paste
    const int removedUnits = WidgetPosition(text, end, true) - WidgetPosition(text, start, true);
    text.replace(start, end - start, inserted);
    const toolkit::TextEdit edit{start, end - start, inserted.size(), 0};
    if ((start > 0 && text[start - 1] == '\r') ||
        (start + inserted.size() < text.size() && text[start + inserted.size()] == '\n')) {
      positions.Reset(text);  // the widget reloads where CR and LF may pair anew
    } else {
      ASSERT_EQ(positions.Edited(text, edit.start, edit.removed, edit.inserted), removedUnits);
    }
    ASSERT_EQ(positions.Size(), WidgetPosition(text, text.size(), true)) << round;
    for (int probe = 0; probe < 20; ++probe) {
      const std::size_t byte = boundary(random() % (text.size() + 1));
      const int unit = WidgetPosition(text, byte, true);
      ASSERT_EQ(positions.ToWidget(text, byte), unit) << round;
      ASSERT_EQ(positions.ToModel(text, unit), byte) << round;
    }
  }
}

// The widget's picture of a text, all its pieces joined, and the line counts they leave.
QString WholePicture(const std::string& text, std::vector<int>& lines,
                     std::size_t pieceBytes = std::size_t{1} << 20) {
  MemoWidgetText pieces(text, pieceBytes);
  QString shown;
  for (QString piece = pieces.Next(); !piece.isEmpty(); piece = pieces.Next()) shown += piece;
  lines = pieces.Lines();
  return shown;
}

TEST(MemoText, TheWidgetsPictureAndTheTextsItGivesBack) {
  std::vector<int> lines;
  EXPECT_EQ(WholePicture("a\r\nb\rc\nd\u2029e\u2028f", lines),
            QString::fromUtf8("a\u2029b\u2029c\u2029d\u2029e\u2028f"))
      << "a short text has a paragraph a line";
  EXPECT_EQ(lines, (std::vector<int>{1, 1, 1, 1, 1}))
      << "a U+2028 of the text is drawn, not counted";
  // A megabyte of lines of 99 characters: twenty-one share a paragraph (2079 units).
  std::string large;
  while (large.size() < (1u << 20)) large += std::string(99, 'x') + "\r\n";
  const QString shown = WholePicture(large, lines);
  EXPECT_EQ(shown.count(QChar::ParagraphSeparator), static_cast<qsizetype>(lines.size() - 1));
  EXPECT_EQ(lines.front(), 21);
  EXPECT_EQ(shown.size(), static_cast<qsizetype>(large.size() / 101 * 100));
  EXPECT_EQ(TypedModelText(QString::fromUtf8("a\u2029b\u00A0")), "a\r\nb\u00A0");
  EXPECT_EQ(PastedModelText(QString::fromUtf8("a\r\nb\rc\nd\u2029\u2028")),
            "a\r\nb\r\nc\r\nd\u2029\u2028");
}

TEST(MemoText, PiecesOfAnySizeMakeTheSamePicture) {
  // Every piece end falls once inside a CR LF pair, a character of two, three and four bytes,
  // and a paragraph that a large text shares.
  std::string large;
  while (large.size() < (1u << 20))
    large += "a\u00A0にょ\U0001F600\r\n\r\u2029" + std::string(700, 'x');
  for (const std::string& text : {kMemo, large}) {
    std::vector<int> wholeLines;
    const QString whole = WholePicture(text, wholeLines, text.size());
    for (std::size_t pieceBytes : {1, 2, 3, 5, 4096}) {
      std::vector<int> lines;
      EXPECT_EQ(WholePicture(text, lines, pieceBytes), whole) << pieceBytes;
      EXPECT_EQ(lines, wholeLines) << pieceBytes;
    }
  }
}

}  // namespace VARNETH_UNITY_ID

}  // namespace varneth::view::testing
