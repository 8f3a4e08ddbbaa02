// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/features/chart_window.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTabWidget>
#include <QVBoxLayout>

#include "data/column_layout.h"
#include "sheet/copy_column.h"
#include "sheet/form1.h"
#include "sheet/probe.h"
#include "view/controls/form_view.h"
#include "view/features/chart_panel.h"
#include "view/features/column_menu.h"
#include "view/features/gains_table.h"

namespace varneth::view {

namespace {

// Holds the chart and the gains table as two tabs over one shared probe and keeps them in step
// with the form. Watchers on the columns' controls lead to FormChanged, which starts a zero-delay
// timer while the window is visible and otherwise marks it stale for the next show. Redraw
// refreshes just the tab on view; the other one catches up when it is switched to. Choices and
// geometry are read from the settings in the constructor and written back when the window hides.
// VarnethOpenChart finds the owner's window or makes it, then calls Open.
QString Tr(const char* text) {
  return QCoreApplication::translate("varneth::view::ChartWindow", text);
}

// Set by the constructor and searched for by ChartWindowOf: both must use the same name.
const QString kWindowName = QStringLiteral("chartWindow");
const QString kGeometryKey = QStringLiteral("chart/geometry");
const QString kTabKey = QStringLiteral("chart/tab");
const QString kInputKey = QStringLiteral("chart/input");
const QString kFigureKey = QStringLiteral("chart/figure");
constexpr QSize kFirstSize(720, 520);

template <class F>
void EachColumnControl(const sheet::Form1& form, F&& each) {
  for (int c = 0; c < data::kColumns; ++c) {
    for (toolkit::Control* control : sheet::ColumnControls(form, c)) each(*control);
  }
}

}  // namespace

// A child of the owner, which deletes it, yet a top-level window through Qt::Window. The form and
// the settings must outlive it, as the destructor uses both.
ChartWindow::ChartWindow(QWidget& owner, sheet::Form1& form, QSettings& settings)
    : QWidget(&owner, Qt::Window),
      form_(form),
      settings_(settings),
      probe_(std::make_unique<sheet::Probe>(form)) {
  setWindowTitle(Tr("グラフと次のポイントの効果"));
  setObjectName(kWindowName);
  // Closing the planner's window still ends the program while this one is open.
  setAttribute(Qt::WA_QuitOnClose, false);
  tabs_ = new QTabWidget(this);
  chart_ = new ChartPanel(form, *probe_, tabs_);
  gains_ = new GainsTable(*probe_, tabs_);
  tabs_->addTab(chart_, Tr("グラフ(&G)"));
  tabs_->addTab(gains_, Tr("次のポイントの効果(&N)"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  const int input = settings_.value(kInputKey, 0).toInt();
  const int figure = settings_.value(kFigureKey, chart_->Figure()).toInt();
  // Stored places may not fit the present lists. If either is out of range neither is used, and
  // the chart keeps its starting choices.
  if (input >= 0 && input < static_cast<int>(std::size(sheet::kChartInputs)) && figure >= 0 &&
      figure < static_cast<int>(sheet::ChartFigures().size())) {
    chart_->Choose(input, figure);
  }
  tabs_->setCurrentIndex(std::clamp(settings_.value(kTabKey, 0).toInt(), 0, 1));
  // With nothing usable stored, restoreGeometry returns false and the first size applies.
  if (!restoreGeometry(settings_.value(kGeometryKey).toByteArray())) resize(kFirstSize);

  redraw_.setSingleShot(true);
  // Fires when control is back in the event loop, so a change that touches many controls costs one
  // redraw.
  redraw_.setInterval(0);
  QObject::connect(&redraw_, &QTimer::timeout, this, [this] { Redraw(); });
  QObject::connect(tabs_, &QTabWidget::currentChanged, this, [this] { Redraw(); });
  // The watchers capture this window, so the destructor has to take them off again.
  EachColumnControl(
      form_, [this](toolkit::Control& control) { control.SetWatcher([this] { FormChanged(); }); });
}

ChartWindow::~ChartWindow() {
  // A window destroyed while visible gets no call to this class's hideEvent, as the base
  // destructor no longer reaches it. A hidden one has already saved.
  if (isVisible()) Remember();
  EachColumnControl(form_, [](toolkit::Control& control) { control.SetWatcher({}); });
}

void ChartWindow::Open(Tab tab, int column) {
  if (tab == Tab::Gains) gains_->Choose(column, gains_->RankBy());
  {
    // The tab change would redraw by itself; blocked, the explicit Redraw below does it once, also
    // when the tab stays the same.
    const QSignalBlocker blocked(tabs_);
    tabs_->setCurrentIndex(tab == Tab::Chart ? 0 : 1);
  }
  show();
  raise();
  activateWindow();
  Redraw();
  tabs_->currentWidget()->setFocus(Qt::TabFocusReason);
}

void ChartWindow::FormChanged() {
  if (!isVisible()) {
    stale_ = true;
  } else if (!redraw_.isActive()) {
    redraw_.start();
  }
}

void ChartWindow::Redraw() {
  // A redraw made now covers any pending one, and what the hidden window missed.
  redraw_.stop();
  stale_ = false;
  if (tabs_->currentWidget() == chart_) {
    chart_->Redraw();
  } else {
    gains_->Redraw();
  }
}

void ChartWindow::showEvent(QShowEvent* event) {
  // Changes made while hidden are drawn before the window appears.
  if (stale_) Redraw();
  QWidget::showEvent(event);
}

void ChartWindow::hideEvent(QHideEvent* event) {
  Remember();
  QWidget::hideEvent(event);
}

void ChartWindow::Remember() {
  settings_.setValue(kGeometryKey, saveGeometry());
  settings_.setValue(kTabKey, tabs_->currentIndex());
  settings_.setValue(kInputKey, chart_->Input());
  settings_.setValue(kFigureKey, chart_->Figure());
}

ChartWindow* ChartWindowOf(const QWidget& owner) {
  // No meta-object of its own: found by its name, then checked for its class.
  return dynamic_cast<ChartWindow*>(
      owner.findChild<QWidget*>(kWindowName, Qt::FindDirectChildrenOnly));
}

void AddChartCommands(FormView& view, sheet::Form1& form, QSettings& settings, ColumnMenu& menu) {
  AddChartTools(view, form, settings, menu, &VarnethOpenChart);
}

}  // namespace varneth::view

void VarnethOpenChart(QWidget& owner, varneth::sheet::Form1& form, QSettings& settings,
                      varneth::view::ChartTab tab, int column) {
  using varneth::view::ChartWindow;
  ChartWindow* window = varneth::view::ChartWindowOf(owner);
  // Made at the first call and kept by its parent; later calls find it, open or hidden.
  if (window == nullptr) window = new ChartWindow(owner, form, settings);
  window->Open(tab, column);
}
