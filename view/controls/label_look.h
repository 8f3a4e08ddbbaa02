// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How a label looks, whoever draws it (the window or frame it stands on, or the widget of a
// label that takes clicks): its caption as shown, fitted to what the controls over it leave
// free, its tooltip, and its picture, as a word-wrapped plain-text QLabel draws it. The fit
// is worked out when it is first wanted (the first paint) and again after each change.

#include <optional>

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QWidget>

#include "toolkit/simple_controls.h"
#include "view/controls/fitted_text.h"

namespace varneth::view {

class LabelLook {
 public:
  // The label standing on the surface, at its place in the surface's pixels.
  LabelLook(const toolkit::Label& label, const QWidget& surface);

  const toolkit::Label& Label() const { return label_; }
  QRect Geometry() const { return geometry_; }
  const QFont& Font() const { return font_; }
  Qt::Alignment Alignment() const;

  // The caption as the label shows it (spaces of the default font widened).
  QString Text() const;
  // How the text is drawn, and within which part of the label (the label's own pixels).
  FittedText Drawn() const;
  QRect TextArea() const;
  QString ToolTip() const;

  // The caption or the mark changed: the fit is worked out again when next wanted.
  void Changed() { fitted_.reset(); }

  // Draws the label into the rectangle `at` of the painter, with the surface's palette and
  // state, clipped to the label.
  void Paint(QPainter& painter, const QRect& at) const;

 private:
  int VisibleWidth() const;

  const toolkit::Label& label_;
  const QWidget& surface_;
  QRect geometry_;
  QFont font_;
  // Measured when first wanted, once the window's controls all exist: nothing moves after that.
  mutable int visibleWidth_ = -1;
  mutable std::optional<FittedText> fitted_;
};

// The widget of a label that takes clicks shows it through a look of its own.
class ShowsLabel {
 public:
  virtual ~ShowsLabel() = default;
  virtual const LabelLook& Look() const = 0;
};

}  // namespace varneth::view
