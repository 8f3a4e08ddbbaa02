#include "sheet/what_if_words.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "convert/convert.h"
#include "data/column_layout.h"
#include "sheet/form1.h"
#include "sheet/recalc_column.h"
#include "toolkit/shown_text.h"

namespace varneth::sheet {

namespace {

constexpr std::string_view kArrow = " → ";
constexpr std::string_view kStatNames[] = {"STR", "AGI", "VIT", "INT", "DEX", "LUK"};

// A figure of a column: its label, and whether it is a computed one.
struct Figure {
  std::string label;
  bool computed = false;
};

// The figures of the window by their arrays; nothing for the other controls.
std::optional<Figure> FigureOf(const toolkit::Control& c) {
  const std::string& name = c.Name();
  const int i = c.Index();
  if (name == "Text1") {
    const int slot = i % data::kLevelAndStats;
    return Figure{slot == 0 ? "LV" : std::string(kStatNames[slot - 1]), false};
  }
  if (name == "Text2") return Figure{"余り", false};
  if (name == "Label2")
    return Figure{std::string(kStatNames[i % data::kStats]) + " ボーナス", true};
  if (name == "Label6") return Figure{std::string(kStatNames[i % data::kStats]) + " 追加", false};
  struct Named {
    std::string_view name;
    std::string_view even;  // the label of an even index (or of every index)
    std::string_view odd;
  };
  static constexpr Named kOutputs[] = {
      {"Text3", "HP", "SP"},  {"Text15", "攻撃速度", ""}, {"Text4", "Flee", ""},
      {"Text5", "HIT", ""},   {"Text14", "Cri", ""},      {"Text16", "HP/t", ""},
      {"Text17", "SP/t", ""}, {"Text18", "詠唱", ""},     {"Text7", "MATK 最小", "MATK 最大"},
      {"Text8", "ATK", ""},   {"Text9", "ダメージ", ""},
  };
  for (const Named& output : kOutputs) {
    if (output.name != name) continue;
    return Figure{std::string(i % 2 == 1 && !output.odd.empty() ? output.odd : output.even), true};
  }
  return std::nullopt;
}

// Where the control stands in the window, for the reading order.
std::pair<int, int> Place(const toolkit::Control& c) {
  int top = c.rect.top;
  int left = c.rect.left;
  for (const toolkit::Control* frame = c.parent; frame != nullptr; frame = frame->parent) {
    top += frame->rect.top;
    left += frame->rect.left;
  }
  return {top, left};
}

bool IsNumber(const std::string& text) { return convert::StrictNumber(text).has_value(); }

// The digits after the point of a number text in fixed form; none for the exponent form.
std::optional<int> Decimals(const std::string& text) {
  if (text.find_first_of("eE") != std::string::npos) return std::nullopt;
  const std::size_t point = text.find('.');
  return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

}  // namespace

std::optional<double> DifferenceOf(const std::string& before, const std::string& after) {
  const std::optional<double> a = convert::StrictNumber(before);
  const std::optional<double> b = convert::StrictNumber(after);
  if (!a || !b || *a == *b) return std::nullopt;
  double difference = *b - *a;
  const std::optional<int> da = Decimals(before);
  const std::optional<int> db = Decimals(after);
  if (da && db) {
    // 160.2 - 150.25 is 9.949999999999989 in doubles; the figures show two decimals.
    const double scale = std::pow(10.0, std::max(*da, *db));
    difference = std::round(difference * scale) / scale;
  }
  if (!std::isfinite(difference)) return std::nullopt;
  return difference;
}

std::string Difference(const std::string& before, const std::string& after) {
  const std::optional<double> difference = DifferenceOf(before, after);
  if (!difference) return {};
  const std::string text = convert::NumberToText(*difference);
  return *difference > 0 ? "+" + text : text;
}

std::vector<std::string> WhatIfLines(const Form1& form, const WhatIfAnswer& answer,
                                     const Form1& outcome) {
  std::vector<WhatIfAnswer::Change> figures;
  for (const WhatIfAnswer::Change& change : answer.changes) {
    if (FigureOf(*change.now) &&
        toolkit::ShownText(*change.now) != toolkit::ShownText(*change.then)) {
      figures.push_back(change);
    }
  }
  std::stable_sort(figures.begin(), figures.end(),
                   [](const auto& x, const auto& y) { return Place(*x.now) < Place(*y.now); });
  std::vector<std::string> lines;
  for (int c = 0; c < data::kColumns; ++c) {
    if (ColumnComputes(form, c) && !ColumnComputes(outcome, c)) {
      lines.push_back("列 " + std::to_string(c + 1) +
                      " の数値は止まります (数値として読めない欄があります)");
    }
  }
  for (const WhatIfAnswer::Change& change : figures) {
    const Figure figure = *FigureOf(*change.now);
    const std::string before = toolkit::ShownText(*change.now);
    const std::string after = toolkit::ShownText(*change.then);
    std::string line = figure.label + " " + before + std::string(kArrow) + after;
    if (IsNumber(before) && !IsNumber(after)) {
      line += " (数値ではなくなります)";
    } else if (figure.computed) {
      if (const std::string difference = Difference(before, after); !difference.empty()) {
        line += " (" + difference + ")";
      }
    }
    lines.push_back(std::move(line));
  }
  if (lines.empty()) lines.push_back("変化なし");
  return lines;
}

}  // namespace varneth::sheet
