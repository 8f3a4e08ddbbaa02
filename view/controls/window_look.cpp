// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/controls/window_look.h"

#include <map>
#include <string>
#include <utility>

#include <QApplication>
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
