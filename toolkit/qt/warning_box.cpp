#include "toolkit/qt/warning_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QString>

namespace varneth::view {

void ShowWarning(QWidget* parent, std::string_view text) {
  const QPointer<QWidget> focused = QApplication::focusWidget();
  QMessageBox box(QMessageBox::Warning, QString(),
                  QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                  QMessageBox::Ok, parent);
  box.exec();
  // The focus goes back to the control that had it; without a window manager nothing would
  // even activate the window again.
  if (focused == nullptr) return;
  focused->activateWindow();
  focused->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace varneth::view
