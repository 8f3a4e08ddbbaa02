// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/controls/indicator_pictures.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QPaintEngine>
#include <QPixmap>

namespace varneth::view {

namespace {

// The palette colours Fusion's indicators are made of.
constexpr std::array<QPalette::ColorRole, 5> kRoles = {
    QPalette::Base, QPalette::Text, QPalette::WindowText, QPalette::Window, QPalette::Highlight};

// Pictures kept for one look over different pixels: a box partly uncovered by a closing popup
// lies over a mix of old and new pixels once, which need not be kept for long.
constexpr std::size_t kKeptPerLook = 4;

// A copy of the pixels of a rectangle of the painter's device, when the raster engine paints
// them into memory. (A copy of the whole image being painted on would copy all its pixels.)
std::optional<QImage> PixelsAt(QPainter& painter, const QRect& onDevice) {
  QPaintEngine* engine = painter.paintEngine();
  if (engine == nullptr || engine->type() != QPaintEngine::Raster) return std::nullopt;
  const QPaintDevice* device = engine->paintDevice();
  QImage pixels;
  if (device->devType() == QInternal::Image) {
    const auto* image = static_cast<const QImage*>(device);
    if (image->rect().contains(onDevice)) pixels = image->copy(onDevice);
  } else if (device->devType() == QInternal::Pixmap) {
    const auto* pixmap = static_cast<const QPixmap*>(device);
    if (pixmap->rect().contains(onDevice)) pixels = pixmap->copy(onDevice).toImage();
  }
  const QImage::Format format = pixels.format();
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) {
    return std::nullopt;
  }
  pixels.setDevicePixelRatio(1);
  return pixels;
}

// Where the painter puts a rectangle on its device, when it puts it there whole pixel for pixel.
std::optional<QRect> OnDevice(const QPainter& painter, const QRect& rect) {
  const QTransform& transform = painter.deviceTransform();
  if (transform.type() > QTransform::TxTranslate) return std::nullopt;
  if (transform.dx() != std::trunc(transform.dx()) ||
      transform.dy() != std::trunc(transform.dy())) {
    return std::nullopt;
  }
  return rect.translated(static_cast<int>(transform.dx()), static_cast<int>(transform.dy()));
}

}  // namespace

std::optional<IndicatorPictures::Look> IndicatorPictures::LookOf(const QStyle& style,
                                                                 QStyle::PrimitiveElement element,
                                                                 const QStyleOption& option,
                                                                 const QPainter& painter) {
  const bool indicator =
      element == QStyle::PE_IndicatorCheckBox || element == QStyle::PE_IndicatorRadioButton;
  if (!indicator || style.name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
    return std::nullopt;
  }
  // A picture drawn with the painter's defaults stands in only for such a painter.
  if (painter.opacity() != 1.0 ||
      painter.compositionMode() != QPainter::CompositionMode_SourceOver) {
    return std::nullopt;
  }
  Look look{.element = element,
            .optionType = option.type,
            .state = static_cast<int>(option.state),
            .width = option.rect.width(),
            .height = option.rect.height(),
            .colours = {},
            .windowBrush = option.palette.window().style(),
            .dpi = option.fontMetrics.fontDpi(),
            .fixedDpi = QCoreApplication::testAttribute(Qt::AA_Use96Dpi),
            .renderHints = static_cast<int>(painter.renderHints())};
  for (std::size_t i = 0; i < kRoles.size(); ++i) {
    const QColor colour = option.palette.color(kRoles[i]);
    // Lighter and darker shades are worked out in the colour's own model: only RGB colours are
    // told apart by their RGB value (a colour of another model differs from its RGB form).
    if (!colour.isValid() || colour.toRgb() != colour) return std::nullopt;
    look.colours[i] = colour.rgba64();
  }
  return look;
}

void IndicatorPictures::Draw(const QStyle& style, QStyle::PrimitiveElement element,
                             const QStyleOption& option, QPainter& painter, const QWidget* widget) {
  const std::optional<Look> look = LookOf(style, element, option, painter);
  const std::optional<QRect> onDevice = OnDevice(painter, option.rect);
  std::optional<QImage> beneath = look && onDevice ? PixelsAt(painter, *onDevice) : std::nullopt;
  if (!beneath) {
    style.drawPrimitive(element, &option, &painter, widget);
    return;
  }
  std::vector<Picture>& pictures = pictures_[*look];
  auto picture = std::find_if(pictures.begin(), pictures.end(),
                              [&](const Picture& p) { return p.beneath == *beneath; });
  if (picture == pictures.end()) {
    QImage drawn = *beneath;
    {
      QPainter offWindow(&drawn);
      offWindow.setRenderHints(painter.renderHints());
      offWindow.setBrushOrigin(painter.brushOrigin());
      offWindow.translate(-option.rect.topLeft());
      style.drawPrimitive(element, &option, &offWindow, widget);
    }
    if (pictures.size() == kKeptPerLook) pictures.erase(pictures.begin());
    pictures.push_back({std::move(*beneath), std::move(drawn)});
    picture = pictures.end() - 1;
  }
  painter.save();
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(option.rect.topLeft(), picture->drawn);
  painter.restore();
}

}  // namespace varneth::view
