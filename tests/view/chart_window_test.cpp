// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart window in the real view, offscreen: the chart's lines hold the numbers of the
// curve, drawn as steps, with each column's present value marked; a click in the planner's
// window redraws it; its CSV holds what the driver's curve prints; the table of the next
// points stands in the order RankGains gives; the keyboard reaches everything, assistive tools
// find names, and the window's size and place are remembered.

#include "view/features/chart_window.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QScatterSeries>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "convert/convert.h"
#include "sheet/chart_series.h"
#include "sheet/curve.h"
#include "sheet/gains.h"
#include "sheet/probe.h"
#include "tests/view/window_fixture.h"
#include "toolkit/q_string.h"
#include "toolkit/shown_text.h"
#include "tools/varneth-script/driver.h"
#include "view/features/chart_module.h"
#include "view/features/chart_panel.h"
#include "view/features/column_menu.h"
#include "view/features/comparison_tints.h"
#include "view/features/gains_table.h"

namespace varneth::view::testing {
namespace VARNETH_UNITY_ID {

int InputPlace(std::string_view label) {
  for (std::size_t k = 0; k < std::size(sheet::kChartInputs); ++k) {
    if (sheet::kChartInputs[k].label == label) return static_cast<int>(k);
  }
  throw std::out_of_range(std::string(label));
}

int FigurePlace(std::string_view label) {
  const std::vector<sheet::ChartFigure>& figures = sheet::ChartFigures();
  for (std::size_t k = 0; k < figures.size(); ++k) {
    if (figures[k].label == label) return static_cast<int>(k);
  }
  throw std::out_of_range(std::string(label));
}

// The value a line shows at each whole x: a step's doubled point at x holds the value before
// it, so the last point at x is the value from x on.
std::map<std::int64_t, double> ValuesDrawn(const std::vector<QLineSeries*>& series) {
  std::map<std::int64_t, double> drawn;
  for (const QLineSeries* line : series) {
    for (const QPointF& point : line->points()) {
      drawn[static_cast<std::int64_t>(point.x())] = point.y();
    }
  }
  return drawn;
}

class ChartWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(settingsFolder.isValid());
    // Three builds: Knights of STR 50 and 30 with their swords, an Assassin of AGI 40.
    for (const auto& [c, job, weapon, str, agi] :
         {std::tuple{0, 7, 4, "50", "30"}, std::tuple{1, 7, 3, "30", "60"},
          std::tuple{2, 8, 2, "20", "40"}}) {
      form->Combo1[c]->SetListIndex(job);
      form->Combo2[c]->SetListIndex(9);
      form->Combo4[c]->SetListIndex(weapon);
      form->Text11[c]->SetText("120");
      form->Text1[7 * c + 1]->SetText(str);
      form->Text1[7 * c + 2]->SetText(agi);
    }
    menu = new ColumnMenu(*view, *form, *new ComparisonTints(*view, *form, settings), settings);
    AddChartCommands(*view, *form, settings, *menu);
  }

  // The chart window keeps its place in the settings as it goes, before they go.
  void TearDown() override { view.reset(); }

  ChartWindow& Opened(ChartWindow::Tab tab, int column = 0) {
    menu->MenuFor(column);  // the commands are the window's shortcuts too
    auto* window = ChartWindowOf(*view);
    if (window == nullptr) {
      WidgetOf("Text1", 7 * column + 1)->setFocus();
      QTest::keyClick(WidgetOf("Text1", 7 * column + 1),
                      tab == ChartWindow::Tab::Chart ? Qt::Key_G : Qt::Key_N,
                      Qt::ControlModifier | Qt::ShiftModifier);
      window = ChartWindowOf(*view);
    }
    if (window == nullptr) throw std::runtime_error("no chart window");
    window->Open(tab, column);
    return *window;
  }

