// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Buttons. Check boxes and option buttons leave their state to the model: Qt's own toggling
// and grouping are switched off, a click calls the control's UserClick, and the control's
// value is pushed back. A press anywhere in their rectangle counts, as in the classic window
// (Qt's own hit area is the indicator and the text only).

#include <algorithm>
#include <map>
#include <tuple>
#include <type_traits>

#include <QCheckBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "toolkit/q_string.h"
#include "view/controls/control_widgets.h"
#include "view/controls/fitted_text.h"
#include "view/controls/option_keys.h"
#include "view/controls/translated.h"

namespace varneth::view {

namespace {

// A check box's or option button's caption. A translated caption was not laid out for the
// box: where it does not fit beside the indicator it is drawn narrower, as a label's figure
// is, and the tooltip holds it whole. The window's own captions show as they always have.
template <class Base>
void ShowCaption(Base& button, const QFont& font, std::string_view caption) {
  const QString shown = Translated(caption);
  if (shown == QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()))) {
    button.setText(shown);
    return;
  }
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = shown;
  const bool box = std::is_same_v<Base, QCheckBox>;
  const QRect text = button.style()->subElementRect(
      box ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, &button);
  const FittedText fitted = FitText(shown, font, text.width());
  button.setFont(FittedFont(font, fitted));
  button.setText(fitted.text);
  button.setToolTip(fitted.Fitted() ? shown : QString());
}

template <class Base, class Model>
class ModelButton final : public Base {
 public:
  ModelButton(Model& model, QWidget* parent) : Base(parent), model_(model) {
    Place(*this, model);
    font_ = Base::font();
    Base::setCheckable(true);
    Base::setAutoExclusive(false);
    QObject::connect(this, &QAbstractButton::clicked, this, [this] {
      model_.UserClick();
      Push();
    });
    model.SetObserver([this] { Push(); });
    Push();
  }

 protected:
  bool hitButton(const QPoint& pos) const override { return Base::rect().contains(pos); }
  void nextCheckState() override {}  // the model decides
  void keyPressEvent(QKeyEvent* event) override {
    if constexpr (std::is_same_v<Model, toolkit::OptionButton>) {
      if (MoveWithinGroup(*this, *event)) return;
    }
    Base::keyPressEvent(event);
  }

 private:
  void Push();

  Model& model_;
  QFont font_;  // as placed, before any fitting
};

template <>
void ModelButton<QCheckBox, toolkit::CheckBox>::Push() {
  const QSignalBlocker blocker(this);
  ShowCaption(*this, font_, model_.Caption());
  static constexpr Qt::CheckState kStates[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
  setCheckState(kStates[model_.Value()]);
}

template <>
void ModelButton<QRadioButton, toolkit::OptionButton>::Push() {
  const QSignalBlocker blocker(this);
  ShowCaption(*this, font_, model_.Caption());
  setChecked(model_.Value());
  ShowAsTabStop(*this, model_.Value());
}

// A caption of one sign: the calculator's operator keys.
bool IsSign(const QString& caption) {
  return caption.size() == 1 && !caption[0].isLetterOrNumber();
}

// The outline of a sign in a font, the same in every button that shows it (the stats' "+" and
// "-"), so taken from the face once.
const QPainterPath& SignOutline(const QFont& font, const QString& sign) {
  static std::map<std::tuple<QString, int, QString>, QPainterPath> made;
  auto [it, isNew] = made.try_emplace({font.key(), font.hintingPreference(), sign});
  if (isNew) it->second.addText(0, 0, font, sign);
  return it->second;
}

// A command button wraps its caption inside the button, as the classic window does: "初期化"
// stands in a button 25 pixels wide, one character a line.
class CommandButtonWidget final : public QPushButton {
 public:
  CommandButtonWidget(toolkit::CommandButton& button, QWidget* parent)
      : QPushButton(parent), button_(button) {
    Place(*this, button);
    connect(this, &QPushButton::clicked, this, [this] { button_.UserClick(); });
    font_ = font();
    button.SetObserver([this] { ShowCaption(); });
    ShowCaption();
  }

 protected:
  // Enter presses a focused button, as Space does.
  void keyPressEvent(QKeyEvent* event) override {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !event->isAutoRepeat()) {
      click();
      return;
    }
    QPushButton::keyPressEvent(event);
  }

  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    if (IsSign(text())) {
      DrawSign(painter);
      return;
    }
    painter.drawText(CaptionArea(), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                     text());
  }

 private:
  QRect CaptionArea() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    const int inset = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    return rect().adjusted(inset, inset, -inset, -inset);
  }

  // A translated caption was not laid out for the button: one with a word wider than the
  // button ("Reset" where "初期化" stands one character a line) is drawn narrower, as a check
  // box's caption is. The window's own captions wrap as they always have.
  void ShowCaption() {
    const QString shown = Translated(button_.Caption());
    const QFontMetrics metrics(font_);
    const int width = CaptionArea().width();
    const QStringList words = shown.split(QLatin1Char(' '));
    const bool fits = shown == toolkit::Q(button_.Caption()) ||
                      std::all_of(words.begin(), words.end(), [&](const QString& word) {
                        return metrics.horizontalAdvance(word) <= width;
                      });
    const FittedText fitted = fits ? FittedText{shown} : FitText(shown, font_, width);
    setFont(FittedFont(font_, fitted));
    setText(fitted.text);
  }

  // Larger and bold, its ink centred in the button. The face draws "*" as a small raised dot
  // and "-" as a short dash: they are drawn as the multiplication and minus signs they mean
  // (the caption stays what it is).
  void DrawSign(QStylePainter& painter) {
    QFont sign = font();
    sign.setPointSizeF(sign.pointSizeF() * 1.5);
    sign.setBold(true);
    QString drawn = text();
    if (drawn == u"*") drawn = QStringLiteral("\u00D7");
    if (drawn == u"-") drawn = QStringLiteral("\u2212");
    const QPainterPath& glyph = SignOutline(sign, drawn);
    const QPointF centre = QRectF(rect()).center() - glyph.boundingRect().center();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(glyph.translated(centre), painter.pen().color());
  }

  toolkit::CommandButton& button_;
  QFont font_;
};

}  // namespace

QWidget* MakeCheckBox(toolkit::CheckBox& box, QWidget* parent) {
  return new ModelButton<QCheckBox, toolkit::CheckBox>(box, parent);
}

QWidget* MakeOptionButton(toolkit::OptionButton& button, QWidget* parent) {
  return new ModelButton<QRadioButton, toolkit::OptionButton>(button, parent);
}

QWidget* MakeCommandButton(toolkit::CommandButton& button, QWidget* parent) {
  return new CommandButtonWidget(button, parent);
}

}  // namespace varneth::view
