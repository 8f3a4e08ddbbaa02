// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The chart: a figure the player picks (HP, damage, the remaining points, ...) over an input
// the player picks (the level, a stat, an extra bonus, the weapon's attack), from FROM to TO,
// for the three columns at once, each its own line in its own colour and line style, the
// column's present value marked on it. Figures that jump (attack speed, damage) are drawn
// as steps: a line holds each value until the next one, then goes straight up or down. The
// pointer on a line shows the value there; a line of text under the chart says where each
// column stands, for the keyboard and assistive tools. PNG and CSV export; the CSV holds the
// texts the driver's curve prints.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "sheet/chart_csv.h"

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineSeries;
class QPushButton;
class QScatterSeries;
class QSpinBox;
class QValueAxis;

namespace varneth::sheet {
class Form1;
class Probe;
}  // namespace varneth::sheet

namespace varneth::view {

class ChartPanel final : public QWidget {
 public:
  ChartPanel(const sheet::Form1& form, sheet::Probe& probe, QWidget* parent);

  // The lines as the form stands now.
  void Redraw();

  // The choices, by their places in sheet::kChartInputs and sheet::ChartFigures(); an input
  // starts at its own range.
  void Choose(int input, int figure);
  void SetRange(int from, int to);
  int Input() const;
  int Figure() const;

  // The lines last traced, the series that draw them and the present values' marks.
  const sheet::ChartLines& Lines() const { return lines_; }
  const std::vector<QLineSeries*>& SeriesOf(int column) const;
  const QScatterSeries& MarkOf(int column) const;
  QChart& Chart() const;

  // The export; the message to show when a file could not be written.
  std::optional<std::string> SavePng(const std::string& path) const;
  std::optional<std::string> SaveCsv(const std::string& path) const;

 private:
  void DrawLine(int column);
  using Saver = std::optional<std::string> (ChartPanel::*)(const std::string&) const;
  // The file dialog, in the working folder, then the save.
  void Ask(const QString& title, const char* name, const QString& filter, Saver save);

  const sheet::Form1& form_;
  sheet::Probe& probe_;
  QComboBox* inputBox_ = nullptr;
  QComboBox* figureBox_ = nullptr;
  QSpinBox* fromBox_ = nullptr;
  QSpinBox* toBox_ = nullptr;
  QChartView* view_ = nullptr;
  QValueAxis* xAxis_ = nullptr;
  QValueAxis* yAxis_ = nullptr;
  QLabel* standing_ = nullptr;
  // Each column's line, one series per run of points that are numbers.
  std::array<std::vector<QLineSeries*>, data::kColumns> series_;
  std::array<QScatterSeries*, data::kColumns> marks_{};
  sheet::ChartLines lines_;
};

}  // namespace varneth::view
