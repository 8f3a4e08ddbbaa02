#include "toolkit/qt/spoken_tip.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QToolTip>
#include <QWidget>

namespace varneth::view {

namespace {

// The widget that speaks a tip, and what it said before; one at a time.
class SpokenDescription final : public QObject {
 public:
  explicit SpokenDescription(QObject* parent) : QObject(parent) {}
  void Speak(QWidget& widget, const QString& text) {
    Restore();
    widget_ = &widget;
    before_ = widget.accessibleDescription();
    said_ = text;
    widget.setAccessibleDescription(text);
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
    // Left alone where the view has described the widget anew since (a comparison's words).
    if (widget_ != nullptr && widget_->accessibleDescription() == said_) {
      widget_->setAccessibleDescription(before_);
    }
    widget_ = nullptr;
  }

  QPointer<QWidget> widget_;
  QString before_;
  QString said_;
};

}  // namespace

void ShowSpokenTip(QWidget& widget, const QString& text) {
  static SpokenDescription* const spoken = new SpokenDescription(qApp);
  spoken->Speak(widget, text);
  const QRect area = widget.rect();
  QToolTip::showText(widget.mapToGlobal(QPoint(area.center().x(), area.bottom())), text, &widget);
}

}  // namespace varneth::view
