// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Typing: the caret after a handler rewrote the text, the caret the model takes over from the
// widget (where inserted text lands), and the mapping of texts and positions between UTF-8
// with CR LF line breaks and the widgets' QString.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>

#include "tests/view/window_fixture.h"
#include "view/controls/text_offsets.h"

namespace varneth::view::testing {

namespace VARNETH_UNITY_ID {

QString Q(const char* text) { return QString::fromUtf8(text); }

TEST_F(WindowTest, TheCaretStaysWhereTheUserExpectsIt) {
  struct Case {
    const char* what;
    const char* name;
    int index;
    Qt::Key from;  // Home or End before typing
    const char* typed;
    const char* text;
    int caret;               // in the widget, in characters
    std::size_t modelCaret;  // in the model, in bytes
  };
  const std::vector<Case> cases = {
      // The level follows the stats: what is typed is put back, and the caret with it.
      {"level, typed in front", "Text1", 0, Qt::Key_Home, "9", "1", 0, 0},
      {"level, typed behind", "Text1", 0, Qt::Key_End, "9", "1", 1, 1},
      {"stat, typed in front", "Text1", 1, Qt::Key_Home, "2", "21", 1, 1},
      {"stat, typed behind", "Text1", 1, Qt::Key_End, "23", "123", 3, 3},
      {"Japanese name", "Text6", 0, Qt::Key_End, "あい", "charあい", 6, 10},
  };
  for (const Case& c : cases) {
    SetUp();
    Click(c.name, c.index);
    Key(c.name, c.index, c.from);
    Type(c.name, c.index, Q(c.typed));
    auto* field = Widget<QLineEdit>(c.name, c.index);
    const auto* box = static_cast<const toolkit::TextBox*>(form->Controls().Find(c.name, c.index));
    EXPECT_EQ(field->text(), Q(c.text)) << c.what;
    EXPECT_EQ(field->cursorPosition(), c.caret) << c.what;
    EXPECT_EQ(box->SelStart(), c.modelCaret) << c.what;
    EXPECT_EQ(box->SelLength(), 0u) << c.what;
  }
}

TEST_F(WindowTest, ALevelTypedInTheFixedModeStays) {
  Click("Option1", 1);
  Click("Text1", 0);
  Key("Text1", 0, Qt::Key_End);
  Type("Text1", 0, Q("0"));
  EXPECT_EQ(Widget<QLineEdit>("Text1", 0)->text(), Q("10"));
  EXPECT_EQ(Widget<QLineEdit>("Text2", 0)->text(), Q("80"));
}

TEST_F(WindowTest, TheMemoReplacesTheSelectionTheUserMade) {
  Click("Text13", 0);
  Type("Text13", 0, Q("ab"));
  Key("Text13", 0, Qt::Key_Return);
  Type("Text13", 0, Q("cd"));
  Key("Text13", 0, Qt::Key_Left, Qt::ShiftModifier);  // selects "d"
  EXPECT_EQ(form->Text13->SelStart(), 5u);            // "ab", CR LF, "c"
  EXPECT_EQ(form->Text13->SelLength(), 1u);
  Click("Command5", 3);
  EXPECT_EQ(form->Text13->Text(), "ab\r\ncにょ");
  EXPECT_EQ(Widget<QPlainTextEdit>("Text13", 0)->toPlainText(), Q("ab\ncにょ"));
  EXPECT_TRUE(WidgetOf("Text13", 0)->hasFocus()) << "the memo buttons give the memo the focus";
}

TEST(TextOffsets, MapBetweenBytesAndWidgetPositions) {
  struct Case {
    const char* text;
    bool multiLine;
    std::size_t bytes;
    int position;
  };
  const std::vector<Case> cases = {
      {"abc", false, 2, 2},
      {"あい", false, 3, 1},                // three bytes, one UTF-16 unit
      {"a\xF0\x9F\x98\x80x", false, 5, 3},  // outside the BMP: four bytes, two units
      {"a\r\nb", true, 3, 2},               // the memo's CR LF is one line break
      {"a\r\nb", false, 3, 3},
      {"a\rb", true, 2, 2},  // a lone CR stays a character
      {"ab", false, 2, 2},   // the end
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WidgetPosition(c.text, c.bytes, c.multiLine), c.position) << c.text;
    EXPECT_EQ(ModelOffset(c.text, c.position, c.multiLine), c.bytes) << c.text;
  }
  EXPECT_EQ(ModelOffset("ab", 9, false), 2u) << "past the end";
}

TEST(TextOffsets, TextsRoundTripThroughTheWidgetForm) {
  struct Case {
    const char* model;
    bool multiLine;
    const char* shown;
  };
  const std::vector<Case> cases = {
      {"ab\r\ncd", true, "ab\ncd"},
      {"ab\r\ncd", false, "ab\r\ncd"},
      {"にょ\r\n", true, "にょ\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToWidgetText(c.model, c.multiLine), QString::fromUtf8(c.shown)) << c.model;
    if (!c.multiLine) {
      EXPECT_EQ(ToModelText(QString::fromUtf8(c.shown)), c.model) << c.model;
    }
  }
}

}  // namespace VARNETH_UNITY_ID

}  // namespace varneth::view::testing
