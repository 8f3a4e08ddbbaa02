#pragma once
// The one place that composes the tooltips of the window from what the view knows: of a field
// or label, so that each reason for a tooltip keeps the others' (why the field stops its
// column, the whole text where the box draws it fitted), and of a button or a list entry,
// what its click or pick would change.

#include <string>
#include <vector>

#include <QString>

namespace varneth::view {

// The text a field or label holds, how it is drawn, and whether it stops its column.
QString ControlToolTip(const QString& wholeText, bool drawnFitted, bool stopsColumn);

// What a click or a pick in column c (0..2) would change: the column, then one line each.
QString WhatIfToolTip(int column, const std::vector<std::string>& changes);

}  // namespace varneth::view