  // The curve's texts of the figure over the input, for one column.
  std::vector<std::string> Curve(int column, std::string_view input, std::string_view figure,
                                 std::int64_t from, std::int64_t to) const {
    const sheet::ChartInput& in = sheet::kChartInputs[static_cast<std::size_t>(InputPlace(input))];
    const sheet::ChartFigure& out =
        sheet::ChartFigures()[static_cast<std::size_t>(FigurePlace(figure))];
    sheet::Probe probe(*form);
    std::vector<std::string> shown;
    const auto refused = sheet::TraceCurve(
        probe,
        {std::string(in.name), in.perColumn * column + in.slot, std::string(out.name),
         out.perColumn * column + out.slot, from, to},
        [&](const sheet::CurvePoint& point) { shown.push_back(toolkit::ShownText(point.output)); });
    if (refused) throw std::runtime_error(*refused);
    return shown;
  }

  QTemporaryDir settingsFolder;
  QSettings settings{settingsFolder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
  ColumnMenu* menu = nullptr;
};

TEST_F(ChartWindowTest, TheLinesHoldTheCurvesNumbersAsStepsWithEachColumnMarked) {
  struct Case {
    const char* input;
    const char* figure;
    int from;
    int to;
  };
  ChartPanel& chart = Opened(ChartWindow::Tab::Chart).Chart();
  for (const Case& c :
       {Case{"STR", "ダメージ", 1, 99}, Case{"AGI", "攻撃速度", 1, 99}, Case{"VIT", "HP", 1, 60},
        Case{"武器", "ATK", 0, 200}, Case{"DEX", "余り", -5, 40}}) {
    chart.Choose(InputPlace(c.input), FigurePlace(c.figure));
    chart.SetRange(c.from, c.to);
    for (int column = 0; column < data::kColumns; ++column) {
      const std::vector<std::string> curve = Curve(column, c.input, c.figure, c.from, c.to);
      const std::vector<sheet::ChartPoint>& line = chart.Lines()[static_cast<std::size_t>(column)];
      const std::map<std::int64_t, double> drawn = ValuesDrawn(chart.SeriesOf(column));
      ASSERT_EQ(line.size(), curve.size()) << c.input;
      ASSERT_EQ(drawn.size(), curve.size()) << c.input;
      for (std::size_t k = 0; k < curve.size(); ++k) {
        const std::int64_t v = c.from + static_cast<std::int64_t>(k);
        EXPECT_EQ(line[k].shown, curve[k]) << c.input << " " << v;
        EXPECT_EQ(drawn.at(v), convert::StrictNumber(curve[k])) << c.input << " " << v;
      }
      // A step goes straight up or down: every segment is level or upright.
      for (const QLineSeries* series : chart.SeriesOf(column)) {
        const QList<QPointF> points = series->points();
        for (qsizetype k = 1; k < points.size(); ++k) {
          EXPECT_TRUE(points[k].x() == points[k - 1].x() || points[k].y() == points[k - 1].y())
              << c.input << " at " << points[k].x();
        }
      }
      const sheet::ChartNow now = sheet::NowOf(
          *form, column, sheet::kChartInputs[static_cast<std::size_t>(InputPlace(c.input))],
          sheet::ChartFigures()[static_cast<std::size_t>(FigurePlace(c.figure))]);
      ASSERT_EQ(chart.MarkOf(column).count(), 1) << c.input;
      EXPECT_EQ(chart.MarkOf(column).at(0), QPointF(*now.input, *now.figure)) << c.input;
    }
  }
}

TEST_F(ChartWindowTest, AClickInThePlannersWindowRedrawsTheChartBeforeTheNextFrame) {
  ChartPanel& chart = Opened(ChartWindow::Tab::Chart).Chart();
  chart.Choose(InputPlace("STR"), FigurePlace("ダメージ"));
  const std::vector<sheet::ChartPoint> before = chart.Lines()[0];
  const std::vector<sheet::ChartPoint> otherBefore = chart.Lines()[1];
  ASSERT_EQ(chart.MarkOf(0).at(0).x(), 50);
  Click("Command1", 2);  // column 1's STR "+"
  QCoreApplication::processEvents();
  EXPECT_EQ(chart.MarkOf(0).at(0).x(), 51);
  EXPECT_EQ(chart.MarkOf(0).at(0).y(), *convert::StrictNumber(form->Text9[0]->Text()));
  // "ブレス10" ticked: the whole line of the column moves, the others stay.
  Click("Check4", 0);
  QCoreApplication::processEvents();
  const std::vector<std::string> blessed = Curve(0, "STR", "ダメージ", 1, 99);
  ASSERT_EQ(chart.Lines()[0].size(), blessed.size());
  for (std::size_t k = 0; k < blessed.size(); ++k) EXPECT_EQ(chart.Lines()[0][k].shown, blessed[k]);
  EXPECT_NE(chart.Lines()[0][40].shown, before[40].shown);
  for (std::size_t k = 0; k < otherBefore.size(); ++k) {
    EXPECT_EQ(chart.Lines()[1][k].shown, otherBefore[k].shown);
  }
}

TEST_F(ChartWindowTest, ARangeThatCannotBeDrawnSaysWhatARangeMustBe) {
  ChartPanel& chart = Opened(ChartWindow::Tab::Chart).Chart();
  for (const auto& [from, to] : {std::pair{10, 5}, std::pair{0, 10000}}) {
    chart.SetRange(from, to);
    for (int c = 0; c < data::kColumns; ++c) {
      EXPECT_TRUE(chart.Lines()[static_cast<std::size_t>(c)].empty()) << from << " " << to;
      EXPECT_TRUE(ValuesDrawn(chart.SeriesOf(c)).empty()) << from << " " << to;
    }
    bool told = false;
    for (const QLabel* label : chart.findChildren<QLabel*>()) {
      told = told || label->text().startsWith(QStringLiteral("この範囲は描けません"));
    }
    EXPECT_TRUE(told) << from << " " << to;
  }
  chart.SetRange(1, 10);
  EXPECT_EQ(chart.Lines()[0].size(), 10u);
}

TEST_F(ChartWindowTest, TheCsvHoldsWhatTheDriversCurvePrints) {
  ChartPanel& chart = Opened(ChartWindow::Tab::Chart).Chart();
  chart.Choose(InputPlace("AGI"), FigurePlace("攻撃速度"));
  chart.SetRange(1, 99);
  const QString path = settingsFolder.filePath(QStringLiteral("chart.csv"));
  ASSERT_FALSE(chart.SaveCsv(path.toStdString()));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList rows = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
  ASSERT_EQ(rows.size(), 1 + 99 + 1);  // the header, the values, the empty end
  EXPECT_EQ(rows.front(), QStringLiteral("AGI,列1 攻撃速度,列2 攻撃速度,列3 攻撃速度"));
  // The driver's lines, "Curve Text1(2)=1 Text15(0)=150.2", column by column.
  std::vector<QStringList> cells(99);
  for (int c = 0; c < data::kColumns; ++c) {
    std::ostringstream out;
    script::Driver driver(*form, out);
    const std::string line =
        "curve Text1 " + std::to_string(7 * c + 2) + " Text15 " + std::to_string(c) + " 1 99";
    ASSERT_FALSE(driver.Run(line));
    std::istringstream printed(out.str());
    std::string curveLine;
    for (int v = 1; std::getline(printed, curveLine); ++v) {
      const std::string head = "Curve Text1(" + std::to_string(7 * c + 2) +
                               ")=" + std::to_string(v) + " Text15(" + std::to_string(c) + ")=";
      ASSERT_EQ(curveLine.rfind(head, 0), 0u) << curveLine;
      QStringList& row = cells[static_cast<std::size_t>(v - 1)];
      if (row.isEmpty()) row << QString::number(v);
      row << toolkit::Q(curveLine.substr(head.size()));
    }
  }
  for (int v = 1; v <= 99; ++v) {
    EXPECT_EQ(rows[v], cells[static_cast<std::size_t>(v - 1)].join(QLatin1Char(','))) << v;
  }
}

TEST_F(ChartWindowTest, TheTableOfTheNextPointsStandsInTheOrderRankGainsGives) {
  GainsTable& table = Opened(ChartWindow::Tab::Gains, 1).Gains();
  EXPECT_EQ(table.Column(), 1);
  for (const int column : {0, 1, 2}) {
    for (const std::string_view figure : {"ダメージ", "HP", "詠唱", "攻撃速度"}) {
      const auto place = static_cast<std::size_t>(
          std::find(sheet::kGainFigures.begin(), sheet::kGainFigures.end(), figure) -
          sheet::kGainFigures.begin());
      table.Choose(column, static_cast<int>(place));
      sheet::Probe probe(*form);
      const std::vector<sheet::Gain> gains = sheet::GainsOf(probe, column);
      const std::vector<std::size_t> order = sheet::RankGains(gains, place);
      ASSERT_EQ(table.Table().rowCount(), static_cast<int>(order.size()));
      for (int row = 0; row < table.Table().rowCount(); ++row) {
        const sheet::Gain& gain = gains[order[static_cast<std::size_t>(row)]];
        const QString at = QStringLiteral("%1 +%2")
                               .arg(toolkit::Q(sheet::GainFieldName(gain.field)))
                               .arg(gain.step);
        EXPECT_EQ(table.Table().verticalHeaderItem(row)->text(), at) << figure << " row " << row;
        EXPECT_EQ(table.Table().horizontalHeaderItem(1)->text(), toolkit::Q(figure));
        EXPECT_EQ(table.Table().item(row, 0)->text(),
                  toolkit::Q(convert::NumberToText(gain.points)));
        // The ranked figure first: its change, its change per point to three decimals, and
        // that whole in the tooltip.
        const sheet::GainFigure& ranked = gain.figures[place];
        std::optional<double> perPoint = ranked.perPoint;
        if (perPoint) perPoint = convert::PatternValue(*perPoint, convert::Pattern::Fix0_3);
        const QTableWidgetItem& cell = *table.Table().item(row, 1);
        EXPECT_EQ(cell.text(),
                  QStringLiteral("%1 (%2)").arg(toolkit::Q(sheet::SignedText(ranked.change)),
                                                toolkit::Q(sheet::SignedText(perPoint))));
        EXPECT_TRUE(cell.toolTip().endsWith(toolkit::Q(sheet::SignedText(ranked.perPoint))));
      }
    }
  }
  // A click on a figure's heading ranks by it: HP, the third of the others after 攻撃速度.
  QHeaderView* headings = table.Table().horizontalHeader();
  const int hp = 1 + 3;
  ASSERT_EQ(table.Table().horizontalHeaderItem(hp)->text(), QStringLiteral("HP"));
  QTest::mouseClick(headings->viewport(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(headings->sectionViewportPosition(hp) + headings->sectionSize(hp) / 2,
                           headings->height() / 2));
  EXPECT_EQ(table.RankBy(), 2);
  {
    sheet::Probe probe(*form);
    EXPECT_EQ(table.Order(), sheet::RankGains(sheet::GainsOf(probe, table.Column()), 2));
  }
  // The table follows the window as the chart does: one more STR costs one more point.
  table.Choose(0, static_cast<int>(sheet::kGainFigures.size()) - 1);
  auto pointsOfStrPlusOne = [&table] {
    for (int row = 0; row < table.Table().rowCount(); ++row) {
      if (table.Table().verticalHeaderItem(row)->text() == QStringLiteral("STR +1")) {
        return table.Table().item(row, 0)->text();
      }
    }
    return QString();
  };
  EXPECT_EQ(pointsOfStrPlusOne(), QStringLiteral("6"));
  Click("Command1", 2);  // column 1's STR "+", to 51
  QCoreApplication::processEvents();
  EXPECT_EQ(pointsOfStrPlusOne(), QStringLiteral("7"));
  sheet::Probe probe(*form);
  EXPECT_EQ(table.Order(),
            sheet::RankGains(sheet::GainsOf(probe, 0), sheet::kGainFigures.size() - 1));
}

TEST_F(ChartWindowTest, TheKeyboardReachesEveryChoiceAndAssistiveToolsFindNames) {
  // From the column menu: both commands stand there, each with its shortcut.
  const QMenu& opened = menu->MenuFor(2);
  QStringList commands;
  for (const QAction* action : opened.actions()) {
    if (!action->shortcut().isEmpty()) commands << action->shortcut().toString();
  }
  EXPECT_TRUE(commands.contains(QStringLiteral("Ctrl+Shift+G")));
  EXPECT_TRUE(commands.contains(QStringLiteral("Ctrl+Shift+N")));
  // Each from a focused field of the planner's window, which is active.
  auto press = [this](int field, Qt::Key key) {
    view->activateWindow();
    // The chart window is the view's child: the view counts as active while it is.
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == view.get(); }));
    WidgetOf("Text1", field)->setFocus();
    QTest::keyClick(WidgetOf("Text1", field), key, Qt::ControlModifier | Qt::ShiftModifier);
  };
  // Ctrl+Shift+N on a field of column 3 opens the table of column 3.
  press(15, Qt::Key_N);
  ChartWindow* window = ChartWindowOf(*view);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->Gains().Column(), 2);
  // Ctrl+Shift+G: the chart, its first choice focused, Tab through the rest in order.
  press(1, Qt::Key_G);
  ASSERT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
  QStringList stops;
  for (int k = 0; k < 6; ++k) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    stops << focused->accessibleName() + QLatin1Char(':') +
                 QString::fromLatin1(focused->metaObject()->className());
    QTest::keyClick(focused, Qt::Key_Tab);
  }
  EXPECT_EQ(
      stops,
      (QStringList{QStringLiteral("縦軸の値:QComboBox"), QStringLiteral("横軸の入力:QComboBox"),
                   QStringLiteral("範囲の始め:QSpinBox"), QStringLiteral("範囲の終わり:QSpinBox"),
                   QStringLiteral(":QPushButton"), QStringLiteral(":QPushButton")}));
  // A choice made with the keys alone redraws: the input down to STR, its own range.
  ChartPanel& chart = window->Chart();
  const int figure = chart.Figure();
  QWidget* inputBox = nullptr;
  for (QComboBox* box : chart.findChildren<QComboBox*>()) {
    if (box->accessibleName() == QStringLiteral("横軸の入力")) inputBox = box;
  }
  ASSERT_NE(inputBox, nullptr);
  inputBox->setFocus();
  QTest::keyClick(inputBox, Qt::Key_Down);
  EXPECT_EQ(chart.Input(), 1);
  EXPECT_EQ(chart.Figure(), figure);
  EXPECT_EQ(chart.Lines()[0].size(), 99u);
  EXPECT_EQ(chart.Lines()[0].back().shown,
            Curve(0, "STR", sheet::ChartFigures()[figure].label, 99, 99)[0]);
}

