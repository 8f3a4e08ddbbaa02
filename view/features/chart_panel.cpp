// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/features/chart_panel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QSpinBox>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include "convert/convert.h"
#include "sheet/curve.h"
#include "sheet/export_file.h"
#include "sheet/form1.h"
#include "toolkit/q_string.h"
#include "view/controls/warning_box.h"

namespace varneth::view {

namespace {

using sheet::ChartFigures;
using sheet::kChartInputs;
using toolkit::Q;

// Draws one chosen figure against one chosen input for each column, with boxes to pick both and
// the range. A change to a box ends in Redraw, which traces the values through the shared probe
// into lines_ and then updates the line series, the marks, the text line and the axes from them.
// Choose and SetRange write the boxes with their signals blocked, so that one call gives one
// redraw. The exports take what the last redraw left: the PNG is a grab of the view, and the CSV
// is written from lines_. Axes and marks are made once in the constructor, while line series are
// added as gaps in the values call for them.
QString Tr(const char* text) {
  return QCoreApplication::translate("varneth::view::ChartPanel", text);
}

// Told apart without colour too: each column has its own line style and mark shape. The
// colours are of the Okabe-Ito set, which readers with a colour vision deficiency tell apart.
struct ColumnLook {
  QColor colour;
  Qt::PenStyle line;
  QScatterSeries::MarkerShape mark;
};
const std::array<ColumnLook, data::kColumns> kLooks{{
    {QColor(0, 114, 178), Qt::SolidLine, QScatterSeries::MarkerShapeCircle},
    {QColor(213, 94, 0), Qt::DashLine, QScatterSeries::MarkerShapeRectangle},
    {QColor(0, 158, 115), Qt::DotLine, QScatterSeries::MarkerShapeTriangle},
}};
constexpr qreal kLineWidth = 2;
constexpr qreal kMarkSize = 11;
// The figure's span gets this share of room above and below, so no line runs on the frame.
constexpr double kMargin = 0.05;
// The spin boxes' reach; a chart holds at most the curve's points within it.
constexpr int kReach = 1000000000;

QString ColumnName(int c) { return Tr("列 %1").arg(c + 1); }

QPen PenOf(int c) {
  QPen pen(kLooks[static_cast<std::size_t>(c)].colour, kLineWidth);
  pen.setStyle(kLooks[static_cast<std::size_t>(c)].line);
  // A cosmetic pen keeps its width in pixels whatever transform the scene is drawn under.
  pen.setCosmetic(true);
  return pen;
}

// The runs of points that are numbers, each as steps: a value holds until the next value,
// where the line goes straight up or down to it.
std::vector<QList<QPointF>> StepRuns(const std::vector<sheet::ChartPoint>& points) {
  // The values 5, 5, 7 at inputs 10, 11, 12 become (10,5), (11,5), (12,5), (12,7): the extra point
  // at (12,5) makes the level stretch and the upright step.
  std::vector<QList<QPointF>> runs;
  bool inRun = false;
  for (const sheet::ChartPoint& point : points) {
    if (!point.number) {
      // A gap just closes the run. The next list is made when a number comes, so gaps in a row or
      // at the end leave no empty list, and back() below has a point to read.
      inRun = false;
      continue;
    }
    const auto x = static_cast<qreal>(point.value);
    if (!inRun) {
      runs.emplace_back();
      inRun = true;
    } else if (runs.back().back().y() != *point.number) {
      runs.back().append(QPointF(x, runs.back().back().y()));
    }
    runs.back().append(QPointF(x, *point.number));
  }
  return runs;
}

// 1, 2 or 5 times a power of ten, so that a span holds about ten ticks.
double RoundStep(double span) {
  // At least 1, as the input takes whole numbers and its axis labels are printed with %d.
  const double rough = std::max(span / 10, 1.0);
  const double power = std::pow(10, std::floor(std::log10(rough)));
  // A span of 250 gives a rough step of 25 and a power of 10; 10 and 20 are too small, so the step
  // is 50. A span of 99 gives 9.9, above 5, and falls through to 10.
  for (const double step : {1.0, 2.0, 5.0}) {
    if (rough <= step * power) return step * power;
  }
  return 10 * power;
}

QString Number(const std::optional<double>& value) {
  return value ? Q(convert::NumberToText(*value)) : QStringLiteral("-");
}

}  // namespace

// The form and the probe are held by reference and must outlive any redraw. The signals are
// connected after the boxes are filled, since a combo box reports a new index when its first item
// arrives, and Redraw needs every widget below to exist.
ChartPanel::ChartPanel(const sheet::Form1& form, sheet::Probe& probe, QWidget* parent)
    : QWidget(parent), form_(form), probe_(probe) {
  inputBox_ = new QComboBox(this);
  // The items follow the order of the tables, so a box's index is used directly as the index into
  // kChartInputs or ChartFigures().
  for (const sheet::ChartInput& input : kChartInputs) inputBox_->addItem(Q(input.label));
  figureBox_ = new QComboBox(this);
  for (const sheet::ChartFigure& figure : ChartFigures()) figureBox_->addItem(Q(figure.label));
  fromBox_ = new QSpinBox(this);
  toBox_ = new QSpinBox(this);
  // A spin box starts with the range 0 to 99 and clamps what it is given, so the reach is set
  // before any value.
  for (QSpinBox* box : {fromBox_, toBox_}) box->setRange(-kReach, kReach);
  inputBox_->setAccessibleName(Tr("横軸の入力"));
  figureBox_->setAccessibleName(Tr("縦軸の値"));
  fromBox_->setAccessibleName(Tr("範囲の始め"));
  toBox_->setAccessibleName(Tr("範囲の終わり"));

  auto* chart = new QChart;
  chart->legend()->setAlignment(Qt::AlignBottom);
  // The legend draws each column's line in its own style, not a square of its colour.
  chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
  xAxis_ = new QValueAxis(chart);
  yAxis_ = new QValueAxis(chart);
  xAxis_->setLabelFormat(QStringLiteral("%d"));
  chart->addAxis(xAxis_, Qt::AlignBottom);
  chart->addAxis(yAxis_, Qt::AlignLeft);
  for (int c = 0; c < data::kColumns; ++c) {
    auto* mark = new QScatterSeries(chart);
    mark->setName(Tr("%1 の現在の値").arg(ColumnName(c)));
    mark->setMarkerShape(kLooks[static_cast<std::size_t>(c)].mark);
    mark->setMarkerSize(kMarkSize);
    mark->setColor(kLooks[static_cast<std::size_t>(c)].colour);
    mark->setBorderColor(Qt::black);
    // The series joins the chart before it is attached to the axes: attachAxis works just for a
    // series and an axis that the chart already holds.
    chart->addSeries(mark);
    mark->attachAxis(xAxis_);
    mark->attachAxis(yAxis_);
    // The legend names the columns by their lines, so the mark's own entry is hidden. The entry
    // exists from addSeries on.
    chart->legend()->markers(mark).front()->setVisible(false);
    marks_[static_cast<std::size_t>(c)] = mark;
  }
  // The view takes ownership of the chart, and with it of the axes and series.
  view_ = new QChartView(chart, this);
  view_->setRenderHint(QPainter::Antialiasing);
  view_->setAccessibleName(Tr("グラフ"));
  view_->setFocusPolicy(Qt::NoFocus);
  standing_ = new QLabel(this);
  standing_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  standing_->setAccessibleName(Tr("各列の現在の値"));

  auto* png = new QPushButton(Tr("PNG で保存..."), this);
  auto* csv = new QPushButton(Tr("CSV で保存..."), this);
  auto* choices = new QFormLayout;
  choices->addRow(Tr("縦軸(&Y)"), figureBox_);
  choices->addRow(Tr("横軸(&X)"), inputBox_);
  auto* range = new QHBoxLayout;
  range->addWidget(fromBox_);
  range->addWidget(new QLabel(QStringLiteral("〜"), this));
  range->addWidget(toBox_);
  range->addStretch();
  range->addWidget(png);
  range->addWidget(csv);
  auto* rangeLabel = new QLabel(Tr("範囲(&R)"), this);
  // A form row whose field is a layout gets no buddy by itself, so the label is made by hand for
  // its Alt key to reach the first range box.
  rangeLabel->setBuddy(fromBox_);
  choices->addRow(rangeLabel, range);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choices);
  layout->addWidget(view_, 1);
  layout->addWidget(standing_);
  // Focus given to the panel as a whole goes to the figure box, where the tab order starts.
  setFocusProxy(figureBox_);
  setTabOrder(figureBox_, inputBox_);
  setTabOrder(inputBox_, fromBox_);
  setTabOrder(fromBox_, toBox_);
  setTabOrder(toBox_, png);
  setTabOrder(png, csv);

