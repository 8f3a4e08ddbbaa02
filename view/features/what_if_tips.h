// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a click or a pick would change, as a tooltip: on the "+" and "-" buttons, the extra
// bonus buttons, the check boxes, the option buttons and "初期化" of a column when the pointer
// rests on them, and on the entries of a column's open drop-down list; F1 shows the same for
// the focused control (or the highlighted entry of an open list). The answer comes from the
// headless what-if, asked when the tooltip is wanted; its twin of the form is built for the
// first tooltip, not as the window starts. The lines are those of sheet::WhatIfTip, which the
// driver's `tip` prints. F1's tip is also said by a screen reader, and Shift+F1 tells what the last
// action changed, in the same words.

#include <optional>
#include <unordered_map>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "sheet/what_if.h"

class QAbstractItemView;

namespace varneth::toolkit {
class Control;
class ComboBox;
}  // namespace varneth::toolkit

namespace varneth::view {

class FormView;

class WhatIfTips final : public QObject {
 public:
  WhatIfTips(FormView& view, const sheet::Form1& form);

  // The tooltip of a click on the control or of picking the entry of the list; empty for a
  // control the tooltips leave alone.
  QString ClickTip(const toolkit::Control& control);
  QString PickTip(const toolkit::ComboBox& list, int position);

  // Shows the tooltip of the focused control (F1), or the key help where it has no what-if.
  void ShowFocusedTip();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString Tip(const sheet::UserAction& action);
  void ShowAgainUnderPointer(QWidget& widget, const toolkit::Control& control);
  bool ShowEntryTip(QAbstractItemView& entries, const toolkit::ComboBox& list, int row);
  sheet::WhatIf& Twin();

  FormView& view_;
  const sheet::Form1& form_;
  std::optional<sheet::WhatIf> whatIf_;
  std::unordered_map<const QObject*, const toolkit::Control*> columnControls_;  // by widget
  // The open list's entries (their view, and its viewport) by the list they belong to.
  std::unordered_map<const QObject*, const toolkit::ComboBox*> lists_;
  // The control whose click the tooltip under the pointer answers, shown last.
  struct UnderPointer {
    QPointer<QWidget> widget;
    const toolkit::Control* control = nullptr;
  } underPointer_;
};

}  // namespace varneth::view
