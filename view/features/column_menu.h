// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The menu of a column, opened by a right click anywhere in the column or by Shift+F10 or the
// menu key on a focused control of it: copy this column to each of the other two, copy its
// share code, paste a share code from the clipboard into it, make it the base of the
// comparison, and the comparison itself ("比較表示"). Every command has a shortcut of the
// window, shown in the menu, that acts on the column of the focused control. Last, the
// window's language and the key help ("キー操作").

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>
#include <QPoint>

class QAction;
class QMenu;
class QSettings;
class QWidget;

namespace varneth::sheet {
class Form1;
}

namespace varneth::view {

class ComparisonTints;
class FormView;

class ColumnMenu final : public QObject {
 public:
  ColumnMenu(FormView& view, sheet::Form1& form, ComparisonTints& tints, QSettings& settings);

  // The menu as it opens in the column. There is one menu, filled anew for each opening: a
  // screen reader knows a menu's items by their actions, so menus made and dropped at each
  // opening would leave it the items of a menu that is gone.
  QMenu& MenuFor(int column);
  // The column of a point of the widget, -1 outside the columns.
  int ColumnAt(const QWidget& widget, const QPoint& at) const;
  // A command of a tool beside the menu (the chart), with its shortcut, shown above the key
  // help; it runs with the menu's column, or the focused control's (-1 outside the columns).
  void AddTool(const QString& text, const QKeySequence& keys, const std::function<void(int)>& run);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Opens the menu of the widget's column at the pointer, or below the widget for the
  // keyboard; false outside the columns.
  bool Open(QWidget& widget, std::optional<QPoint> pointer);
  QAction* Command(const QString& text, const QKeySequence& keys, void (ColumnMenu::*run)());
  QAction* Bind(const QString& text, const QKeySequence& keys, std::function<void()> run);
  int Column() const;
  void CopyToColumn(int target);
  void CopyCode();
  void PasteCode();
  void MakeBase();
  void ToggleComparison();

  FormView& view_;
  sheet::Form1& form_;
  ComparisonTints& tints_;
  QMenu* menu_ = nullptr;
  int menuColumn_ = -1;  // the column of the open menu
  std::array<QAction*, 3> copyTo_{};
  QAction* copyCode_ = nullptr;
  QAction* pasteCode_ = nullptr;
  QAction* makeBase_ = nullptr;
  QAction* compare_ = nullptr;
  QMenu* languages_ = nullptr;
  QAction* keyHelp_ = nullptr;
  std::vector<QAction*> tools_;
};

}  // namespace varneth::view
