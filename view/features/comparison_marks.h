// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The comparison's marks that need no colour, drawn over the window beside the tints: a ▲ or
// ▼ inside a figure higher or lower than the base's, at the edge its text leaves free, and a dashed
// outline with "基準" around the base column's figures. They take no input and change no text.

#include <QString>
#include <QWidget>

class QLineEdit;

namespace varneth::view {

inline constexpr QChar kHigherSign = QChar(0x25B2);  // ▲
inline constexpr QChar kLowerSign = QChar(0x25BC);   // ▼

// Over a figure field, of which it is a child.
class FigureSign final : public QWidget {
 public:
  explicit FigureSign(QLineEdit& field);
  QChar Sign() const { return sign_; }
  void Show(QChar sign);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QChar sign_;
};

// Over the window, around the rectangle (in the window's coordinates) of the base's figures.
class BaseOutline final : public QWidget {
 public:
  explicit BaseOutline(QWidget& window);
  void Surround(const QRect& figures);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

inline const QString kBaseMark = QStringLiteral("基準");

}  // namespace varneth::view
