#pragma once
// The one place that composes the tooltip of a field or label from what the view knows of it,
// so that each reason for a tooltip keeps the others': why the field stops its column, and
// the whole text where the box draws it fitted.

#include <QString>

namespace varneth::view {

// The text a field or label holds, how it is drawn, and whether it stops its column.
QString ControlToolTip(const QString& wholeText, bool drawnFitted, bool stopsColumn);

}  // namespace varneth::view
