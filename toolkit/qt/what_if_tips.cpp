/*
 * Shows what a click or list pick would change by asking a what-if twin of the form. The
 * constructor registers the column controls' widgets in two maps and filters their events;
 * eventFilter and the F1 shortcut then look up the widget concerned and build its tip on demand.
 * All tips pass through Tip, which shares the one twin.
 */
#include "toolkit/qt/what_if_tips.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QShortcut>
#include <QToolTip>

#include "data/column_layout.h"
#include "sheet/copy_column.h"
#include "sheet/form1.h"
#include "sheet/what_if_words.h"
#include "toolkit/qt/form_view.h"
#include "toolkit/qt/popup_hooks.h"
#include "toolkit/qt/tool_tip.h"

namespace varneth::view {

namespace {

bool Clickable(const toolkit::Control& control) {
  using toolkit::Kind;
  return control.GetKind() == Kind::CommandButton || control.GetKind() == Kind::CheckBox ||
         control.GetKind() == Kind::OptionButton;
}

// Where a tooltip for the widget stands when no pointer is on it: below its middle.
QPoint Below(const QWidget& widget, const QRect& area) {
  return widget.mapToGlobal(QPoint(area.center().x(), area.bottom()));
}

}  // namespace

WhatIfTips::WhatIfTips(FormView& view, const sheet::Form1& form)
    : QObject(&view), view_(view), form_(form) {
  for (int c = 0; c < data::kColumns; ++c) {
    for (const toolkit::Control* control : sheet::ColumnControls(form, c)) {
      QWidget* widget = view.WidgetOf(*control);
      if (widget == nullptr) continue;
      if (Clickable(*control)) {
        clickables_.emplace(widget, control);
        widget->installEventFilter(this);
      } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
        const auto* list = static_cast<const toolkit::ComboBox*>(control);
        // The view and its viewport are both registered because tooltip events arrive at the
        // viewport and key presses at the view. Waiting for the popup keeps this constructor from
        // creating it.
        WhenPopupWanted(*box, [this, list](QAbstractItemView& popup) {
          lists_.emplace(&popup, list);
          lists_.emplace(popup.viewport(), list);
          popup.installEventFilter(this);
          popup.viewport()->installEventFilter(this);
        });
        box->installEventFilter(this);
        // The box itself gets no what-if tip; its entry here lets ShowFocusedTip recognise it and
        // stop.
        clickables_.emplace(widget, control);
      }
    }
  }
  auto* key = new QShortcut(QKeySequence(Qt::Key_F1), &view);
  QObject::connect(key, &QShortcut::activated, this, [this] { ShowFocusedTip(); });
}

sheet::WhatIf& WhatIfTips::Twin() {
  // Built on the first question and kept for all later ones.
  if (!whatIf_) whatIf_.emplace(form_);
  return *whatIf_;
}

QString WhatIfTips::Tip(const sheet::UserAction& action, const toolkit::Control& control) {
  sheet::WhatIf& twin = Twin();
  // Ask comes before Outcome, which is read for the lines below. A refused action gives an empty
  // tip, which callers take as nothing to show.
  const sheet::WhatIfAnswer& answer = twin.Ask(action);
  if (answer.refused) return {};
  return WhatIfToolTip(sheet::ColumnOfControl(form_, control),
                       sheet::WhatIfLines(form_, answer, twin.Outcome()));
}

QString WhatIfTips::ClickTip(const toolkit::Control& control) {
  if (!Clickable(control) || sheet::ColumnOfControl(form_, control) < 0) return {};
  return Tip(sheet::ClickOn(control.Name(), control.Index()), control);
}

QString WhatIfTips::PickTip(const toolkit::ComboBox& list, int position) {
  // Also covers a view without a current entry, whose row is -1.
  if (position < 0 || position >= static_cast<int>(list.Items().size())) return {};
  return Tip(sheet::PickIn(list.Name(), list.Index(), position), list);
}

bool WhatIfTips::ShowEntryTip(QAbstractItemView& entries, const toolkit::ComboBox& list, int row) {
  const QString tip = PickTip(list, row);
  if (tip.isEmpty()) return false;
  const QRect area = entries.visualRect(entries.model()->index(row, 0));
  // Passing the entry's rectangle makes the tip vanish once the pointer leaves that entry.
  QToolTip::showText(Below(*entries.viewport(), area), tip, entries.viewport(), area);
  return true;
}

void WhatIfTips::ShowFocusedTip() {
  QWidget* focused = QApplication::focusWidget();
  // The focus may sit in a child of a registered widget, so the search climbs until a parent is
  // found in the map.
  for (QWidget* w = focused; w != nullptr; w = w->parentWidget()) {
    const auto it = clickables_.find(w);
    if (it == clickables_.end()) continue;
    if (it->second->GetKind() == toolkit::Kind::ComboBox) return;  // its entries have the tips
    const QString tip = ClickTip(*it->second);
    if (!tip.isEmpty()) QToolTip::showText(Below(*w, w->rect()), tip, w);
    return;
  }
  // Reached only when neither the widget nor a parent is registered, as with a text field: F1 then
  // shows the tooltip the widget already carries.
  if (focused != nullptr && !focused->toolTip().isEmpty()) {
    QToolTip::showText(Below(*focused, focused->rect()), focused->toolTip(), focused);
  }
}

bool WhatIfTips::eventFilter(QObject* watched, QEvent* event) {
  if (const auto list = lists_.find(watched); list != lists_.end()) {
    auto* entries = qobject_cast<QAbstractItemView*>(watched);
    // When the watched object is the viewport, the cast above fails and its parent is the view.
    if (entries == nullptr) entries = qobject_cast<QAbstractItemView*>(watched->parent());
    if (event->type() == QEvent::ToolTip && watched == entries->viewport()) {
      const QModelIndex at = entries->indexAt(static_cast<QHelpEvent*>(event)->pos());
      // Over blank space, or an entry without a tip, the tip of the previous entry is taken down
      // so that it does not linger.
      if (!at.isValid() || !ShowEntryTip(*entries, *list->second, at.row())) QToolTip::hideText();
      return true;
    }
    // F1 on an open list is answered here for the highlighted entry and consumed, whether or not
    // there was a tip to show.
    if (event->type() == QEvent::KeyPress && watched == entries &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
      ShowEntryTip(*entries, *list->second, entries->currentIndex().row());
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
  if (event->type() == QEvent::ToolTip) {
    const auto it = clickables_.find(watched);
    if (it != clickables_.end() && it->second->GetKind() != toolkit::Kind::ComboBox) {
      const QString tip = ClickTip(*it->second);
      auto* widget = static_cast<QWidget*>(watched);
      // An empty tip hides whatever tooltip is showing, and the event still counts as handled.
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, widget);
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace varneth::view
