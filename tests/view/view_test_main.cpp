// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The view tests need a QApplication; without a display they run on the offscreen platform
// (ctest's test discovery runs this binary without the tests' environment).

#include <gtest/gtest.h>

#include <cstdlib>

#include <QApplication>

#include "view/controls/window_look.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0);
  QApplication app(argc, argv);
  varneth::view::InstallWindowLook();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
