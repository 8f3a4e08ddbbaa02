// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The comparison of the columns as tints and marks: with "比較表示" on, each output figure of
// the two columns other than the base is drawn on one tint where it is better than the base's
// same figure and on another where it is worse, with a ▲ or ▼ where it is higher or lower,
// and assistive tools read the same in its description ("基準より 51 高い"); the base
// column's figures are outlined and marked "基準". The text never changes. The tints are the
// palette's own base colour moved towards blue or a deep orange only as far as keeps the
// text at a contrast of at least 4.5:1. The setting and the base column are remembered
// (QSettings).
// The form changes only in answer to the user's input, so the tints follow it after every
// input event and every column command.

#include <unordered_map>

#include <QColor>
#include <QObject>
#include <QPalette>

#include "sheet/compare_columns.h"
#include "toolkit/text_box.h"

class QSettings;
class QWidget;

namespace varneth::sheet {
class Form1;
}

namespace varneth::view {

class BaseOutline;
class FigureSign;
class FormView;

// The contrast ratio of two colours, 1 to 21, as the accessibility guidelines define it.
double ContrastRatio(const QColor& a, const QColor& b);

// The background of a figure of the standing, for a palette; its base colour for Equal.
QColor TintOf(const QPalette& palette, sheet::Standing standing);

class ComparisonTints final : public QObject {
 public:
  ComparisonTints(FormView& view, const sheet::Form1& form, QSettings& settings);

  bool Shown() const { return shown_; }
  void SetShown(bool shown);
  int Base() const { return base_; }
  void SetBase(int column);

  // The tints as the figures stand now.
  void Refresh();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FormView& view_;
  const sheet::Form1& form_;
  QSettings& settings_;
  bool shown_ = false;
  int base_ = 0;
  // The sign of the field, none to hide it.
  void Mark(QWidget& field, QChar sign);

  bool refreshQueued_ = false;
  std::unordered_map<QWidget*, QPalette> own_;       // each tinted widget's palette before
  std::unordered_map<QWidget*, FigureSign*> signs_;  // children of their fields
  BaseOutline* outline_ = nullptr;
};

}  // namespace varneth::view
