// No figure is ever shown cut: every output field and every label of every column, given the
// widest texts the planner produces, draws its text whole inside its box and clear of the
// controls drawn over it, or draws it narrower, or shortened with the mark and the exponent
// kept; the tooltip then holds the whole text, and the control's text stays whole.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "tests/view/window_fixture.h"
#include "toolkit/qt/fitted_text.h"

namespace varneth::view::testing {

namespace {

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
int ClearWidth(const QWidget& label) {
  int clear = label.width();
  for (const QObject* child : label.parentWidget()->children()) {
    const auto* other = qobject_cast<const QWidget*>(child);
    if (other == nullptr || qobject_cast<const QLabel*>(other) != nullptr ||
        other->testAttribute(Qt::WA_TransparentForMouseEvents)) {
      continue;
    }
    const QRect cover = other->geometry();
    const QRect own = label.geometry();
    const QRect beside = cover.intersected(own);
    if (2 * beside.height() >= own.height() && cover.left() > own.left() &&
        cover.right() >= own.right()) {
      clear = std::min(clear, cover.left() - own.left());
    }
  }
  return clear;
}

class FitTest : public WindowTest, public ::testing::WithParamInterface<sheet::Edition> {
 public:
  FitTest() : WindowTest(GetParam()) {}

  // The text as the widget draws it, checked against its box; a failure names the control.
  void Check(const toolkit::Control& control, const QString& whole) {
    QWidget* widget = view->WidgetOf(control);
    const auto* fitting = dynamic_cast<const FittingWidget*>(widget);
    ASSERT_NE(fitting, nullptr) << control.Name();
    const std::string where =
        control.Name() + "(" + std::to_string(control.Index()) + ") " + whole.toStdString();
    const FittedText drawn = fitting->Drawn();
    const QRect area = fitting->TextArea();
    const double width =
        QFontMetricsF(FittedFont(widget->font(), drawn)).horizontalAdvance(drawn.text);
    // The two-line labels ("攻撃速度") are as high as one and a half lines and more.
    const bool oneLine = 2 * widget->height() < 3 * QFontMetrics(widget->font()).lineSpacing();
    if (oneLine) {
      EXPECT_LE(std::ceil(width), area.width())
          << where << " drawn as " << drawn.text.toStdString();
    }
    EXPECT_GE(drawn.stretch, kMinStretch) << where;
    if (qobject_cast<QLabel*>(widget) != nullptr && oneLine &&
        !(qobject_cast<QLabel*>(widget)->alignment() & Qt::AlignRight)) {
      EXPECT_LE(area.left() + std::ceil(width), ClearWidth(*widget))
          << where << " lies under a button";
    }
    if (drawn.text != whole) {
      EXPECT_TRUE(drawn.shortened) << where;
      const qsizetype mark = drawn.text.indexOf(kShortenedMark);
      ASSERT_GE(mark, 0) << where << " drawn as " << drawn.text.toStdString();
      EXPECT_TRUE(whole.startsWith(drawn.text.left(mark))) << where;
      // The exponent stays, at the least without its plus sign.
      const QString tail = drawn.text.mid(mark + 1);
      EXPECT_TRUE(whole.endsWith(tail) || QString(whole).remove(QLatin1Char('+')).endsWith(tail))
          << where << ": the exponent is lost";
    }
    if (drawn.Fitted()) {
      EXPECT_TRUE(widget->toolTip().contains(whole)) << where;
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
      const auto shown = [this, label] {
        return Widget<QLabel>(label->Name(), label->Index())->text();
      };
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

INSTANTIATE_TEST_SUITE_P(Editions, FitTest,
                         ::testing::Values(sheet::Edition::Full, sheet::Edition::Compact));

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

}  // namespace

}  // namespace varneth::view::testing
