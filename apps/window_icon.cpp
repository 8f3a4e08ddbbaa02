// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "apps/window_icon.h"

#include <cstring>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QResource>

namespace varneth::apps {

QIcon WindowIcon() {
  QIcon icon;
  for (const QFileInfo& size : QDir(QStringLiteral(":/window-icon")).entryInfoList()) {
    const QResource picture(size.filePath());
    WindowIconPixels header{};
    if (picture.compressionAlgorithm() != QResource::NoCompression ||
        picture.size() < static_cast<qint64>(sizeof header))
      continue;
    std::memcpy(&header, picture.data(), sizeof header);
    if (header.width <= 0 || header.height <= 0 || header.format <= QImage::Format_Invalid ||
        header.format >= QImage::NImageFormats) {
      continue;
    }
    // Copied into an image of its own: the resource's bytes need not be aligned as rows are.
    QImage image(header.width, header.height, static_cast<QImage::Format>(header.format));
    const qint64 rows = image.sizeInBytes();
    if (image.bytesPerLine() != header.bytesPerLine ||
        picture.size() != static_cast<qint64>(sizeof header) + rows) {
      continue;
    }
    std::memcpy(image.bits(), picture.data() + sizeof header, static_cast<std::size_t>(rows));
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace varneth::apps
