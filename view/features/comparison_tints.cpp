// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/features/comparison_tints.h"

#include <cmath>

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QSettings>
#include <QTimer>
#include <QWidget>

#include "data/column_layout.h"
#include "toolkit/q_string.h"
#include "view/controls/form_view.h"
#include "view/controls/translated.h"
#include "view/features/comparison_marks.h"

namespace varneth::view {

namespace {

const QString kShownKey = QStringLiteral("comparison/shown");
const QString kBaseKey = QStringLiteral("comparison/base");
constexpr double kLegible = 4.5;
// Blue and a deep orange, told apart by the eye without colour too: the better tint stays
// light (a tenth of the way to sky blue), the worse one goes as dark as the text allows, so
// that the two keep a contrast of 3:1 also to protanopes and deuteranopes.
const QColor kBetterHue(86, 180, 233);
const QColor kWorseHue(190, 80, 30);
constexpr double kBetterShare = 0.1;

// Relative luminance: each channel is turned from its gamma-coded value into linear light, then
// weighted by how bright the eye finds it. The weights add up to 1, so black gives 0 and white 1.
double Luminance(const QColor& c) {
  auto channel = [](double v) {
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// Linear in each channel: share 0 gives `from`, share 1 gives `to`. A red of 255 moved a tenth of
// the way to 86 becomes about 238.
QColor Mix(const QColor& from, const QColor& to, double share) {
  return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * share),
                          static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * share),
                          static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * share));
}

// The user's input events, after which the form may have changed.
bool IsInput(QEvent::Type type) {
  return type == QEvent::MouseButtonRelease || type == QEvent::KeyRelease ||
         type == QEvent::KeyPress || type == QEvent::InputMethod || type == QEvent::Wheel;
}

}  // namespace

