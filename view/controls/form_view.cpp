// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/controls/form_view.h"

#include <QApplication>
#include <QHelpEvent>
#include <QResizeEvent>
#include <QString>

#include "view/accessibility/accessibility.h"
#include "view/controls/control_widgets.h"
#include "view/controls/geometry.h"
#include "view/controls/label_look.h"
#include "view/controls/painted_labels.h"
#include "view/controls/tab_order.h"
#include "view/controls/warning_box.h"

namespace varneth::view {

namespace {

// The frame the window size table was written for: caption bar and borders. This platform's
// frame differs, so the client area gets the outer size less this frame.
constexpr int kClassicFrameHeight = 405;
constexpr int kClassicFrameWidth = 120;

int ClientPixels(int outerTwips, int frameTwips, int editionClientTwips) {
  return ToPixels(outerTwips > 0 ? outerTwips - frameTwips : editionClientTwips);
}

int OuterTwips(int clientPixels, int frameTwips) {
  return static_cast<int>(clientPixels * kTwipsPerPixel) + frameTwips;
}

}  // namespace

FormView::FormView(toolkit::Registry& controls, toolkit::Window& window)
    : controls_(controls), window_(window) {
  PrepareForAssistiveTools();
  const std::vector<toolkit::Control*>& all = controls.All();
  for (toolkit::Control* control : all) Create(*control);
  // Labels and lines are drawn on the surface of the window (or frame) under every control
  // that has a window of its own, whatever the order: the fields cover the blank middle of
  // "HP        /t". Lowering them last to first keeps their own order; the painted labels lie
  // under them all.
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    const toolkit::Kind kind = (*it)->GetKind();
    QWidget* widget = WidgetOf(**it);
    if (widget != nullptr && (kind == toolkit::Kind::Label || kind == toolkit::Kind::Line)) {
      widget->lower();
    }
  }
  OrderTabStops(all, [this](const toolkit::Control& control) { return WidgetOf(control); });
  ExposeToAssistiveTools(controls, [this](const toolkit::Control& c) { return WidgetOf(c); });
  window.SetObserver([this] { PushWindow(); });
  window.SetMessageSink([this](std::string_view text) { ShowWarning(this, text); });
  window.SetQuestionSink([this](std::string_view text) { return AskYesNo(this, text); });
  focusConnection_ = connect(qApp, &QApplication::focusChanged, this,
                             [this](QWidget*, QWidget* now) { FocusMoved(now); });
  PushWindow();
}

FormView::~FormView() {
  // The controls outlive their widgets.
  disconnect(focusConnection_);
  for (toolkit::Control* control : controls_.All()) control->SetObserver({});
  window_.SetObserver({});
  window_.SetMessageSink({});
  window_.SetQuestionSink({});
}

QWidget* FormView::WidgetOf(const toolkit::Control& control) const {
  const auto it = widgets_.find(&control);
  return it == widgets_.end() ? nullptr : it->second;
}

const LabelLook* FormView::LabelOf(const toolkit::Control& control) const {
  if (const auto it = painted_.find(&control); it != painted_.end()) return &it->second->Look();
  const auto* shows = dynamic_cast<const ShowsLabel*>(WidgetOf(control));
  return shows != nullptr ? &shows->Look() : nullptr;
}

toolkit::Control* FormView::ControlOf(const QWidget& widget) const {
  const auto it = controlOf_.find(&widget);
  return it == controlOf_.end() ? nullptr : it->second;
}

QObject* FormView::ObjectOf(const toolkit::Control& control) const {
  if (const auto it = painted_.find(&control); it != painted_.end()) return it->second;
  return WidgetOf(control);
}

QWidget* FormView::Create(toolkit::Control& control) {
  if (QWidget* made = WidgetOf(control)) return made;
  // A frame comes before its contents, but the order of the registry does not depend on it.
  QWidget* parent = control.parent != nullptr ? Create(*control.parent) : this;
  if (control.GetKind() == toolkit::Kind::Label && !control.onClick) {
    painted_.emplace(&control, new PaintedLabel(static_cast<toolkit::Label&>(control), *parent));
    return nullptr;
  }
  QWidget* widget = CreateControlWidget(control, parent);
  widgets_.emplace(&control, widget);
  controlOf_.emplace(widget, &control);
  return widget;
}

void FormView::PushWindow() {
  setWindowTitle(QString::fromStdString(window_.Caption()));
  const bool sizeChanged =
      window_.OuterHeight() != shownOuterHeight_ || window_.OuterWidth() != shownOuterWidth_;
  if (sizeChanged && !followingSize_) {
    // Both sides at once: a layout step sets the height and then the width, and a hand-resized
    // window takes the whole size of the step.
    shownOuterHeight_ = window_.OuterHeight();
    shownOuterWidth_ = window_.OuterWidth();
    followingSize_ = true;
    resize(ClientPixels(shownOuterWidth_, kClassicFrameWidth, window_.clientWidth),
           ClientPixels(shownOuterHeight_, kClassicFrameHeight, window_.clientHeight));
    followingSize_ = false;
  }
  if (window_.Focus() != shownFocus_) {
    shownFocus_ = window_.Focus();
    if (QWidget* widget = shownFocus_ != nullptr ? WidgetOf(*shownFocus_) : nullptr) {
      widget->setFocus(Qt::OtherFocusReason);
    }
  }
}

bool FormView::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip &&
      ShowLabelToolTip(*this, *static_cast<QHelpEvent*>(event))) {
    return true;
  }
  return QWidget::event(event);
}

void FormView::paintEvent(QPaintEvent* event) { PaintLabels(*this, *event); }

void FormView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  HideWhatLiesOutside();
  if (followingSize_) return;
  // As the classic window's Height and Width do, the form's outer size follows a hand resize;
  // the next layout step then sets the whole size again, even to the values it had. The
  // form's echo (height first, then width) must not resize the window back, and a late
  // notice of an earlier size is put right by the notice that follows it.
  shownOuterHeight_ = OuterTwips(event->size().height(), kClassicFrameHeight);
  shownOuterWidth_ = OuterTwips(event->size().width(), kClassicFrameWidth);
  followingSize_ = true;
  window_.SetOuterHeight(shownOuterHeight_);
  window_.SetOuterWidth(shownOuterWidth_);
  followingSize_ = false;
}

// A smaller layout leaves controls beyond the window's edges: hidden, they are no Tab stops
// and an assistive tool does not take them for shown. Nothing of them could be seen.
void FormView::HideWhatLiesOutside() {
  for (const auto& [control, widget] : widgets_) {
    if (widget->parentWidget() == this) widget->setVisible(rect().intersects(widget->geometry()));
  }
}

void FormView::FocusMoved(QWidget* now) {
  for (QWidget* widget = now; widget != nullptr && widget != this;
       widget = widget->parentWidget()) {
    const auto it = controlOf_.find(widget);
    if (it == controlOf_.end()) continue;
    shownFocus_ = it->second;
    if (window_.Focus() != it->second) window_.SetFocus(*it->second);
    return;
  }
}

}  // namespace varneth::view