  // A new input brings its own range with it, as a range of one input may mean nothing for
  // another. A new figure keeps the range and just redraws.
  QObject::connect(inputBox_, &QComboBox::currentIndexChanged, this,
                   [this](int input) { Choose(input, Figure()); });
  QObject::connect(figureBox_, &QComboBox::currentIndexChanged, this, [this] { Redraw(); });
  for (QSpinBox* box : {fromBox_, toBox_}) {
    QObject::connect(box, &QSpinBox::valueChanged, this, [this] { Redraw(); });
  }
  QObject::connect(png, &QPushButton::clicked, this, [this] {
    Ask(Tr("PNG で保存"), "chart.png", Tr("PNG 画像 (*.png)"), &ChartPanel::SavePng);
  });
  QObject::connect(csv, &QPushButton::clicked, this, [this] {
    Ask(Tr("CSV で保存"), "chart.csv", Tr("CSV (*.csv)"), &ChartPanel::SaveCsv);
  });
  // The first drawing, once all is in place. The starting figure is looked up by name, so it does
  // not depend on its position in the list.
  Choose(0, static_cast<int>(std::find_if(ChartFigures().begin(), ChartFigures().end(),
                                          [](const auto& f) { return f.name == "Text9"; }) -
                             ChartFigures().begin()));
}

