#include "view/controls/tool_tip.h"

#include <QStringList>

namespace varneth::view {

QString ControlToolTip(const QString& wholeText, bool drawnFitted, bool stopsColumn) {
  QStringList lines;
  if (stopsColumn) lines << QStringLiteral("数値を入力してください");
  if (drawnFitted) lines << wholeText;
  return lines.join(QLatin1Char('\n'));
}

}  // namespace varneth::view
