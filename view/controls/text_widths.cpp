// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/controls/text_widths.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QFontMetricsF>
#include <QHash>

namespace varneth::view {

namespace {

// Figures change with every click: a font's widths are forgotten when this many are kept.
constexpr qsizetype kMostWidths = 4096;

struct FontWidths {
  QFont font;
  QHash<QString, int> widths;
};

}  // namespace

int TextWidth(const QString& text, const QFont& font) {
  // A handful of fonts (the window's faces and their stretches). Never destroyed: a font must
  // not outlive the application's font cache.
  static auto& fonts = *new std::vector<FontWidths>;
  auto kept = std::find_if(fonts.begin(), fonts.end(),
                           [&font](const FontWidths& widths) { return widths.font == font; });
  if (kept == fonts.end()) kept = fonts.insert(fonts.end(), FontWidths{font, {}});
  QHash<QString, int>& widths = kept->widths;
  if (const auto found = widths.constFind(text); found != widths.cend()) return *found;
  if (widths.size() >= kMostWidths) widths.clear();
  const int width = static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
  widths.insert(text, width);
  return width;
}

}  // namespace varneth::view
