// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Run by the build: one picture of the window's icon decoded into the pixels Qt's reader
// gives it, so that a start takes them as they are instead of decoding seven PNGs (a twentieth
// of its work). The file is a WindowIconPixels header and then the rows of the picture.
//   varneth-icon-pixels PNG PIXELS

#include <cstdio>

#include <QFile>
#include <QImage>
#include <QString>

#include "apps/window_icon.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s PNG PIXELS\n", argv[0]);
    return 2;
  }
  QImage image;
  if (!image.load(QString::fromLocal8Bit(argv[1]), "png")) {
    std::fprintf(stderr, "%s: cannot read %s as a PNG\n", argv[0], argv[1]);
    return 1;
  }
  const varneth::apps::WindowIconPixels header{image.width(), image.height(),
                                               static_cast<int>(image.bytesPerLine()),
                                               static_cast<int>(image.format())};
  QFile out(QString::fromLocal8Bit(argv[2]));
  const auto rows = static_cast<qint64>(image.sizeInBytes());
  if (!out.open(QIODevice::WriteOnly) ||
      out.write(reinterpret_cast<const char*>(&header), sizeof header) != sizeof header ||
      out.write(reinterpret_cast<const char*>(image.constBits()), rows) != rows) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
    return 1;
  }
  return 0;
}