// The lighter colour goes on top, so the order of the arguments does not matter. The 0.05 keeps
// the divisor above zero: white on black is 1.05 / 0.05 = 21, and two equal colours give 1.
double ContrastRatio(const QColor& a, const QColor& b) {
  const double x = Luminance(a);
  const double y = Luminance(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

QColor TintOf(const QPalette& palette, sheet::Standing standing) {
  const QColor base = palette.color(QPalette::Base);
  if (standing == sheet::Standing::Equal) return base;
  const bool better = standing == sheet::Standing::Better;
  const QColor hue = better ? kBetterHue : kWorseHue;
  const QColor text = palette.color(QPalette::Text);
  // Tries the strongest tint first and steps back towards the base colour until the text is
  // legible. Black text on the full orange reaches only about 4.36, so on a white base the loop
  // steps back a few hundredths.
  for (double share = better ? kBetterShare : 1.0; share > 0; share -= 0.02) {
    const QColor tint = Mix(base, hue, share);
    if (ContrastRatio(text, tint) >= kLegible) return tint;
  }
  // No share was legible, so the field stays untinted and its sign alone shows the difference.
  return base;
}

ComparisonTints::ComparisonTints(FormView& view, const sheet::Form1& form, QSettings& settings)
    : QObject(&view), view_(view), form_(form), settings_(settings) {
  shown_ = settings_.value(kShownKey, false).toBool();
  // The stored number may be anything, and base_ must name an existing column. SetBase does not
  // clamp, so its callers must pass 0 to kColumns - 1.
  base_ = std::clamp(settings_.value(kBaseKey, 0).toInt(), 0, data::kColumns - 1);
  // On the application, because input goes to the single controls and not to the view.
  qApp->installEventFilter(this);
  Refresh();
}

void ComparisonTints::SetShown(bool shown) {
  shown_ = shown;
  settings_.setValue(kShownKey, shown);
  Refresh();
}

void ComparisonTints::SetBase(int column) {
  base_ = column;
  settings_.setValue(kBaseKey, column);
  Refresh();
}

// Works out the full wanted state first, then applies it to the widgets: descriptions and signs,
// palettes to restore, palettes to tint, and the outline. It can be called at any time and as
// often as needed.
void ComparisonTints::Refresh() {
  refreshQueued_ = false;
  // Every compared figure's sign and description, none unless the comparison gives one.
  struct Marks {
    QChar sign;
    QString words;
  };
  // Every figure gets an entry even with the comparison off, so that marks left from an earlier
  // state are cleared below.
  std::unordered_map<QWidget*, Marks> marks;
  QRect baseFigures;
  for (int c = 0; c < data::kColumns; ++c) {
    for (const toolkit::TextBox* figure : sheet::ComparedFigures(form_, c)) {
      QWidget* widget = view_.WidgetOf(*figure);
      if (widget == nullptr) continue;
      const bool base = shown_ && c == base_;
      marks[widget] = {QChar(), base ? QString::fromUtf8(sheet::kBaseWords) : QString()};
      // The outline holds the block from HP to ATK; the damage stands apart at the foot.
      if (base && figure->Name() != "Text9") {
        // Grows to the bounding box of the fields, in the view's coordinates because the outline
        // is a child of the view.
        baseFigures |= QRect(widget->mapTo(&view_, QPoint(0, 0)), widget->size());
      }
    }
  }
  std::unordered_map<QWidget*, sheet::Standing> wanted;
  if (shown_) {
    for (const sheet::FigureStanding& figure : sheet::CompareColumns(form_, base_)) {
      QWidget* widget = view_.WidgetOf(*figure.figure);
      if (widget == nullptr || figure.standing == sheet::Standing::Equal) continue;
      wanted.emplace(widget, figure.standing);
      // The sign follows the number and the tint follows the standing, so the two are kept apart:
      // a higher figure need not be the better one.
      marks[widget] = {figure.higher ? kHigherSign : kLowerSign, Translated(figure.words)};
    }
  }
  for (const auto& [widget, mark] : marks) {
    // Set only on a change, since this runs after each input and setting a description notifies
    // assistive tools.
    if (widget->accessibleDescription() != mark.words) widget->setAccessibleDescription(mark.words);
    Mark(*widget, mark.sign);
  }
  for (auto it = own_.begin(); it != own_.end();) {
    if (wanted.contains(it->first)) {
      ++it;
      continue;
    }
    // No longer tinted: the field gets its own palette back, and the entry goes, so that a later
    // tint saves the palette afresh.
    it->first->setPalette(it->second);
    it = own_.erase(it);
  }
  for (const auto& [widget, standing] : wanted) {
    auto own = own_.find(widget);
    // Saved only at the first tint. Later tints start from this copy; starting from the tinted
    // palette would add tint upon tint at each refresh.
    if (own == own_.end()) own = own_.emplace(widget, widget->palette()).first;
    QPalette tinted = own->second;
    tinted.setColor(QPalette::Base, TintOf(own->second, standing));
    if (widget->palette() != tinted) widget->setPalette(tinted);
  }
  if (shown_) {
    if (outline_ == nullptr) outline_ = new BaseOutline(view_);
    outline_->Surround(baseFigures);
  } else if (outline_ != nullptr) {
    outline_->hide();
  }
}

// A sign is made when its field first needs one, then hidden and reused. The field must be a
// QLineEdit, as the cast does not check.
void ComparisonTints::Mark(QWidget& field, QChar sign) {
  auto it = signs_.find(&field);
  if (sign.isNull()) {
    if (it != signs_.end()) it->second->hide();
    return;
  }
  if (it == signs_.end()) {
    it = signs_.emplace(&field, new FigureSign(static_cast<QLineEdit&>(field))).first;
  }
  it->second->Show(sign);
}

bool ComparisonTints::eventFilter(QObject* watched, QEvent* event) {
  if (IsInput(event->type()) && !refreshQueued_) {
    refreshQueued_ = true;
    // The filter sees the event before the control does, so the form has not changed yet. The zero
    // timer waits until the event loop is reached again, and the flag makes one refresh of a burst
    // of events.
    QTimer::singleShot(0, this, [this] { Refresh(); });
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace varneth::view
