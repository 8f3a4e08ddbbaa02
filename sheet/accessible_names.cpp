// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/accessible_names.h"

#include <algorithm>
#include <functional>
#include <span>
#include <string_view>

#include "data/column_layout.h"
#include "sheet/output_figures.h"
#include "toolkit/shown_text.h"
#include "toolkit/simple_controls.h"

namespace varneth::sheet {

namespace {

using toolkit::Control;
using toolkit::Registry;

// The column of a per-column control, from where it stands (held controls by their frame).
int ColumnOf(const Control& control) {
  const int left = control.rect.left + (control.parent != nullptr ? control.parent->rect.left : 0);
  return left / data::kColumnShift;
}

// A caption as one line of words: the runs of spaces that lay out "HP        /t" are one.
std::string Words(std::string_view caption) {
  std::string out;
  bool space = false;
  for (const char ch : caption) {
    if (ch == ' ') {
      space = !out.empty();
      continue;
    }
    if (space) out += ' ';
    space = false;
    out += ch;
  }
  return out;
}

// One control seen from its column: the elements of an array in a column are told apart by
// their rank in the window's order, which is the order of the definition's rows.
class Place {
 public:
  Place(const Registry& controls, const Control& control, bool inColumn)
      : controls_(controls), control_(control), column_(inColumn ? ColumnOf(control) : -1) {}

  int Column() const { return column_; }
  // The control's rank among its array's elements in its column; its index outside the columns.
  int Slot() const {
    if (column_ < 0) return control_.Index();
    int rank = 0;
    for (const Control* other : controls_.All()) {
      if (other == &control_) return rank;
      if (InThisColumn(*other, control_.Name())) ++rank;
    }
    return rank;
  }
  std::string Caption() const { return Words(toolkit::CaptionOf(control_)); }
  // The caption of the rank-th element of another array in the same column.
  std::string CaptionOf(std::string_view array, int rank) const {
    for (const Control* other : controls_.All()) {
      if (InThisColumn(*other, array) && rank-- == 0) return Words(toolkit::CaptionOf(*other));
    }
    return {};
  }

 private:
  bool InThisColumn(const Control& other, std::string_view array) const {
    return other.Name() == array && (column_ < 0 || ColumnOf(other) == column_);
  }

