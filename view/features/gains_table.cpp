// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/features/gains_table.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "convert/convert.h"
#include "data/column_layout.h"
#include "toolkit/q_string.h"

namespace varneth::view {

namespace {

using sheet::kGainFigures;
using toolkit::Q;

// The context is given by hand: without Q_OBJECT in the class, its tr() would look the texts up
// under the base class.
QString Tr(const char* text) {
  return QCoreApplication::translate("varneth::view::GainsTable", text);
}

constexpr int kFirstFigure = 1;  // the table's first figure column; the points before it

QString RowName(const sheet::Gain& gain) {
  return QStringLiteral("%1 +%2").arg(Q(sheet::GainFieldName(gain.field))).arg(gain.step);
}

// "+540 (+7.826)": the change, and beside it the change per point spent to three decimals,
// so that the table stays readable; the cell's tooltip holds it whole.
QString Cell(const sheet::GainFigure& figure) {
  // Shortens a copy, so the figure keeps its full value for the tooltip. A change of 540 for 69
  // points is 7.82608... per point, shown as +7.826. A missing value stays missing.
  std::optional<double> perPoint = figure.perPoint;
  if (perPoint) perPoint = convert::PatternValue(*perPoint, convert::Pattern::Fix0_3);
  return QStringLiteral("%1 (%2)").arg(Q(sheet::SignedText(figure.change)),
                                       Q(sheet::SignedText(perPoint)));
}

}  // namespace

GainsTable::GainsTable(sheet::Probe& probe, QWidget* parent) : QWidget(parent), probe_(probe) {
  columnBox_ = new QComboBox(this);
  for (int c = 0; c < data::kColumns; ++c) columnBox_->addItem(Tr("列 %1").arg(c + 1));
  rankBox_ = new QComboBox(this);
  for (const std::string_view figure : kGainFigures) rankBox_->addItem(Q(figure));
  columnBox_->setAccessibleName(Tr("列"));
  rankBox_->setAccessibleName(Tr("並べる基準の値"));
  table_ = new QTableWidget(this);
  table_->setColumnCount(kFirstFigure + static_cast<int>(kGainFigures.size()));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setAccessibleName(Tr("次のポイントの効果"));
  table_->setAccessibleDescription(
      Tr("各行はステータスを上げたときの変化、括弧の中は 1 ポイントあたりの変化"));
  auto* choices = new QFormLayout;
  choices->addRow(Tr("列(&C)"), columnBox_);
  choices->addRow(Tr("並べる基準(&S)"), rankBox_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choices);
  layout->addWidget(table_, 1);
  setFocusProxy(columnBox_);
  setTabOrder(columnBox_, rankBox_);
  setTabOrder(rankBox_, table_);
  // A click on a figure's heading ranks by it, as a spreadsheet sorts by a column.
  QObject::connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this,
                   [this](int section) {
                     // The points column cannot be ranked by, so a click on it does nothing.
                     // FigureAt turns the clicked place into a figure, because the columns move
                     // with the ranking.
                     if (section >= kFirstFigure) Choose(Column(), FigureAt(section));
                   });
  for (QComboBox* box : {columnBox_, rankBox_}) {
    QObject::connect(box, &QComboBox::currentIndexChanged, this, [this] { Redraw(); });
  }
  // The boxes are connected by now, but Choose blocks their signals, so the table is filled once.
  Choose(0, static_cast<int>(kGainFigures.size()) - 1);  // ranked by the damage at first
}

// Sets both boxes with their signals blocked, then redraws once; otherwise the first change would
// fill the table with the new column and the old ranking. Both arguments must be valid places in
// the boxes, since Redraw uses them as indices.
void GainsTable::Choose(int column, int figure) {
  {
    const QSignalBlocker blockedColumn(columnBox_);
    const QSignalBlocker blockedRank(rankBox_);
    columnBox_->setCurrentIndex(column);
    rankBox_->setCurrentIndex(figure);
  }
  Redraw();
}

int GainsTable::Column() const { return columnBox_->currentIndex(); }

// The ranked figure is taken out of its place and put first, and those before it move one to the
// right. Ranked by figure 2, the table's columns 1, 2, 3, 4 show figures 2, 0, 1, 3. The column
// must be kFirstFigure or more.
int GainsTable::FigureAt(int column) const {
  const int k = column - kFirstFigure;
  if (k == 0) return RankBy();
  return k <= RankBy() ? k - 1 : k;
}
int GainsTable::RankBy() const { return rankBox_->currentIndex(); }

void GainsTable::Redraw() {
  gains_ = sheet::GainsOf(probe_, Column());
  // The order holds places in gains_, so the two are always replaced together.
  order_ = sheet::RankGains(gains_, static_cast<std::size_t>(RankBy()));
  table_->setRowCount(static_cast<int>(order_.size()));
  QStringList rows;
  for (int row = 0; row < static_cast<int>(order_.size()); ++row) {
    const sheet::Gain& gain = gains_[order_[static_cast<std::size_t>(row)]];
    rows << RowName(gain);
    auto set = [&](int column, const QString& text) {
      QTableWidgetItem* item = table_->item(row, column);
      // A cell is made once and owned by the table; later redraws change its text and keep its
      // alignment.
      if (item == nullptr) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table_->setItem(row, column, item);
      }
      item->setText(text);
    };
    set(0, Q(convert::NumberToText(gain.points)));
    for (int column = kFirstFigure; column < table_->columnCount(); ++column) {
      const sheet::GainFigure& figure = gain.figures[static_cast<std::size_t>(FigureAt(column))];
      set(column, Cell(figure));
      // The item exists here, because the call just before made it if it was missing.
      table_->item(row, column)
          ->setToolTip(
              Tr("%1、1 ポイントあたり %2")
                  .arg(Q(sheet::SignedText(figure.change)), Q(sheet::SignedText(figure.perPoint))));
    }
  }
  // The names were gathered in ranked order, so each label matches its row.
  table_->setVerticalHeaderLabels(rows);
  // The figure the rows are ranked by stands first, in bold.
  QStringList headings{Tr("ポイント")};
  for (int column = kFirstFigure; column < table_->columnCount(); ++column) {
    headings << Q(kGainFigures[static_cast<std::size_t>(FigureAt(column))]);
  }
  table_->setHorizontalHeaderLabels(headings);
  // Setting the labels has made the heading items, so this one is not null. The bold belongs to
  // the place and not to the figure: a new ranking changes the text, and no other heading has to
  // be reset.
  QTableWidgetItem* ranked = table_->horizontalHeaderItem(kFirstFigure);
  QFont bold = ranked->font();
  bold.setBold(true);
  ranked->setFont(bold);
  // Last, when the cell texts and the bold heading that decide the widths are in place.
  table_->resizeColumnsToContents();
}

}  // namespace varneth::view
