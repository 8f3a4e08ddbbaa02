// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/what_if_words.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "convert/convert.h"
#include "data/column_layout.h"
#include "sheet/accessible_names.h"
#include "sheet/copy_column.h"
#include "sheet/form1.h"
#include "sheet/output_figures.h"
#include "sheet/recalc_column.h"
#include "toolkit/shown_text.h"

namespace varneth::sheet {

namespace {

using Change = WhatIfAnswer::Change;
using toolkit::Control;
using toolkit::Kind;

constexpr std::string_view kArrow = " → ";
// Option groups whose captions say what they select ("Lv可変"): their line needs no label.
constexpr std::string_view kSelfNamedGroups[] = {"Frame1"};

// The stat of element i of an array that holds one element a stat in each column.
std::string_view StatName(int i) { return data::kLevelAndStatNames[1 + i % data::kStats]; }

// The word for a figure of a column, and whether a lower one is better; the accessible name
// for any other control.
struct Label {
  std::string words;
  bool lowerIsBetter = false;
};

Label LabelOf(const Form1& form, const Control& c) {
  const std::string& name = c.Name();
  const int i = c.Index();
  if (name == "Text1") {
    return {std::string(data::kLevelAndStatNames[i % data::kLevelAndStats])};
  }
  if (name == "Text2") return {"余り"};
  if (name == "Label2") return {std::string(StatName(i)) + " ボーナス"};
  if (name == "Label6") return {std::string(StatName(i)) + " 追加"};
  if (const OutputFigure* figure = OutputFigureOf(name, i)) {
    return {std::string(figure->words), figure->lowerIsBetter};
  }
  if (c.GetKind() == Kind::Label) return {"見出し"};  // the target block's, relabelled
  return {NameWithinColumn(form.Controls(), c)};
}

// Where the control stands in the window, for the reading order.
std::pair<int, int> Place(const Control& c) {
  int top = c.rect.top;
  int left = c.rect.left;
  for (const Control* frame = c.parent; frame != nullptr; frame = frame->parent) {
    top += frame->rect.top;
    left += frame->rect.left;
  }
  return {top, left};
}

bool IsNumber(const std::string& text) { return convert::StrictNumber(text).has_value(); }

// The digits after the point of a number text in fixed form; none for the exponent form.
std::optional<int> Decimals(const std::string& text) {
  // "12.50" gives 2 and "820" gives 0, while "1E+20" gives none.
  if (text.find_first_of("eE") != std::string::npos) return std::nullopt;
  const std::size_t point = text.find('.');
  return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

// A caption without the spaces that place it ("  DEF").
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A text as a line quotes it: a long one, a memo's, by its start, so that a line read aloud
// or shown in a tip stays a line whatever the text's size (a whole memo of many megabytes,
// quoted twice a key, took hundreds of megabytes).
constexpr std::size_t kMostQuotedBytes = 200;
std::string Quoted(const std::string& text) {
  if (text.size() <= kMostQuotedBytes) return text;
  std::size_t end = kMostQuotedBytes;  // not inside a character
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end) + "…";
}

const std::string& TextOf(const Control& box) {
  return static_cast<const toolkit::TextBox&>(box).Text();
}

// Whether a change shows in the control's text; a text box's compared where it stands, not
// copied.
bool Shows(const Change& change) {
  if (change.now->GetKind() == Kind::TextBox) return TextOf(*change.now) != TextOf(*change.then);
  return toolkit::ShownText(*change.now) != toolkit::ShownText(*change.then);
}

std::string Arrow(const std::string& before, const std::string& after) {
  return before + std::string(kArrow) + after;
}

// A field or label: its texts, with the difference of two numbers.
std::string NumberLine(const Label& label, const std::string& before, const std::string& after) {
  std::string line = label.words + " " + Arrow(Quoted(before), Quoted(after));
  if (IsNumber(before) && !IsNumber(after)) return line + " (数値ではなくなります)";
  const std::string difference = Difference(before, after);
  if (difference.empty()) return line;
  return line + " (" + difference + (label.lowerIsBetter ? ", 低いほど良い)" : ")");
}

std::string OnOff(const std::string& value) {
  return value == "0" ? "オフ" : value == "1" ? "オン" : "灰色";
}

std::string Entry(const Control& list) {
  const std::string& text = static_cast<const toolkit::ComboBox&>(list).Text();
  return text.empty() ? "なし" : text;
}

// The selected captions of an option group before and after, from its changed buttons.
std::string GroupLine(const Form1& form, const Control& frame, const std::vector<Change>& changes) {
  std::string before = "なし";
  std::string after = "なし";
  for (const Change& change : changes) {
    if (change.now->parent != &frame || change.now->GetKind() != Kind::OptionButton) continue;
    if (toolkit::ShownText(*change.now) == "1") before = toolkit::CaptionOf(*change.now);
    if (toolkit::ShownText(*change.then) == "1") after = toolkit::CaptionOf(*change.then);
  }
  const bool named = std::find(std::begin(kSelfNamedGroups), std::end(kSelfNamedGroups),
                               frame.Name()) == std::end(kSelfNamedGroups);
  return (named ? NameWithinColumn(form.Controls(), frame) + " " : std::string()) +
         Arrow(before, after);
}

// The line of one change; empty for an option button of a group already said.
std::string LineOf(const Form1& form, const Change& change, const std::vector<Change>& changes,
                   std::vector<const Control*>& groupsSaid) {
  const Control& now = *change.now;
  // A text box's texts are read where they stand: a memo's may be many megabytes.
  if (now.GetKind() == Kind::TextBox) {
    return NumberLine(LabelOf(form, now), TextOf(now), TextOf(*change.then));
  }
  const std::string before = toolkit::ShownText(now);
  const std::string after = toolkit::ShownText(*change.then);
  switch (now.GetKind()) {
    case Kind::Label: return NumberLine(LabelOf(form, now), Trimmed(before), Trimmed(after));
    case Kind::CheckBox: return LabelOf(form, now).words + " " + Arrow(OnOff(before), OnOff(after));
    case Kind::ComboBox:
      return LabelOf(form, now).words + " " + Arrow(Entry(now), Entry(*change.then));
    case Kind::OptionButton:
      if (now.parent == nullptr) break;  // every group of the window is a frame's
      if (std::find(groupsSaid.begin(), groupsSaid.end(), now.parent) != groupsSaid.end()) {
        return {};
      }
      groupsSaid.push_back(now.parent);
      return GroupLine(form, *now.parent, changes);
    default: break;
  }
  return LabelOf(form, now).words + " " + Arrow(before, after);
}

bool Clickable(const Control& control) {
  return control.GetKind() == Kind::CommandButton || control.GetKind() == Kind::CheckBox ||
         control.GetKind() == Kind::OptionButton;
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
  const std::string magnitude = convert::NumberToText(std::fabs(*difference));
  return (*difference > 0 ? "+" : "−") + magnitude;
}

std::vector<std::string> WhatIfLines(const Form1& form, const WhatIfAnswer& answer,
                                     const Form1& outcome) {
  std::vector<Change> shown;
  for (const Change& change : answer.changes) {
    if (Shows(change)) shown.push_back(change);
  }
  std::stable_sort(shown.begin(), shown.end(),
                   [](const auto& x, const auto& y) { return Place(*x.now) < Place(*y.now); });
  std::vector<std::string> lines;
  for (int c = 0; c < data::kColumns; ++c) {
    if (ColumnComputes(form, c) && !ColumnComputes(outcome, c)) {
      lines.push_back("列 " + std::to_string(c + 1) +
                      " の数値は止まります (数値として読めない欄があります)");
    }
  }
  for (const std::string& message : answer.messages) lines.push_back("メッセージ: " + message);
  std::vector<const Control*> groupsSaid;
  for (const Change& change : shown) {
    if (std::string line = LineOf(form, change, shown, groupsSaid); !line.empty()) {
      lines.push_back(std::move(line));
    }
  }
  if (answer.captionChanges)
    lines.push_back("題名 " + Arrow(form.window.Caption(), outcome.window.Caption()));
  if (answer.sizeChanges) {
    auto size = [](const Form1& f) {
      return convert::NumberToText(f.window.OuterHeight()) + " × " +
             convert::NumberToText(f.window.OuterWidth());
    };
    lines.push_back("窓の大きさ " + Arrow(size(form), size(outcome)));
  }
  if (lines.empty()) lines.push_back("変化なし");
  return lines;
}

std::optional<std::vector<std::string>> WhatIfTip(const Form1& form, WhatIf& whatIf,
                                                  const UserAction& action) {
  const Control* control = form.Controls().Find(action.name, action.index);
  if (control == nullptr) return std::nullopt;
  const int column = ColumnOfControl(form, *control);
  const bool tipped =
      action.verb == UserAction::Verb::Click
          ? Clickable(*control)
          : action.verb == UserAction::Verb::Pick && control->GetKind() == Kind::ComboBox &&
                action.position >= 0 &&
                action.position < static_cast<int>(toolkit::EntriesOf(*control)->size());
  if (column < 0 || !tipped) return std::nullopt;
  const WhatIfAnswer& answer = whatIf.Ask(action);
  if (answer.refused) return std::nullopt;
  std::vector<std::string> lines{"列 " + std::to_string(column + 1)};
  for (std::string& line : WhatIfLines(form, answer, whatIf.Outcome())) {
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace varneth::sheet
