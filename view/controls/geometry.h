// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Twips to the view's pixels: 15 twips make one device-independent pixel at 96 dpi, and Qt's
// high-dpi scaling maps those onto the screen, so the window keeps its shape at 150 % or 200 %.

#include <cmath>

#include <QRect>

#include "toolkit/control.h"

namespace varneth::view {

inline constexpr double kTwipsPerPixel = 15.0;

inline int ToPixels(int twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

inline QRect ToPixels(const toolkit::Rect& rect) {
  return {ToPixels(rect.left), ToPixels(rect.top), ToPixels(rect.width), ToPixels(rect.height)};
}

}  // namespace varneth::view
