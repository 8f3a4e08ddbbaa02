// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/accessibility/spoken_tip.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QToolTip>
#include <QWidget>

namespace varneth::view {

namespace {

// The tip a widget speaks, read by the view's interfaces.
constexpr const char* kSpokenProperty = "varnethSpokenTip";

QString WithSpokenTip(const QString& name, const QString& tip) {
  return tip.isEmpty() ? name : name + QLatin1Char('\n') + tip;
}

void TellNameChanged(QWidget& widget) {
  QAccessibleEvent changed(&widget, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
}

// The widget that speaks a tip, and its description before; one at a time.
class SpokenDescription final : public QObject {
 public:
  explicit SpokenDescription(QObject* parent) : QObject(parent) {}

  void Speak(QWidget& widget, const QString& text) {
    Restore();
    widget_ = &widget;
    before_ = widget.accessibleDescription();
    said_ = text;
    widget.setAccessibleDescription(text);
    // A widget with Qt's own interface (a field) is named by its accessible name.
    named_ = widget.accessibleName();
    if (named_.isEmpty()) {
      widget.setProperty(kSpokenProperty, text);
      TellNameChanged(widget);
    } else {
      widget.setAccessibleName(WithSpokenTip(named_, text));
    }
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) Restore();
    return QObject::eventFilter(watched, event);
  }

 private:
  void Restore() {
    qApp->removeEventFilter(this);
    if (widget_ != nullptr) {
      // Left alone where the view has described the widget anew since (a comparison's words).
      if (widget_->accessibleDescription() == said_) widget_->setAccessibleDescription(before_);
      if (named_.isEmpty()) {
        widget_->setProperty(kSpokenProperty, QVariant());
        TellNameChanged(*widget_);
      } else {
        widget_->setAccessibleName(named_);
      }
    }
    widget_ = nullptr;
  }

  QPointer<QWidget> widget_;
  QString before_;
  QString named_;
  QString said_;
};

const QString kTipBoxName = QStringLiteral("spokenTip");

// While a screen reader listens, the tip is also a box of its own over the window, which the
// reader says whole as it opens (Orca 43 says neither a tooltip nor a changed name or
// description of the focused control); Escape or Enter closes it and the focus goes back.
void ShowTipBox(QWidget& widget, const QString& text) {
  QWidget& window = *widget.window();
  delete window.findChild<QMessageBox*>(kTipBoxName, Qt::FindDirectChildrenOnly);
  auto* box = new QMessageBox(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, &window);
  box->setObjectName(kTipBoxName);
  box->setModal(false);
  box->setAttribute(Qt::WA_DeleteOnClose);
  // Without a window manager nothing would activate the window again.
  QObject::connect(box, &QMessageBox::finished, &widget, [focused = QPointer<QWidget>(&widget)] {
    if (focused == nullptr) return;
    focused->activateWindow();
    focused->setFocus(Qt::ActiveWindowFocusReason);
  });
  box->show();
  box->raise();
  box->activateWindow();
}

}  // namespace

void ShowSpokenTip(QWidget& widget, const QString& text) {
  static SpokenDescription* const spoken = new SpokenDescription(qApp);
  spoken->Speak(widget, text);
  const QRect area = widget.rect();
  QToolTip::showText(widget.mapToGlobal(QPoint(area.center().x(), area.bottom())), text, &widget);
  if (QAccessible::isActive()) ShowTipBox(widget, text);
}

QString WithSpokenTip(const QWidget& widget, const QString& name) {
  return WithSpokenTip(name, widget.property(kSpokenProperty).toString());
}

}  // namespace varneth::view
