// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/controls/entry_model.h"

namespace varneth::view {

EntryModel::EntryModel(ShownRow shown, RowBytes bytes, QObject* parent)
    : QAbstractListModel(parent), shown_(std::move(shown)), bytes_(std::move(bytes)) {}

void EntryModel::Reset(int rows) {
  beginResetModel();
  rows_ = rows;
  endResetModel();
}

void EntryModel::Extend(int rows) {
  if (rows <= rows_) return;
  beginInsertRows(QModelIndex(), rows_, rows - 1);
  rows_ = rows;
  endInsertRows();
}

// Asked for every row whenever the view lays out its rows: without the virtual calls of the
// general one.
QModelIndex EntryModel::index(int row, int column, const QModelIndex& parent) const {
  const bool listed = row >= 0 && row < rows_ && column == 0 && !parent.isValid();
  return listed ? createIndex(row, column) : QModelIndex();
}

int EntryModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

QVariant EntryModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rows_) return {};
  return shown_(index.row());
}

// The flags of Qt's own list items, which the lists were made of before: assistive tools see
// the entries' states as they did.
Qt::ItemFlags EntryModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::ItemIsDropEnabled;
  return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
}

}  // namespace varneth::view
