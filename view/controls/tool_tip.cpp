// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/controls/tool_tip.h"

#include <QStringList>

#include "view/controls/translated.h"

namespace varneth::view {

QString StopsColumnWords() { return Translated("数値を入力してください"); }

QString ControlToolTip(const QString& wholeText, bool drawnFitted, bool stopsColumn) {
  // The reason for the stop comes first, then the whole text on its own line; with neither, the
  // result is empty and Qt shows no tooltip.
  QStringList lines;
  if (stopsColumn) lines << StopsColumnWords();
  if (drawnFitted) lines << wholeText;
  return lines.join(QLatin1Char('\n'));
}

}  // namespace varneth::view
