#include "toolkit/qt/warning_box.h"

#include <QMessageBox>
#include <QString>

namespace varneth::view {

void ShowWarning(QWidget* parent, std::string_view text) {
  QMessageBox box(QMessageBox::Warning, QString(),
                  QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                  QMessageBox::Ok, parent);
  box.exec();
}

}  // namespace varneth::view
