// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "apps/window_icon.h"

#include <cstring>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QResource>

namespace varneth::apps {

namespace {

// One picture of the icon as the build wrote it; a null image where the resource is not one.
// Its packed bytes are unpacked only while the picture is made, so that no more is held at a
// time than when a PNG is read.
QImage Picture(const QString& path) {
  const QByteArray picture = QResource(path).uncompressedData();
  WindowIconPixels header{};
  if (picture.size() < static_cast<qsizetype>(sizeof header)) return {};
  std::memcpy(&header, picture.constData(), sizeof header);
  if (header.width <= 0 || header.height <= 0 || header.format <= QImage::Format_Invalid ||
      header.format >= QImage::NImageFormats) {
    return {};
  }
  QImage image(header.width, header.height, static_cast<QImage::Format>(header.format));
  const qsizetype rows = image.sizeInBytes();
  if (image.bytesPerLine() != header.bytesPerLine ||
      picture.size() != static_cast<qsizetype>(sizeof header) + rows) {
    return {};
  }
  std::memcpy(image.bits(), picture.constData() + sizeof header, static_cast<std::size_t>(rows));
  return image;
}

}  // namespace

QIcon WindowIcon() {
  QIcon icon;
  for (const QFileInfo& size : QDir(QStringLiteral(":/window-icon")).entryInfoList()) {
    const QImage picture = Picture(size.filePath());
    if (!picture.isNull()) icon.addPixmap(QPixmap::fromImage(picture));
  }
  return icon;
}

}  // namespace varneth::apps