void ChartPanel::Choose(int input, int figure) {
  {
    // Unblocked, the figure box would redraw with the old input, and the input box would call
    // Choose again from inside this call.
    const QSignalBlocker blockedFigure(figureBox_);
    const QSignalBlocker blockedInput(inputBox_);
    figureBox_->setCurrentIndex(figure);
    inputBox_->setCurrentIndex(input);
  }
  const sheet::ChartInput& chosen = kChartInputs[static_cast<std::size_t>(input)];
  SetRange(static_cast<int>(chosen.from), static_cast<int>(chosen.to));
}

void ChartPanel::SetRange(int from, int to) {
  {
    // Both ends change before the one redraw, so the chart is never traced from the new start to
    // the old end.
    const QSignalBlocker blockedFrom(fromBox_);
    const QSignalBlocker blockedTo(toBox_);
    fromBox_->setValue(from);
    toBox_->setValue(to);
  }
  Redraw();
}

int ChartPanel::Input() const { return inputBox_->currentIndex(); }
int ChartPanel::Figure() const { return figureBox_->currentIndex(); }

// May hold more series than the line now has runs; DrawLine leaves the spare ones empty.
const std::vector<QLineSeries*>& ChartPanel::SeriesOf(int column) const {
  return series_[static_cast<std::size_t>(column)];
}
const QScatterSeries& ChartPanel::MarkOf(int column) const {
  return *marks_[static_cast<std::size_t>(column)];
}
QChart& ChartPanel::Chart() const { return *view_->chart(); }

