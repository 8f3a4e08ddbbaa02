// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The entries of a file or folder list as a model for a list view. A row's text is made only
// when the row is drawn, searched by its first letters or read by an assistive tool, so a
// folder of 100 000 files costs a pass over the names, not a widget item and a text layout
// for each.

#include <functional>
#include <optional>
#include <string_view>

#include <QAbstractListModel>

namespace varneth::view {

class EntryModel final : public QAbstractListModel {
 public:
  using ShownRow = std::function<QString(int row)>;
  // A row's bytes where a row that is all ASCII shows them as they are; none otherwise.
  using RowBytes = std::function<std::string_view(int row)>;

  EntryModel(ShownRow shown, RowBytes bytes, QObject* parent);

  int Rows() const { return rows_; }
  QString Shown(int row) const { return shown_(row); }
  std::optional<std::string_view> Bytes(int row) const {
    return bytes_ ? std::optional(bytes_(row)) : std::nullopt;
  }
  // Every row may have changed; the list now has `rows`.
  void Reset(int rows);
  // Rows added behind those shown, which stay as they are.
  void Extend(int rows);

  QModelIndex index(int row, int column = 0, const QModelIndex& parent = {}) const override;
  int rowCount(const QModelIndex& parent) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  ShownRow shown_;
  RowBytes bytes_;
  int rows_ = 0;
};

}  // namespace varneth::view
