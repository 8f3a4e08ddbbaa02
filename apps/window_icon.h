// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window's own icon (the window system's _NET_WM_ICON) at every size the program carries,
// from pictures the build decoded (varneth-icon-pixels): the same pixels as the PNGs read at
// the start, without reading them.

#include <QIcon>

namespace varneth::apps {

// What precedes a picture's rows in the program's resources.
struct WindowIconPixels {
  int width;
  int height;
  int bytesPerLine;
  int format;  // QImage::Format
};

QIcon WindowIcon();

}  // namespace varneth::apps