// Traces all columns before drawing any of them, since the text line depends on whether one was
// refused and the vertical axis spans all three.
void ChartPanel::Redraw() {
  const sheet::ChartInput& input = kChartInputs[static_cast<std::size_t>(Input())];
  const sheet::ChartFigure& figure = ChartFigures()[static_cast<std::size_t>(Figure())];
  std::optional<std::string> refused;
  for (int c = 0; c < data::kColumns; ++c) {
    std::optional<std::string> reason =
        sheet::TraceChart(probe_, c, input, figure, fromBox_->value(), toBox_->value(),
                          lines_[static_cast<std::size_t>(c)]);
    // The first refusal is kept. Below, just its presence counts, not its text.
    if (reason && !refused) refused = std::move(reason);
  }
  // Starting from the infinities, any number replaces both; if no column has a number, low stays
  // above high, which is tested further down.
  double low = std::numeric_limits<double>::infinity();
  double high = -std::numeric_limits<double>::infinity();
  QStringList standing;
  for (int c = 0; c < data::kColumns; ++c) {
    DrawLine(c);
    // The vertical range comes from the traced points alone. The present value is added to the
    // mark and takes no part in it.
    for (const sheet::ChartPoint& point : lines_[static_cast<std::size_t>(c)]) {
      if (!point.number) continue;
      low = std::min(low, *point.number);
      high = std::max(high, *point.number);
    }
    const sheet::ChartNow now = sheet::NowOf(form_, c, input, figure);
    QScatterSeries& mark = *marks_[static_cast<std::size_t>(c)];
    mark.clear();
    // A mark needs both coordinates; without one the series stays cleared, and the text line shows
    // a dash for what is missing.
    if (now.input && now.figure) mark.append(*now.input, *now.figure);
    // The texts are given in one arg call, which fills the places in a single pass: a percent sign
    // and digit inside a label is not taken for a place.
    standing << Tr("%1: %2 %3、%4 %5")
                    .arg(ColumnName(c), Q(input.label), Number(now.input), Q(figure.label),
                         Number(now.figure));
  }
  // The headless reasons are the driver's; the player reads what the range must be.
  standing_->setText(
      refused
          ? Tr("この範囲は描けません (始めは終わり以下、%1 点まで)").arg(sheet::kMostCurvePoints)
          : standing.join(Tr(" / ")));
  // No numbers at all: the axis still needs a span, so it shows 0 to 1.
  if (!(low <= high)) {
    low = 0;
    high = 1;
  }
  // Values from 100 to 200 get 5 of room on each side. A flat line has no span, so its own height
  // is used: at 1000 the room is 50, and at 0 it is the minimum of 1. applyNiceNumbers may then
  // move the ends to round values.
  const double room =
      high > low ? (high - low) * kMargin : std::max(1.0, std::fabs(high) * kMargin);
  yAxis_->setRange(low - room, high + room);
  yAxis_->applyNiceNumbers();
  const int from = fromBox_->value();
  // With equal ends the axis still gets a width of one, and RoundStep gets a positive span.
  const int to = std::max(toBox_->value(), from + 1);
  // Ticks on round values of the input (10, 20, ...), whole numbers however short the range.
  xAxis_->setTickType(QValueAxis::TicksDynamic);
  xAxis_->setTickAnchor(0);
  // The axis lays out its ticks at each of the two changes: a wider range takes its wider step
  // first and a narrower one its range first, or the axis would make a tick for every value
  // of the new range at the old step in between.
  const double step = RoundStep(to - from);
  // Going from 1-10 at step 1 to 1-1000, the step becomes 100 first; with the range first, the
  // axis would lay out 1000 ticks on the way.
  if (step > xAxis_->tickInterval()) xAxis_->setTickInterval(step);
  xAxis_->setRange(from, to);
  xAxis_->setTickInterval(step);
  xAxis_->setTitleText(Q(input.label));
  yAxis_->setTitleText(Q(figure.label));
  Chart().setTitle(Tr("%1 と %2").arg(Q(input.label), Q(figure.label)));
}

