#pragma once
// The computed figures of a column, stated once for every tool that speaks of them: the
// array that holds them, how many a column holds, the word a player knows each by, and
// which way is better (higher, but for the cast-time factor 詠唱).

#include <string_view>

#include "sheet/form1.h"

namespace varneth::sheet {

struct OutputFigure {
  ControlArray<toolkit::TextBox> Form1::*array;
  std::string_view name;       // the array's window name
  int perColumn;               // 1, or 2 for a pair
  std::string_view labels[2];  // of the first and the second of a pair
  bool lowerIsBetter = false;
};

inline constexpr OutputFigure kOutputFigures[] = {
    {&Form1::Text3, "Text3", 2, {"HP", "SP"}},
    {&Form1::Text15, "Text15", 1, {"攻撃速度", ""}},
    {&Form1::Text4, "Text4", 1, {"Flee", ""}},
    {&Form1::Text5, "Text5", 1, {"HIT", ""}},
    {&Form1::Text14, "Text14", 1, {"Cri", ""}},
    {&Form1::Text16, "Text16", 1, {"HP/t", ""}},
    {&Form1::Text17, "Text17", 1, {"SP/t", ""}},
    {&Form1::Text18, "Text18", 1, {"詠唱", ""}, true},
    {&Form1::Text7, "Text7", 2, {"MATK 最小", "MATK 最大"}},
    {&Form1::Text8, "Text8", 1, {"ATK", ""}},
    {&Form1::Text9, "Text9", 1, {"ダメージ", ""}},
};

// The output figure of a control by its array's name, or null.
inline const OutputFigure* OutputFigureOf(std::string_view name) {
  for (const OutputFigure& figure : kOutputFigures) {
    if (figure.name == name) return &figure;
  }
  return nullptr;
}

}  // namespace varneth::sheet
