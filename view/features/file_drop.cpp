// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/features/file_drop.h"

#include <string>
#include <utility>

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include "sheet/open_file.h"

namespace varneth::view {

namespace {

// The path of the one local file the drag carries, as bytes; empty for any other drag. The
// bytes come from the address as the source wrote it: a name that is not UTF-8 is there
// percent-encoded, and QUrl's text would turn those bytes into U+FFFD.
std::string OneLocalFile(const QMimeData& data) {
  const QList<QUrl> urls = data.urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return {};
  for (const QByteArray& line : data.data(QStringLiteral("text/uri-list")).split('\n')) {
    const QByteArray address = line.trimmed();
    if (address.isEmpty() || address.startsWith('#')) continue;
    const QByteArray path = QUrl::fromEncoded(address).path(QUrl::FullyEncoded).toLatin1();
    return QByteArray::fromPercentEncoding(path).toStdString();
  }
  return urls.front().toLocalFile().toStdString();
}

// Watches the whole application, since the widget under a drag (a field) sees it before
// the window does.
class FileDropFilter final : public QObject {
 public:
  FileDropFilter(QWidget& window, sheet::Form1& form)
      : QObject(&window), window_(window), form_(form) {}

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
      return false;
    }
    auto* widget = qobject_cast<QWidget*>(target);
    auto* drop = static_cast<QDropEvent*>(event);
    if (widget == nullptr || widget->window() != &window_) return false;
    // Refused before a field sees it: a line edit would take a dropped text as typed.
    std::string path =
        drop->mimeData()->hasUrls() ? OneLocalFile(*drop->mimeData()) : std::string();
    if (path.empty()) {
      drop->ignore();
      return true;
    }
    // A copy: the file stays where it is, whatever the source offered.
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    // After the drop has ended: the source waits for its answer, and a message box would
    // hold it up.
    if (type == QEvent::Drop) {
      QMetaObject::invokeMethod(
          this, [this, file = std::move(path)] { sheet::OpenCharacterFile(form_, file); },
          Qt::QueuedConnection);
    }
    return true;
  }

 private:
  QWidget& window_;
  sheet::Form1& form_;
};

}  // namespace

void AcceptCharacterFileDrops(QWidget& window, sheet::Form1& form) {
  window.setAcceptDrops(true);
  qApp->installEventFilter(new FileDropFilter(window, form));
}

}  // namespace varneth::view