TEST_F(ChartWindowTest, TheWindowsSizePlaceAndChoicesAreRemembered) {
  {
    ChartWindow& window = Opened(ChartWindow::Tab::Chart);
    window.Chart().Choose(InputPlace("LUK"), FigurePlace("Cri"));
    window.resize(640, 480);
    window.move(40, 30);
    window.close();
    delete &window;
  }
  ChartWindow& again = Opened(ChartWindow::Tab::Chart);
  EXPECT_EQ(again.size(), QSize(640, 480));
  EXPECT_EQ(again.pos(), QPoint(40, 30));
  EXPECT_EQ(again.Chart().Input(), InputPlace("LUK"));
  EXPECT_EQ(again.Chart().Figure(), FigurePlace("Cri"));
}

// The programs load the chart window as a module; one that is missing, is no library or lacks
// the entry opens nothing and says why, naming it.
TEST(ChartModuleTest, AModuleThatCannotBeLoadedGivesNoOpenerAndTheReason) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString notALibrary = folder.filePath(QStringLiteral("varneth-chart.so"));
  QFile text(notALibrary);
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("not a library\n");
  text.close();
  struct Case {
    QString path;
    QString reasonHas;
  };
  const Case cases[] = {
      {folder.filePath(QStringLiteral("missing/varneth-chart.so")), QStringLiteral("missing")},
      {notALibrary, notALibrary},
      {QStringLiteral("libQt6Core.so.6"), QStringLiteral("VarnethOpenChart")},
  };
  for (const Case& c : cases) {
    QString error;
    EXPECT_EQ(LoadChartOpener(c.path, error), nullptr) << c.path.toStdString();
    EXPECT_TRUE(error.contains(c.reasonHas)) << c.path.toStdString() << ": " << error.toStdString();
  }
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::view::testing
