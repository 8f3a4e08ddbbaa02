// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/features/what_if_tips.h"

#include <functional>
#include <utility>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QShortcut>
#include <QStringList>
#include <QTimer>
#include <QToolTip>

#include "data/column_layout.h"
#include "sheet/copy_column.h"
#include "sheet/form1.h"
#include "sheet/what_if_words.h"
#include "view/accessibility/spoken_tip.h"
#include "view/controls/form_view.h"
#include "view/controls/popup_hooks.h"
#include "view/controls/translated.h"
#include "view/features/key_help.h"
#include "view/features/last_changes_key.h"

namespace varneth::view {

namespace {

// Where a tooltip for the widget stands when no pointer is on it: below its middle.
QPoint Below(const QWidget& widget, const QRect& area) {
  return widget.mapToGlobal(QPoint(area.center().x(), area.bottom()));
}

// Calls `released` after every key released anywhere in the program.
class KeyReleases final : public QObject {
 public:
  KeyReleases(QObject* parent, std::function<void()> released)
      : QObject(parent), released_(std::move(released)) {}

 protected:
  // The event is only observed and goes on to its receiver. One release can pass here several
  // times, once for each object it is delivered to, so the callback must bear being repeated.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyRelease) released_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> released_;
};

bool IsList(const toolkit::Control& control) {
  return control.GetKind() == toolkit::Kind::ComboBox;
}

}  // namespace

// Each column control is entered by its widget and filtered there. Lists also get their popup
// filtered, because their what-ifs belong to the entries, not to the closed box. The form and the
// view are held by reference and must outlive this object.
WhatIfTips::WhatIfTips(FormView& view, const sheet::Form1& form)
    : QObject(&view), view_(view), form_(form) {
  for (int c = 0; c < data::kColumns; ++c) {
    for (const toolkit::Control* control : sheet::ColumnControls(form, c)) {
      QWidget* widget = view.WidgetOf(*control);
      if (widget == nullptr) continue;
      columnControls_.emplace(widget, control);
      widget->installEventFilter(this);
      if (auto* box = qobject_cast<QComboBox*>(widget)) {
        // The cast relies on the view showing only ComboBox controls as a QComboBox.
        const auto* list = static_cast<const toolkit::ComboBox*>(control);
        WhenPopupWanted(*box, [this, list](QAbstractItemView& popup) {
          // Both objects are entered because tooltip events arrive at the viewport and key presses
          // at the view itself. Running this again for the same popup adds no second entry, as
          // emplace keeps the first.
          lists_.emplace(&popup, list);
          lists_.emplace(popup.viewport(), list);
          popup.installEventFilter(this);
          popup.viewport()->installEventFilter(this);
        });
      }
    }
  }
  auto* key = new QShortcut(QKeySequence(Qt::Key_F1), &view);
  QObject::connect(key, &QShortcut::activated, this, [this] { ShowFocusedTip(); });
  // A key can change the builds under a tooltip that stays (undo, a pasted code, typing):
  // the tooltip then answered for the builds before the key, so it asks again.
  qApp->installEventFilter(new KeyReleases(this, [this] {
    // The QPointer turns null when the widget is destroyed, so a tooltip that outlived its control
    // is not asked for again.
    if (!QToolTip::isVisible() || underPointer_.widget == nullptr) return;
    // Waits until the key has been handled, so the what-if answers for the changed builds. By then
    // the tooltip may be gone, hence the second test.
    QTimer::singleShot(0, underPointer_.widget, [this] {
      if (underPointer_.widget != nullptr && QToolTip::isVisible()) {
        ShowAgainUnderPointer(*underPointer_.widget, *underPointer_.control);
      }
    });
  }));
  // Not a leak: its constructor makes the view its parent, which deletes it.
  new LastChangesKey(view, form);
}

sheet::WhatIf& WhatIfTips::Twin() {
  if (!whatIf_) whatIf_.emplace(form_);
  return *whatIf_;
}

// An empty string means there is no what-if, and the callers test for that. Otherwise each line is
// translated by itself and then joined, so two lines give one tooltip with a single line break.
QString WhatIfTips::Tip(const sheet::UserAction& action) {
  const std::optional<std::vector<std::string>> lines = sheet::WhatIfTip(form_, Twin(), action);
  if (!lines) return {};
  QStringList tip;
  for (const std::string& line : *lines) tip << Translated(line);
  return tip.join(QLatin1Char('\n'));
}

QString WhatIfTips::ClickTip(const toolkit::Control& control) {
  return Tip(sheet::ClickOn(control.Name(), control.Index()));
}

QString WhatIfTips::PickTip(const toolkit::ComboBox& list, int position) {
  return Tip(sheet::PickIn(list.Name(), list.Index(), position));
}

bool WhatIfTips::ShowEntryTip(QAbstractItemView& entries, const toolkit::ComboBox& list, int row) {
  const QString tip = PickTip(list, row);
  if (tip.isEmpty()) return false;
  // Given this rectangle, Qt hides the tooltip when the pointer leaves the entry, so the text of
  // one row does not linger over the next.
  const QRect area = entries.visualRect(entries.model()->index(row, 0));
  QToolTip::showText(Below(*entries.viewport(), area), tip, entries.viewport(), area);
  return true;
}

// Focus may sit on an inner widget of a control, so the search climbs the parents to the first one
// entered in columnControls_. Focus outside the columns, or none at all, ends in the key help.
void WhatIfTips::ShowFocusedTip() {
  QWidget* focused = QApplication::focusWidget();
  for (QWidget* w = focused; w != nullptr; w = w->parentWidget()) {
    const auto it = columnControls_.find(w);
    if (it == columnControls_.end()) continue;
    const QString tip = IsList(*it->second) ? QString() : ClickTip(*it->second);
    if (tip.isEmpty()) break;  // a closed list's entries have their tips when it opens
    ShowSpokenTip(*w, tip);
    return;
  }
  // No what-if here: the keys, with the field's own tooltip beside them.
  if (focused != nullptr && !focused->toolTip().isEmpty()) {
    QToolTip::showText(Below(*focused, focused->rect()), focused->toolTip(), focused);
  }
  ShowKeyHelp(view_);
}

void WhatIfTips::ShowAgainUnderPointer(QWidget& widget, const toolkit::Control& control) {
  const QPoint pointer = QCursor::pos();
  // The click or key may have hidden the control, or the pointer may have moved off it in the
  // meantime. A tooltip would then describe a control the player is not pointing at.
  if (!widget.isVisible() || !widget.rect().contains(widget.mapFromGlobal(pointer))) return;
  const QString tip = ClickTip(control);
  if (tip.isEmpty()) return;
  QToolTip::showText(pointer, tip, &widget);
  underPointer_ = {&widget, &control};
}

// Popups are looked up first, then the column controls. Returning true keeps Qt from handling the
// event further; events not answered here go on unchanged.
bool WhatIfTips::eventFilter(QObject* watched, QEvent* event) {
  if (const auto list = lists_.find(watched); list != lists_.end()) {
    auto* entries = qobject_cast<QAbstractItemView*>(watched);
    // For the viewport the first cast fails; its parent is the list's view.
    if (entries == nullptr) entries = qobject_cast<QAbstractItemView*>(watched->parent());
    if (event->type() == QEvent::ToolTip && watched == entries->viewport()) {
      const QModelIndex at = entries->indexAt(static_cast<QHelpEvent*>(event)->pos());
      // Over empty space, or an entry without a what-if, a tooltip still showing from another
      // entry is taken away.
      if (!at.isValid() || !ShowEntryTip(*entries, *list->second, at.row())) QToolTip::hideText();
      return true;
    }
    if (event->type() == QEvent::KeyPress && watched == entries &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
      ShowEntryTip(*entries, *list->second, entries->currentIndex().row());
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
  const auto it = columnControls_.find(watched);
  if (it == columnControls_.end() || IsList(*it->second))
    return QObject::eventFilter(watched, event);
  // The cast holds because only widgets are entered in columnControls_.
  auto* widget = static_cast<QWidget*>(watched);
  if (event->type() == QEvent::ToolTip) {
    const QString tip = ClickTip(*it->second);
    if (tip.isEmpty()) return QObject::eventFilter(watched, event);  // a field's own tooltip
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, widget);
    // Remembered so that a later key release can ask for the same control again while its tooltip
    // is up.
    underPointer_ = {widget, it->second};
    return true;
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    // The press hid the tooltip; once the click is done, the next click's what-if comes back
    // while the pointer stays, so that repeated clicks keep their preview.
    const toolkit::Control* control = it->second;
    // The filter sees the release before the button does, so the form has not changed yet; the
    // timer waits until it has. With the widget as context, the call is dropped if the click
    // destroys it.
    QTimer::singleShot(0, widget,
                       [this, widget, control] { ShowAgainUnderPointer(*widget, *control); });
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace varneth::view
