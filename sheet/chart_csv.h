// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A chart as a table for a spreadsheet: a header of the input's and the columns' names, then
// one row per value of the input with each column's figure as the window shows it (the text
// the driver's curve prints), comma-separated, CR LF line ends; a cell that holds a comma, a
// quote or a line end is quoted.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/column_layout.h"
#include "sheet/chart_series.h"

namespace varneth::sheet {

using ChartLines = std::array<std::vector<ChartPoint>, data::kColumns>;

// The lines are of one range: every column holds the same values, or none where its line
// could not be traced (its cells stay empty).
std::string ChartCsv(std::string_view input, std::string_view figure, const ChartLines& lines);

}  // namespace varneth::sheet
