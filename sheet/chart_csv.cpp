// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/chart_csv.h"

namespace varneth::sheet {

namespace {

// Builds the chart's table as one string, with Cell quoting the texts that need it and doubling
// the quotes inside them, so a"b becomes "a""b".
std::string Cell(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char ch : text) {
    if (ch == '"') quoted += '"';
    quoted += ch;
  }
  return quoted + '"';
}

}  // namespace

std::string ChartCsv(std::string_view input, std::string_view figure, const ChartLines& lines) {
  std::string csv = Cell(input);
  // The input's values are taken from the longest line, because an untraced column is empty; if
  // all are empty, only the header is written.
  const std::vector<ChartPoint>* values = &lines.front();
  for (int c = 0; c < data::kColumns; ++c) {
    csv += ',' + Cell("列" + std::to_string(c + 1) + " " + std::string(figure));
    const std::vector<ChartPoint>& line = lines[static_cast<std::size_t>(c)];
    if (line.size() > values->size()) values = &line;
  }
  csv += "\r\n";
  for (std::size_t row = 0; row < values->size(); ++row) {
    csv += std::to_string((*values)[row].value);
    for (const std::vector<ChartPoint>& line : lines) {
      // Written even where the line has no point, so later columns keep their place.
      csv += ',';
      if (row < line.size()) csv += Cell(line[row].shown);
    }
    csv += "\r\n";
  }
  return csv;
}

}  // namespace varneth::sheet
