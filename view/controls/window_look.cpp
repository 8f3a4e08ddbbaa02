// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/controls/window_look.h"

#include <map>
#include <string>
#include <utility>

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>
#include <QProxyStyle>

#include "view/controls/indicator_pictures.h"

namespace varneth::view {

namespace {

QFont WithFullHinting(QFont font) {
  // Whole-pixel advances: 9.75 point half-width glyphs take 7 pixels instead of 6.5, so the
  // fixed-pitch columns of digits stay aligned and sharp.
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

// The installed face that stands in for a face of the classic window. Named directly, Qt finds
// it at once; through a substitution it first looks for the missing face and asks fontconfig
// for fallback lists for each script of every text (nine queries, 7 % of the start-up).
QString InstalledFace(const std::string& face) {
  static const std::map<std::string, QString> standIns = {
      {"ＭＳ ゴシック", QStringLiteral("IPAGothic")},
      {"ＭＳ Ｐゴシック", QStringLiteral("IPAPGothic")},
  };
  const auto it = standIns.find(face);
  return it != standIns.end() ? it->second : QString::fromStdString(face);
}

// Each byte of the value as two hexadecimal digits, the low one first, as Qt writes the numbers
// of a pixmap's cache key.
QString HexBytes(quint64 value, int bytes) {
  QString digits;
  for (int i = 0; i < bytes; ++i) {
    const auto byte = static_cast<unsigned>((value >> (8 * i)) & 0xffU);
    digits += QLatin1Char("0123456789abcdef"[byte & 0xfU]);
    digits += QLatin1Char("0123456789abcdef"[byte >> 4U]);
  }
  return digits;
}

// Fusion draws a group box's frame from a picture of Qt's own, loaded by name through the pixmap
// cache. Read that way, the picture first has every image format plugin loaded and asked whether
// it reads PNG (libjpeg with them: 1.7 million instructions and 0.2 MB at start-up). It is read
// here as PNG alone and put in the cache under the key the load looks for, so Fusion finds it
// there. Where the key or the picture differ (another Qt), Fusion reads the picture itself, as
// before.
void CacheGroupBoxFrame() {
  constexpr quint64 kPixmapType = 0;  // a pixmap, not a bitmap
  static const bool cached = [] {
    const QFileInfo file(
        QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
    QImageReader reader(file.filePath(), "png");
    reader.setAutoDetectImageFormat(false);  // no plugin is asked
    const QImage picture = reader.read();
    if (picture.isNull()) return false;
    const QString key = QStringLiteral("qt_pixmap") + file.absoluteFilePath() +
                        HexBytes(static_cast<quint32>(file.lastModified().toSecsSinceEpoch()), 4) +
                        HexBytes(static_cast<quint64>(file.size()), 8) + HexBytes(kPixmapType, 4);
    return QPixmapCache::insert(key, QPixmap::fromImage(picture));
  }();
  static_cast<void>(cached);
}

class ClassicIndicators final : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    switch (metric) {
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight: return 13;
      case PM_CheckBoxLabelSpacing:
      case PM_RadioButtonLabelSpacing: return 3;
      default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }

  // A drop-down list opens below the box with at most its visible entries and a scroll bar,
  // not as a menu over the box as tall as its entries (the 50 job levels filled the screen).
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    const bool indicator = element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton;
    if (indicator && option != nullptr && painter != nullptr) {
      indicators_.Draw(*baseStyle(), element, *option, *painter, widget);
      return;
    }
    if (element == PE_FrameGroupBox) CacheGroupBoxFrame();
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }

 private:
  mutable IndicatorPictures indicators_;  // drawing is const; the pictures are only kept
};

}  // namespace

void InstallWindowLook() {
  QApplication::setFont(WithFullHinting(QFont(QStringLiteral("IPAPGothic"), 9)));
  QApplication::setStyle(new ClassicIndicators);  // the application owns it
}

const QFont& ControlFont(const toolkit::Font& font) {
  // The window has two such fonts; sharing them spares each widget its own resolution. Never
  // destroyed: a font must not outlive the application's font cache.
  static auto& made = *new std::map<std::pair<std::string, double>, QFont>;
  auto [it, isNew] = made.try_emplace({font.face, font.points});
  if (isNew) {
    QFont& result = it->second;
    result.setFamily(InstalledFace(font.face));
    result.setPointSizeF(font.points);
    result.setStyleHint(QFont::TypeWriter);
    result = WithFullHinting(result);
  }
  return it->second;
}

}  // namespace varneth::view
