// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's look where it matters to the user: the faces the controls get, every caption
// character present in the face that draws it, and captions that the layout relies on not
// disappearing under a field or outside their control.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>

#include "tests/view/window_fixture.h"

namespace varneth::view::testing {

namespace VARNETH_UNITY_ID {

using ::testing::IsEmpty;

TEST_F(WindowTest, ControlsGetTheirFaceAndSize) {
  struct Case {
    const char* name;
    int index;
    const char* family;
    int pixels;
  };
  const std::vector<Case> cases = {
      {"Command1", 0, "IPAGothic", 13},  // "ＭＳ ゴシック" 9.75
      {"Title", 0, "IPAGothic", 13},
      {"Label20", 1, "IPAGothic", 12},  // "ＭＳ ゴシック" 9
      {"Check28", 2, "IPAGothic", 12},
      {"Text3", 0, "IPAPGothic", 12},  // the window's default font
      {"Combo3", 0, "IPAPGothic", 12},
  };
  for (const Case& c : cases) {
    const QFontInfo face(FontOf(c.name, c.index));
    EXPECT_EQ(face.family(), QString::fromLatin1(c.family)) << c.name;
    EXPECT_EQ(face.pixelSize(), c.pixels) << c.name;
  }
}

// Every character a widget shows, with the face it is drawn in; no character may be missing
// from that face (it would show as an empty box).
TEST_F(WindowTest, EveryCaptionCharacterIsInItsFace) {
  std::vector<std::string> missing;
  for (const toolkit::Control* control : form->Controls().All()) {
    QWidget* widget = view->WidgetOf(*control);
    const LabelLook* label = view->LabelOf(*control);
    QStringList texts;
    if (label != nullptr) texts << label->Text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    }
    const QFont font = label != nullptr ? label->Font() : widget->font();
    const QFontMetrics metrics(QFont(QFontInfo(font).family(), 9));
    for (const QString& text : texts) {
      for (const char32_t ch : text.toUcs4()) {
        if (!metrics.inFontUcs4(ch)) {
          missing.push_back(control->Name() + "(" + std::to_string(control->Index()) +
                            "): " + QString::fromUcs4(&ch, 1).toStdString());
        }
      }
    }
  }
  EXPECT_THAT(missing, IsEmpty());
}

// "HP        /t": the field covers the blank middle (labels lie under the fields), and the
// "/t" stands right of the field.
TEST_F(WindowTest, TheTickLabelsReachPastTheirFields) {
  for (int c = 0; c < 3; ++c) {
    for (auto [label, field] : {std::pair{"Label18", "Text16"}, {"Label19", "Text17"}}) {
      const LabelLook& caption = LabelOf(label, c);
      QString head = caption.Text();
      head.chop(2);  // "/t"
      const QFontMetrics metrics(caption.Font());
      const int slashAt = caption.Geometry().x() + metrics.horizontalAdvance(head);
      const int tailEnd = caption.Geometry().x() + metrics.horizontalAdvance(caption.Text());
      QWidget* box = WidgetOf(field, c);
      EXPECT_EQ(view->childAt(box->geometry().center()), box) << field << " is under " << label;
      EXPECT_GT(slashAt, box->geometry().right()) << label << " " << c;
      EXPECT_LE(tailEnd, caption.Geometry().right() + 1) << label << " " << c;
    }
  }
}

// The caption of every check box and option button fits beside its indicator.
TEST_F(WindowTest, ButtonCaptionsFitTheirControls) {
  std::vector<std::string> clipped;
  for (const toolkit::Control* control : form->Controls().All()) {
    const toolkit::Kind kind = control->GetKind();
    if (kind != toolkit::Kind::CheckBox && kind != toolkit::Kind::OptionButton) continue;
    auto* button = qobject_cast<QAbstractButton*>(view->WidgetOf(*control));
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QStyle::SubElement contents = kind == toolkit::Kind::CheckBox
                                            ? QStyle::SE_CheckBoxContents
                                            : QStyle::SE_RadioButtonContents;
    const int room = button->style()->subElementRect(contents, &option, button).width();
    // Glyph side bearings may touch the edge: one pixel of an advance is allowed.
    const int needed = QFontMetrics(button->font()).horizontalAdvance(button->text()) - 1;
    if (needed > room) {
      clipped.push_back(control->Name() + "(" + std::to_string(control->Index()) + ") " +
                        button->text().toStdString() + ": " + std::to_string(needed) + " > " +
                        std::to_string(room));
    }
  }
  EXPECT_THAT(clipped, IsEmpty());
}

}  // namespace VARNETH_UNITY_ID

}  // namespace varneth::view::testing
