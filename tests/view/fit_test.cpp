// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// No figure is ever shown cut: every output field and every label of every column, given the
// widest texts the planner produces, draws its text whole inside its box and clear of the
// controls drawn over it, or draws it narrower, or shortened with the mark and the exponent
// kept; the tooltip then holds the whole text, and the control's text stays whole.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

#include "tests/view/window_fixture.h"
#include "view/controls/fitted_text.h"
#include "view/controls/label_look.h"
#include "view/controls/text_widths.h"

namespace varneth::view::testing {

namespace VARNETH_UNITY_ID {

// The widest figures: five-digit HP, two decimals, three decimals, exponent forms of both
// signs, the beyond-range texts.
const char* const kFigures[] = {"99999",     "150.25",   "178.92",    "0.993",
                                "1000",      "-1.5E-05", "5.05E+300", "3.57088924499207E+30",
                                "-Infinity", "NaN",      "123456.789"};
// Job bonuses with buffs and extra bonuses stepped down.
const char* const kBonuses[] = {"12", "37", "-9"};

bool InColumn(const toolkit::Control& control) {
  return control.rect.top >= 420 && (control.parent != nullptr || control.rect.left < 9000);
}

bool IsBonus(const toolkit::Control& control) {
  return control.Name() == "Label2" || control.Name() == "Label6";
}

// Where the first widget drawn over the label's right end, across at least half its line,
// begins, in the label's pixels.
int ClearWidth(const QWidget& surface, const QRect& label) {
  int clear = label.width();
  for (const QObject* child : surface.children()) {
    const auto* other = qobject_cast<const QWidget*>(child);
    if (other == nullptr || dynamic_cast<const ShowsLabel*>(other) != nullptr ||
        other->testAttribute(Qt::WA_TransparentForMouseEvents)) {
      continue;
    }
    const QRect cover = other->geometry();
    const QRect beside = cover.intersected(label);
    if (2 * beside.height() >= label.height() && cover.left() > label.left() &&
        cover.right() >= label.right()) {
      clear = std::min(clear, cover.left() - label.left());
    }
  }
  return clear;
}

// A figure or caption as the view draws it, from a field's widget or a label's look.
struct Shown {
  FittedText drawn;
  QRect area;  // of the text, in the control's pixels
  QFont font;
  int height;
  QString toolTip;
  int clearWidth;  // what the widgets over a left-aligned label leave free; -1 for a field
};

class FitTest : public WindowTest, public ::testing::WithParamInterface<sheet::Edition> {
 public:
  FitTest() : WindowTest(GetParam()) {}

  Shown ShownOf(const toolkit::Control& control) const {
    if (const LabelLook* label = view->LabelOf(control)) {
      const bool left = !(label->Alignment() & Qt::AlignRight);
      const QWidget& surface = control.parent != nullptr ? *view->WidgetOf(*control.parent) : *view;
      return {label->Drawn(),   label->TextArea(),
              label->Font(),    label->Geometry().height(),
              label->ToolTip(), left ? ClearWidth(surface, label->Geometry()) : -1};
    }
    QWidget* widget = view->WidgetOf(control);
    const auto* fitting = dynamic_cast<const FittingWidget*>(widget);
    if (fitting == nullptr) throw std::runtime_error(control.Name() + " draws no fitted text");
    return {fitting->Drawn(), fitting->TextArea(), widget->font(),
            widget->height(), widget->toolTip(),   -1};
  }

