// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the next points give: for one column, a row for each of the level and STR .. LUK,
// each +1 and +10, with the status points it costs and what it changes in every figure, the
// change per point spent beside it. The player picks the column and the figure to rank by;
// the rows stand best first by that figure's change per point (sheet::RankGains), and its
// column stands first.

#include <vector>

#include <QWidget>

#include "sheet/gains.h"

class QComboBox;
class QTableWidget;

namespace varneth::sheet {
class Probe;
}

namespace varneth::view {

class GainsTable final : public QWidget {
 public:
  GainsTable(sheet::Probe& probe, QWidget* parent);

  // The table as the form stands now.
  void Redraw();

  // The column, and the figure to rank by as a place in sheet::kGainFigures.
  void Choose(int column, int figure);
  int Column() const;
  int RankBy() const;
  // The figure a column of the table shows, as a place in sheet::kGainFigures: the one the
  // rows are ranked by first, after the points, then the others in their order.
  int FigureAt(int column) const;

  // The rows as they stand: the places in the gains, best first.
  const std::vector<std::size_t>& Order() const { return order_; }
  const QTableWidget& Table() const { return *table_; }

 private:
  sheet::Probe& probe_;
  QComboBox* columnBox_ = nullptr;
  QComboBox* rankBox_ = nullptr;
  QTableWidget* table_ = nullptr;
  std::vector<sheet::Gain> gains_;
  std::vector<std::size_t> order_;
};

}  // namespace varneth::view
