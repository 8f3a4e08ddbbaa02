// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A reused indicator picture is the one the style would draw: a box whose state, colours, size
// or ground change in turn never shows the picture of what it was before.

#include "view/controls/indicator_pictures.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QImage>
#include <QPainter>
#include <QStyleFactory>

namespace varneth::view::testing {

namespace VARNETH_UNITY_ID {

// One drawing of an indicator. Steps run in order against the same pictures, so what a step tests
// depends on the steps before it as much as on its own values.
struct Step {
  const char* what;
  QStyle::PrimitiveElement element;
  QStyle::State state;
  QColor base;
  QColor window;
  QColor ground;  // beneath the indicator
  // Used for both width and height of the indicator.
  int size;
};

constexpr QStyle::State kOn = QStyle::State_Enabled | QStyle::State_On;
constexpr QStyle::State kOff = QStyle::State_Enabled | QStyle::State_Off;
constexpr QStyle::PrimitiveElement kBox = QStyle::PE_IndicatorCheckBox;
constexpr QStyle::PrimitiveElement kOption = QStyle::PE_IndicatorRadioButton;
const QColor kWhite(255, 255, 255);
const QColor kGrey(239, 239, 239);
const QColor kTint(205, 238, 205);

// Both sides of the comparison come through here, so they differ only in the callback that paints.
// The image has no alpha, so what is compared is the indicator already blended with its ground.
QImage Drawn(const Step& step, int x, const std::function<void(QStyleOption&, QPainter&)>& draw) {
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(step.ground);
  QStyleOptionButton option;
  // The 40 by 30 image holds the largest case whole: size 16 at x = 6 would end before column 22
  // and row 22.
  option.rect = QRect(x, 6, step.size, step.size);
  option.state = step.state;
  option.palette.setColor(QPalette::Base, step.base);
  option.palette.setColor(QPalette::Window, step.window);
  // The state flag alone does not switch the palette, so a step without State_Enabled must also
  // select the disabled colours.
  if (!(step.state & QStyle::State_Enabled)) {
    option.palette.setCurrentColorGroup(QPalette::Disabled);
  }
  QPainter painter(&image);
  draw(option, painter);
  return image;
}

TEST(IndicatorPicturesTest, EachStateIsDrawnAsTheStyleDrawsIt) {
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  // Neighbours often differ in a single input: "on a tint" changes only the ground, "darker
  // window" only the window colour, "larger" only the size. "unchecked again" and "checked once
  // more" return to earlier inputs after others were drawn.
  const std::vector<Step> steps = {
      {"unchecked", kBox, kOff, kWhite, kGrey, kGrey, 13},
      {"checked", kBox, kOn, kWhite, kGrey, kGrey, 13},
      {"unchecked again", kBox, kOff, kWhite, kGrey, kGrey, 13},
      {"tristate", kBox, QStyle::State_Enabled | QStyle::State_NoChange, kWhite, kGrey, kGrey, 13},
      {"pressed", kBox, kOn | QStyle::State_Sunken, kWhite, kGrey, kGrey, 13},
      {"hovered", kBox, kOn | QStyle::State_MouseOver, kWhite, kGrey, kGrey, 13},
      {"focused", kBox, kOn | QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange, kWhite,
       kGrey, kGrey, 13},
      {"disabled", kBox, QStyle::State_On, kWhite, kGrey, kGrey, 13},
      {"tinted", kBox, kOn, kTint, kGrey, kGrey, 13},
      {"on a tint", kBox, kOn, kTint, kGrey, kTint, 13},
      {"darker window", kBox, kOn, kTint, kTint, kTint, 13},
      {"larger", kBox, kOn, kTint, kTint, kTint, 16},
      {"option off", kOption, kOff, kWhite, kGrey, kGrey, 13},
      {"option on", kOption, kOn, kWhite, kGrey, kGrey, 13},
      {"option on a tint", kOption, kOn, kWhite, kGrey, kTint, 13},
      {"option on white", kOption, kOn, kWhite, kGrey, kWhite, 13},
      {"option pressed", kOption, kOn | QStyle::State_Sunken, kWhite, kGrey, kWhite, 13},
      {"checked once more", kBox, kOn, kWhite, kGrey, kGrey, 13},
  };
  // Shared by all steps; a new one per step would have no earlier picture to reuse wrongly.
  IndicatorPictures pictures;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    // "checked" is drawn at x = 3 (i = 1) and its repeat at x = 4 (i = 17).
    const int x = 2 + static_cast<int>(i % 5);  // another place each time: the picture moves
    const QImage expected = Drawn(step, x, [&](QStyleOption& option, QPainter& painter) {
      fusion->drawPrimitive(step.element, &option, &painter);
    });
    const QImage drawn = Drawn(step, x, [&](QStyleOption& option, QPainter& painter) {
      pictures.Draw(*fusion, step.element, option, painter, nullptr);
    });
    // A mismatch names its step and the remaining steps still run.
    EXPECT_TRUE(drawn == expected) << step.what;
  }
}

}  // namespace VARNETH_UNITY_ID

}  // namespace varneth::view::testing