// Fits the column's series to the runs of its line. Series are added when there are too few and
// reused afterwards, never removed, so their hover connections and legend entries last as long as
// the chart.
void ChartPanel::DrawLine(int c) {
  std::vector<QLineSeries*>& series = series_[static_cast<std::size_t>(c)];
  const std::vector<QList<QPointF>> runs = StepRuns(lines_[static_cast<std::size_t>(c)]);
  // At least one series, so that a column without any number still has its entry in the legend.
  while (series.size() < std::max<std::size_t>(runs.size(), 1)) {
    auto* line = new QLineSeries(&Chart());
    line->setName(ColumnName(c));
    line->setPen(PenOf(c));
    Chart().addSeries(line);
    line->attachAxis(xAxis_);
    line->attachAxis(yAxis_);
    // One entry in the legend per column, however many runs its line takes.
    if (!series.empty()) Chart().legend()->markers(line).front()->setVisible(false);
    QObject::connect(line, &QLineSeries::hovered, this, [this, c](const QPointF& at, bool on) {
      // Read when the pointer arrives, not captured, so the tooltip follows the latest trace.
      const std::vector<sheet::ChartPoint>& points = lines_[static_cast<std::size_t>(c)];
      if (!on || points.empty()) return QToolTip::hideText();
      const auto value = static_cast<std::int64_t>(std::llround(at.x()));
      // The points stand one per whole input value, so the distance from the first is the index:
      // with a line from 10, a pointer at 12.4 rounds to 12 and gives index 2. The clamp holds a
      // position at the very edge inside the list.
      const auto k = std::clamp<std::int64_t>(value - points.front().value, 0,
                                              static_cast<std::int64_t>(points.size()) - 1);
      const sheet::ChartPoint& point = points[static_cast<std::size_t>(k)];
      QToolTip::showText(
          QCursor::pos(),
          Tr("%1: %2 %3、%4 %5")
              .arg(ColumnName(c), inputBox_->currentText(), QString::number(point.value),
                   figureBox_->currentText(), Q(point.shown)),
          view_);
    });
    series.push_back(line);
  }
  for (std::size_t k = 0; k < series.size(); ++k) {
    // replace swaps the whole list in one update; a series beyond the last run gets an empty list
    // and draws nothing.
    series[k]->replace(k < runs.size() ? runs[k] : QList<QPointF>());
  }
}

// The picture is the chart view as it is painted now, so its size follows the window's. It is
// encoded in memory first, and WriteExport then does the file work for both exports.
std::optional<std::string> ChartPanel::SavePng(const std::string& path) const {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  view_->grab().save(&buffer, "PNG");
  return sheet::WriteExport(path, bytes.toStdString());
}

// The labels come from the boxes and the values from the last trace; they belong together because
// each change of a box redraws.
std::optional<std::string> ChartPanel::SaveCsv(const std::string& path) const {
  const sheet::ChartInput& input = kChartInputs[static_cast<std::size_t>(Input())];
  const sheet::ChartFigure& figure = ChartFigures()[static_cast<std::size_t>(Figure())];
  return sheet::WriteExport(path, sheet::ChartCsv(input.label, figure.label, lines_));
}

void ChartPanel::Ask(const QString& title, const char* name, const QString& filter, Saver save) {
  const QString path =
      QFileDialog::getSaveFileName(this, title, Q(form_.workingFolder + "/" + name), filter);
  // An empty path means the dialog was cancelled, which is no failure and shows nothing.
  if (path.isEmpty()) return;
  if (const std::optional<std::string> failed = (this->*save)(path.toStdString())) {
    ShowWarning(this, *failed);
  }
}

}  // namespace varneth::view
