// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for Varneth3's start-up: a plain Qt window of the full edition's size with
// nothing in it.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("VarnethEmpty"));
  window.resize(808, 576);
  window.show();
  return QApplication::exec();
}