  // The text as the control is drawn, checked against its box; a failure names the control.
  void Check(const toolkit::Control& control, const QString& whole) {
    const Shown shown = ShownOf(control);
    const std::string where =
        control.Name() + "(" + std::to_string(control.Index()) + ") " + whole.toStdString();
    const FittedText& drawn = shown.drawn;
    const QRect& area = shown.area;
    const double width = QFontMetricsF(FittedFont(shown.font, drawn)).horizontalAdvance(drawn.text);
    // The two-line labels ("攻撃速度") are as high as one and a half lines and more.
    const bool oneLine = 2 * shown.height < 3 * QFontMetrics(shown.font).lineSpacing();
    if (oneLine) {
      EXPECT_LE(std::ceil(width), area.width())
          << where << " drawn as " << drawn.text.toStdString();
    }
    EXPECT_GE(drawn.stretch, kMinStretch) << where;
    if (shown.clearWidth >= 0 && oneLine) {
      EXPECT_LE(area.left() + std::ceil(width), shown.clearWidth)
          << where << " lies under a button";
    }
    if (drawn.text != whole) {
      EXPECT_TRUE(drawn.shortened) << where;
      const qsizetype mark = drawn.text.indexOf(kShortenedMark);
      const qsizetype exponent = whole.indexOf(QLatin1Char('E'));
      if (exponent < 0) {
        // Any other text: its start, and the mark.
        ASSERT_GE(mark, 0) << where << " drawn as " << drawn.text.toStdString();
        EXPECT_TRUE(whole.startsWith(drawn.text.left(mark))) << where;
      } else {
        // An exponent form: the figure rounded to the digits it keeps, its first digit at the
        // least, with its exponent; the mark goes only where nothing else would fit.
        const QString plain = QString(drawn.text).remove(kShortenedMark);
        const qsizetype e = plain.indexOf(QLatin1Char('E'));
        ASSERT_GT(e, 0) << where << " drawn as " << drawn.text.toStdString() << ": no exponent";
        const QString mantissa = plain.left(e);
        EXPECT_TRUE(
            std::any_of(mantissa.begin(), mantissa.end(), [](QChar c) { return c.isDigit(); }))
            << where << " drawn as " << drawn.text.toStdString();
        const qsizetype point = mantissa.indexOf(QLatin1Char('.'));
        const int decimals = point < 0 ? 0 : static_cast<int>(mantissa.size() - point - 1);
        const int power = plain.mid(e + 1).toInt();
        EXPECT_LE(std::fabs(plain.toDouble() - whole.toDouble()),
                  0.5 * std::pow(10.0, power - decimals) * (1 + 1e-9))
            << where << " drawn as " << drawn.text.toStdString();
        EXPECT_TRUE(mark >= 0 || mantissa.size() <= 2)
            << where << " drawn as " << drawn.text.toStdString();
      }
    }
    if (drawn.Fitted()) {
      EXPECT_TRUE(shown.toolTip.contains(whole)) << where;
    }
  }
};

TEST_P(FitTest, EveryFigureOfEveryColumnIsDrawnWholeNarrowerOrMarked) {
  int checked = 0;
  for (toolkit::Control* control : form->Controls().All()) {
    if (!InColumn(*control)) continue;
    if (auto* box = dynamic_cast<toolkit::TextBox*>(control); box != nullptr && box->outputOnly) {
      for (const char* figure : kFigures) {
        box->SetText(figure);
        Check(*box, QString::fromUtf8(figure));
        EXPECT_EQ(box->Text(), figure) << "the model's text stays whole";
        ++checked;
      }
    } else if (auto* label = dynamic_cast<toolkit::Label*>(control)) {
      // The caption as the label shows it (a default-font label widens its spaces).
      const auto shown = [this, label] { return view->LabelOf(*label)->Text(); };
      Check(*label, shown());
      for (const char* bonus : kBonuses) {
        if (!IsBonus(*label)) break;
        label->SetCaption(bonus);
        Check(*label, shown());
      }
      ++checked;
    }
  }
  // 14 outputs and about 45 labels a column.
  EXPECT_GT(checked, 3 * 50);
}

// A shortened mantissa is the figure rounded to the digits that fit, as a shorter figure would
// print it, the carry included: every shortened form FitText gives, from the widest box down
// to none, is one of the expected ones.
TEST(FitText, AShortenedMantissaIsRounded) {
  struct Case {
    const char* text;
    std::vector<const char*> forms;  // longest first
  };
  const std::vector<Case> cases = {
      {"3.57088924499207E+30",
       {"3.5708892449921…E+30", "3.570889244992…E+30", "3.57088924499…E+30", "3.5708892450…E+30",
        "3.570889245…E+30", "3.57088924…E+30", "3.5708892…E+30", "3.570889…E+30", "3.57089…E+30",
        "3.5709…E+30", "3.571…E+30", "3.57…E+30", "3.6…E+30", "4…E+30", "4…E30", "4E30"}},
      {"-9.99E-05", {"-1.0…E-04", "-1…E-04", "-1…E-4", "-1E-4"}},
      {"9.96E+99", {"1.0…E+100", "1…E+100", "1…E100", "1E100"}},
  };
  const QFont font(QStringLiteral("IPAGothic"), 9);
  for (const Case& k : cases) {
    QStringList expected;
    for (const char* form : k.forms) expected << QString::fromUtf8(form);
    QStringList seen;
    for (int width = 200; width >= 0; --width) {
      const FittedText fitted = FitText(QString::fromUtf8(k.text), font, width);
      if (fitted.shortened && !seen.contains(fitted.text)) seen << fitted.text;
    }
    ASSERT_FALSE(seen.isEmpty()) << k.text;
    for (const QString& form : seen) {
      EXPECT_TRUE(expected.contains(form)) << k.text << " gave " << form.toStdString();
    }
  }
}

// A width measured once is the one a fresh measurement gives, for every font the window
// fits with: the faces, their sizes and the condensed stretches of one face are told apart, and
// widths still come right after a long session has filled the store with figures.
TEST(TextWidth, IsTheRoundedUpAdvanceAtEachFont) {
  auto font = [](const char* face, double points, int stretch) {
    QFont made(QString::fromUtf8(face));
    made.setPointSizeF(points);
    made.setStretch(stretch);
    return made;
  };
  const std::vector<QFont> fonts = {font("IPAGothic", 9.75, 100), font("IPAGothic", 9.75, 85),
                                    font("IPAGothic", 9, 100), font("IPAPGothic", 9, 100),
                                    font("IPAPGothic", 9, 60)};
  const char* const texts[] = {"150.25", "必中HIT", "HP        /t", "3.57088924499207E+30"};
  auto expectFresh = [&fonts, &texts](const char* when) {
    for (const QFont& at : fonts) {
      for (const char* text : texts) {
        const QString shown = QString::fromUtf8(text);
        EXPECT_EQ(TextWidth(shown, at),
                  static_cast<int>(std::ceil(QFontMetricsF(at).horizontalAdvance(shown))))
            << when << ": " << text << " at " << at.toString().toStdString();
      }
    }
  };
  expectFresh("first");
  expectFresh("again");
  for (int figure = 0; figure < 10000; ++figure) TextWidth(QString::number(figure), fonts[0]);
  expectFresh("after ten thousand figures");
}

INSTANTIATE_TEST_SUITE_P(Editions, FitTest,
                         ::testing::Values(sheet::Edition::Full, sheet::Edition::Compact),
                         sheet::EditionTestName);

// A label drawn narrower holds its whole caption in the tooltip where the pointer rests on it;
// where a widget covers the label (the field right of "MATK"), the label says nothing, nor does
// a label drawn whole ("HP        /t").
TEST_F(WindowTest, ALabelTellsItsWholeCaptionWhereThePointerRestsOnIt) {
  const LabelLook& matk = LabelOf("Label7", 0);
  ASSERT_TRUE(matk.Drawn().Fitted()) << "MATK is drawn narrower in its box";
  const QPoint rightEnd = matk.Geometry().topRight() + QPoint(0, matk.Geometry().height() / 2);
  ASSERT_NE(view->childAt(rightEnd), nullptr) << "a field covers the right end of MATK";
  struct Case {
    QPoint at;  // in the window
    bool told;
  };
  const std::vector<Case> cases = {
      {matk.Geometry().topLeft() + QPoint(2, 2), true},
      {rightEnd, false},
      {LabelOf("Label18", 0).Geometry().topLeft() + QPoint(2, 2), false}};
  for (const Case& c : cases) {
    QToolTip::hideText();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    QWidget* under = view->childAt(c.at);
    QWidget* target = under != nullptr ? under : view.get();
    QHelpEvent rest(QEvent::ToolTip, target->mapFrom(view.get(), c.at), view->mapToGlobal(c.at));
    QApplication::sendEvent(target, &rest);
    EXPECT_EQ(QToolTip::isVisible() && QToolTip::text().contains(QStringLiteral("MATK")), c.told)
        << c.at.x() << "," << c.at.y();
  }
}

TEST_F(WindowTest, AFieldLeftAfterEditingLooksAsBeforeIt) {
  // "0.993" is wider than the cast time field: while edited it scrolls to its caret, and
  // after that it shows from its start again, as it did before.
  auto* field = Widget<QLineEdit>("Text18", 0);
  const QImage before = field->grab().toImage();
  Click("Text18", 0);
  Key("Text18", 0, Qt::Key_End);
  Click("Text1", 1);
  EXPECT_EQ(field->grab().toImage(), before);
}

}  // namespace VARNETH_UNITY_ID

}  // namespace varneth::view::testing
