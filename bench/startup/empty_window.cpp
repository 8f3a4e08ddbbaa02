// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardsticks for Varneth3's start-up: a plain Qt window of the full edition's size with
// nothing in it, and with "faces" the floor window, the same window holding one label in
// each of the two Japanese faces the planner draws with (its application font and its
// fixed-pitch controls' font, both fully hinted, as the planner sets them): what any window
// that shows this text must at least load and draw.
//   varneth-empty-window [faces]

#include <cstring>

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

namespace {

QFont Hinted(const QString& face, double points) {
  QFont font(face);
  font.setPointSizeF(points);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

}  // namespace

int main(int argc, char** argv) {
  const bool faces = argc > 1 && std::strcmp(argv[1], "faces") == 0;
  QApplication app(argc, argv);
  if (faces) QApplication::setFont(Hinted(QStringLiteral("IPAPGothic"), 9));
  QWidget window;
  window.setWindowTitle(QStringLiteral("VarnethEmpty"));
  window.resize(808, 576);
  if (faces) {
    auto* proportional = new QLabel(QStringLiteral("ステータス 振り分け"), &window);
    proportional->move(8, 8);
    auto* fixed = new QLabel(QStringLiteral("STR 基本値 99"), &window);
    fixed->setFont(Hinted(QStringLiteral("IPAGothic"), 9.75));
    fixed->move(8, 32);
  }
  window.show();
  return QApplication::exec();
}