  const Registry& controls_;
  const Control& control_;
  int column_;
};

using Namer = std::function<std::string(const Place&)>;

struct Rule {
  std::string_view array;
  bool inColumn;  // the name starts with the column: "列1 "
  Namer name;
};

Namer Fixed(std::string_view words) {
  return [words](const Place&) { return std::string(words); };
}
Namer OwnCaption(std::string_view after = {}) {
  return [after](const Place& p) { return p.Caption() + std::string(after); };
}
// Named by a label of the column, the label's caption followed by more words.
Namer LabelledBy(std::string_view label, int rank, std::string_view after = {}) {
  return [label, rank, after](const Place& p) {
    return p.CaptionOf(label, rank) + std::string(after);
  };
}
// An unlabelled check box repeats the effect of the captioned box right of it.
Namer Repeats(std::string_view box, std::string_view after) { return LabelledBy(box, 0, after); }
// The "+" and "-" of a pair: slot 2k raises, slot 2k + 1 lowers what the k-th label names.
Namer Steps(std::string_view label, int firstRank, std::string_view what) {
  return [label, firstRank, what](const Place& p) {
    const int slot = p.Slot();
    return p.CaptionOf(label, firstRank + slot / 2) + std::string(what) +
           (slot % 2 == 0 ? "を 1 上げる" : "を 1 下げる");
  };
}
// The job bonus and the extra bonus of stat s, slot s of their arrays, with the figure they
// show: they are no Tab stops, and a screen reader reads a name before a description.
Namer OfStat(std::string_view what) {
  return [what](const Place& p) {
    return p.CaptionOf("Label1", p.Slot() + 1) + std::string(what) + " " + p.Caption();
  };
}
Namer Heading() { return OwnCaption(" 見出し"); }

const std::vector<Rule>& Rules() {
  static const std::vector<Rule> rules = {
      // The top bar.
      {"Title", false, OwnCaption(" (窓の大きさを切り替える)")},
      {"Command3", false,
       [](const Place& p) {
         return p.Caption() + (p.Slot() == 0 ? " (キャラクターファイルに保存する)"
                                             : " (キャラクターファイルを読み込む)");
       }},
      {"Text6", false, Fixed("キャラクターファイル名")},
      {"File1", false, Fixed("キャラクターファイル一覧")},
      {"Line1", false, [](const Place& p) { return "区切り線 " + std::to_string(p.Slot() + 1); }},
      // The inputs of a column.
      {"Combo1", true, Fixed("職業")},
      {"Combo2", true, Fixed("ジョブLv")},
      {"Text1", true, [](const Place& p) { return p.CaptionOf("Label1", p.Slot()); }},
      {"Command1", true, Steps("Label1", 0, " ")},
      {"Label2", true, OfStat(" ジョブボーナス")},
      {"Command2", true, Steps("Label1", 1, " の追加ボーナス")},
      {"Label6", true, OfStat(" 追加ボーナス")},
      {"Frame1", true, Fixed("Lv モード")},
      {"Option1", true, OwnCaption()},
      {"Text2", true, LabelledBy("Label1", data::kLevelAndStats)},  // 余り, after the stats
      {"Command4", true, OwnCaption()},
      {"Combo3", true, Fixed("騎乗")},
      {"Combo4", true, LabelledBy("Label12", 0)},
      {"Combo7", true, LabelledBy("Label12", 0, " 数値")},
      {"Combo5", true, LabelledBy("Label12", 1)},
      {"Combo8", true, LabelledBy("Label12", 1, " 数値")},
      {"Combo6", true, LabelledBy("Label13", 0)},
      {"Frame2", true, LabelledBy("Label15", 0)},
      {"Option2", true, OwnCaption()},
      {"Text10", true, LabelledBy("Label10", 0)},
      {"Text11", true, LabelledBy("Label11", 0)},
      {"Text19", true, LabelledBy("Label11", 0, " +")},
      // The target's labels change with the damage mode; the fields keep one name.
      {"Text20", true, Fixed("対象 DEF")},
      {"Text21", true, Fixed("対象 VIT")},
      {"Text22", true, Fixed("対象 VIT の右")},
      {"Combo9", true, LabelledBy("Label24", 0)},
      // The check boxes: by their captions; an unlabelled one by the box whose effect it repeats.
      {"Check15", true, Repeats("Check16", " 追加")},
      {"Check18", true, Repeats("Check19", " 追加")},
      {"Check21", true, Repeats("Check24", " 追加 1")},
      {"Check22", true, Repeats("Check24", " 追加 2")},
      {"Check23", true, Repeats("Check24", " 追加 3")},
      {"Check25", true, Repeats("Check26", " 追加")},
      {"Check32", true, Fixed("魔法ダメージ")},
      // The outputs are named by the figure table (FigureName).
      {"Line2", true, LabelledBy("Label7", 0, " の間の線")},
      // The labels: headings by their captions; the two units and the repeated "Cri" by what
      // they stand beside.
      {"Label17", true, LabelledBy("Label16", 0, " の %")},
      {"Label25", true, LabelledBy("Label24", 0, " の %")},
      {"Label27", true, OwnCaption(" 行の見出し")},
      {"Label22", true, [](const Place& p) { return "対象 " + p.Caption() + " 見出し"; }},
      {"Label23", true, [](const Place& p) { return "対象 " + p.Caption() + " 見出し"; }},
      {"Label9", true, [](const Place& p) { return "ダメージ " + p.Caption() + " 見出し"; }},
      // The workspace panel.
      {"Drive1", false, Fixed("ドライブ")},
      {"Dir1", false, Fixed("フォルダ")},
      {"File2", false, Fixed("メモのファイル一覧")},
      {"Text12", false, Fixed("メモファイルのパス")},
      {"Command5", false,
       [](const Place& p) {
         static constexpr std::string_view kDoes[] = {
             " (メモを新しくする)", " (メモファイルを開く)", " (メモをファイルに保存する)",
             " (メモに「にょ」を入れる)", " (メモに「にゅ」を入れる)"};
         const auto slot = static_cast<std::size_t>(p.Slot());
         return p.Caption() + std::string(slot < std::size(kDoes) ? kDoes[slot] : "");
       }},
      {"Text13", false, Fixed("メモ")},
      {"CalcCheck1", false, OwnCaption()},
      {"CalcText1", false, Fixed("電卓の表示")},
      {"CalcC1", false, [](const Place& p) { return "電卓 " + p.Caption(); }},
      {"CalcC2", false, [](const Place& p) { return "電卓 " + p.Caption(); }},
      {"CalcC3", false, [](const Place& p) { return "電卓 " + p.Caption(); }},
  };
  return rules;
}

// A control without a rule of its own: a check box or option button of a column by its
// caption, a label of a column as the heading it is.
std::string ByKind(const Registry& controls, const Control& control) {
  switch (control.GetKind()) {
    case toolkit::Kind::CheckBox: return OwnCaption()(Place(controls, control, true));
    case toolkit::Kind::Label: return Heading()(Place(controls, control, true));
    default: return {};
  }
}

// An output field by the label that captions it and the words after that.
std::string FigureName(const Place& place, const OutputFigure& figure) {
  if (figure.caption.empty()) return std::string(figure.spoken);
  return place.CaptionOf(figure.caption, figure.captionSlot) + std::string(figure.spoken);
}

// The name without its column, and whether it is one of a column.
std::pair<std::string, bool> Named(const Registry& controls, const Control& control) {
  if (const OutputFigure* figure = OutputFigureOf(control.Name(), control.Index())) {
    return {FigureName(Place(controls, control, true), *figure), true};
  }
  const auto& rules = Rules();
  const auto rule = std::find_if(rules.begin(), rules.end(),
                                 [&](const Rule& r) { return r.array == control.Name(); });
  std::string name = rule != rules.end() ? rule->name(Place(controls, control, rule->inColumn))
                                         : ByKind(controls, control);
  const bool inColumn = rule != rules.end() ? rule->inColumn : !name.empty();
  return {std::move(name), inColumn};
}

}  // namespace

std::string AccessibleName(const Registry& controls, const Control& control) {
  auto [name, inColumn] = Named(controls, control);
  if (name.empty() || !inColumn) return name;
  return "列" + std::to_string(ColumnOf(control) + 1) + " " + name;
}

std::string NameWithinColumn(const Registry& controls, const Control& control) {
  return Named(controls, control).first;
}

}  // namespace varneth::sheet
