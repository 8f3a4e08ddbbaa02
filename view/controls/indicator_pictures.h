// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Check box and option button indicators are antialiased shapes and gradients, tens of thousands
// of instructions each, and most of the window's are alike. Each distinct one is drawn once, off
// the window over the pixels it covers, and its picture is copied wherever the same indicator
// lies over the same pixels again: the pixels come out exactly as the style draws them.

#include <array>
#include <compare>
#include <map>
#include <optional>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace varneth::view {

class IndicatorPictures {
 public:
  // Draws `element` with `option` as `style` draws it. The indicators of the Fusion style are
  // reused; anything else (another element or style, a painter that scales, a device whose pixels
  // cannot be read) is drawn by the style each time.
  void Draw(const QStyle& style, QStyle::PrimitiveElement element, const QStyleOption& option,
            QPainter& painter, const QWidget* widget);

 private:
  // What of the option and the painter Fusion's indicators read; together with the pixels
  // beneath, it decides every pixel of the picture.
  struct Look {
    int element;
    int optionType;
    int state;
    int width;
    int height;
    std::array<quint64, 5> colours;
    int windowBrush;
    qreal dpi;
    bool fixedDpi;
    int renderHints;
    auto operator<=>(const Look&) const = default;
  };
  struct Picture {
    QImage beneath;
    QImage drawn;
  };

  static std::optional<Look> LookOf(const QStyle& style, QStyle::PrimitiveElement element,
                                    const QStyleOption& option, const QPainter& painter);

  std::map<Look, std::vector<Picture>> pictures_;
};

}  // namespace varneth::view
