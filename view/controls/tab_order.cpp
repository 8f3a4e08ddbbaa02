// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/controls/tab_order.h"

#include <algorithm>
#include <tuple>

#include "toolkit/simple_controls.h"
#include "toolkit/text_box.h"

namespace varneth::view {

namespace {

// Where the columns and the panel begin, twips: below the top bar's row, and at the rules.
constexpr int kColumnsTop = 420;
constexpr int kColumnWidth = 3000;
constexpr int kPanelLeft = 9000;

struct Span {
  int top;
  int bottom;
};

int Overlap(Span a, Span b) { return std::min(a.bottom, b.bottom) - std::max(a.top, b.top); }

struct Stop {
  QWidget* widget;
  int section;  // 0 the top bar, 1 .. 3 the columns, 4 the panel
  int left;     // of the control, or of the frame of an option group
  Span span;    // likewise
  int subTop;   // the place inside the group; the control's own top elsewhere
  int subLeft;
  bool button;  // a command button joins the row of the field it stands beside
  int rowTop = 0;
};

int SectionOf(int left, int top) {
  if (left >= kPanelLeft) return 4;
  if (top < kColumnsTop) return 0;
  return 1 + left / kColumnWidth;
}

Stop StopOf(const toolkit::Control& control, QWidget* widget) {
  const toolkit::Rect own = control.rect;
  // A held control's position is inside its frame; an option group stands where its frame does.
  const toolkit::Rect frame = control.parent != nullptr ? control.parent->rect : toolkit::Rect{};
  const bool group = control.GetKind() == toolkit::Kind::OptionButton && control.parent != nullptr;
  const toolkit::Rect placed =
      group ? frame
            : toolkit::Rect{frame.left + own.left, frame.top + own.top, own.width, own.height};
  return {widget,
          SectionOf(placed.left, placed.top),
          placed.left,
          {placed.top, placed.top + placed.height},
          group ? own.top : placed.top,
          group ? own.left : 0,
          control.GetKind() == toolkit::Kind::CommandButton};
}

// Rows of one section: each row is anchored by the first stop of it from the top, and a stop
// joins the row when at least 40 % of its height lies beside the anchor. Lists of 300 twips
// that overlap the row above by 60 start rows of their own.
std::vector<Span> RowsOf(std::vector<Stop*> stops) {
  std::sort(stops.begin(), stops.end(),
            [](const Stop* a, const Stop* b) { return a->span.top < b->span.top; });
  std::vector<Span> rows;
  for (Stop* stop : stops) {
    const int height = stop->span.bottom - stop->span.top;
    if (rows.empty() || Overlap(rows.back(), stop->span) * 5 < height * 2) {
      rows.push_back(stop->span);
    }
    stop->rowTop = rows.back().top;
  }
  return rows;
}

void PlaceInRows(std::vector<Stop>& stops) {
  for (int section = 0; section <= 4; ++section) {
    std::vector<Stop*> anchors;
    std::vector<Stop*> buttons;
    for (Stop& stop : stops) {
      if (stop.section == section) (stop.button ? buttons : anchors).push_back(&stop);
    }
    const std::vector<Span> rows = RowsOf(anchors);
    std::vector<Stop*> alone;
    for (Stop* button : buttons) {
      const auto best = std::max_element(rows.begin(), rows.end(), [button](Span a, Span b) {
        return Overlap(a, button->span) < Overlap(b, button->span);
      });
      if (best != rows.end() && Overlap(*best, button->span) > 0) {
        button->rowTop = best->top;
      } else {
        alone.push_back(button);
      }
    }
    RowsOf(alone);  // rows of buttons only, as the calculator's keys
  }
}

}  // namespace

void OrderTabStops(const std::vector<toolkit::Control*>& controls,
                   const std::function<QWidget*(const toolkit::Control&)>& widgetOf) {
  std::vector<Stop> stops;
  for (const toolkit::Control* control : controls) {
    QWidget* widget = widgetOf(*control);
    if (widget == nullptr || widget->focusPolicy() == Qt::NoFocus) continue;
    if (control->GetKind() == toolkit::Kind::TextBox &&
        static_cast<const toolkit::TextBox*>(control)->outputOnly) {
      // Still selectable with the mouse, to copy a figure.
      widget->setFocusPolicy(Qt::ClickFocus);
      continue;
    }
    stops.push_back(StopOf(*control, widget));
  }
  PlaceInRows(stops);
  const auto key = [](const Stop& s) {
    return std::tuple(s.section, s.rowTop, s.left, s.subTop, s.subLeft);
  };
  std::stable_sort(stops.begin(), stops.end(),
                   [&key](const Stop& a, const Stop& b) { return key(a) < key(b); });
  QWidget* previous = nullptr;
  for (const Stop& stop : stops) {
    if (previous != nullptr) QWidget::setTabOrder(previous, stop.widget);
    previous = stop.widget;
  }
}

}  // namespace varneth::view
