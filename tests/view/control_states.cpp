// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/view/control_states.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "toolkit/shown_text.h"
#include "view/controls/label_look.h"

namespace varneth::view::testing {

namespace VARNETH_UNITY_ID {

using toolkit::Kind;

using varneth::testing::NameOf;

// Reads the display role, which is what data() returns by default, so this is the row's text as
// the view draws it, on screen or not.
QString Entry(const QListView& list, int row) {
  return list.model()->index(row, 0).data().toString();
}

// Ends every item with a bar instead of putting bars between items, so an empty list gives ""
// while a list holding one empty string gives "|". Items a and b give "a|b|".
template <class Items>
std::string Joined(const Items& items) {
  std::string out;
  for (const auto& item : items) (out += item) += "|";
  return out;
}

// Adds the selected index after the entries, as in "a|b| @1", so two lists with equal entries but
// different selections still compare as different.
template <class List>
std::string ListState(const List& list) {
  return Joined(*toolkit::EntriesOf(list)) + " @" + std::to_string(list.ListIndex());
}

// What the model shows, in the form the widget side below is read into.
std::string ModelText(const toolkit::Control& c) {
  // The casts below are unchecked: each relies on GetKind() naming the control's real class.
  switch (c.GetKind()) {
    case Kind::ComboBox: return ListState(static_cast<const toolkit::ComboBox&>(c));
    case Kind::DriveList: return ListState(static_cast<const toolkit::DriveList&>(c));
    case Kind::CheckBox:
    case Kind::OptionButton: return toolkit::CaptionOf(c) + " =" + toolkit::ShownText(c);
    case Kind::FileList: {
      const auto& list = static_cast<const toolkit::FileList&>(c);
      // The folder is part of the state when two windows are compared; ShownPair leaves it out,
      // since the widget's rows are compared without it.
      return list.Folder() + ": " + ListState(list);
    }
    case Kind::DirList: return toolkit::ShownText(c) + ": " + Joined(*toolkit::EntriesOf(c));
    default: return toolkit::ShownText(c);
  }
}

// Must build the same form as ListState. Qt gives -1 as the current index when nothing is chosen.
std::string ComboShown(const QComboBox& combo) {
  std::vector<std::string> items;
  for (int i = 0; i < combo.count(); ++i) items.push_back(combo.itemText(i).toStdString());
  return Joined(items) + " @" + std::to_string(combo.currentIndex());
}

// What the model shows and what the label shows, painted or by its widget.
std::pair<std::string, std::string> LabelPair(const toolkit::Control& c, const LabelLook& label) {
  // A label in the default font shows its spaces as three-per-em spaces.
  QString shown = label.Text();
  shown.replace(QChar(0x2004), QLatin1Char(' '));
  return {ModelText(c), shown.toStdString()};
}

// What the model shows and what the widget shows, in one form; both empty for a control
// that shows nothing that changes.
std::pair<std::string, std::string> ShownPair(const toolkit::Control& c, const QWidget& w) {
  auto text = [](const QString& s) { return s.toStdString(); };
  // Each case expects the widget class it casts to; apart from the memo test, the cast results are
  // used without a null check.
  switch (c.GetKind()) {
    case Kind::TextBox: {
      if (const auto* memo = qobject_cast<const QPlainTextEdit*>(&w)) {
        QString shown = memo->toPlainText();
        // toPlainText() separates lines with "\n" alone, while the model's text is compared with
        // "\r\n"; without this, each memo of several lines would count as different.
        shown.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        return {ModelText(c), text(shown)};
      }
      return {ModelText(c), text(qobject_cast<const QLineEdit*>(&w)->text())};
    }
    case Kind::ComboBox:
    case Kind::DriveList: return {ModelText(c), ComboShown(*qobject_cast<const QComboBox*>(&w))};
    case Kind::CheckBox: {
      const auto* box = qobject_cast<const QCheckBox*>(&w);
      // Qt numbers these states the other way round (partially checked is 1, checked is 2), so the
      // enum can't simply be cast to the model's value.
      const int value = box->checkState() == Qt::Checked            ? 1
                        : box->checkState() == Qt::PartiallyChecked ? 2
                                                                    : 0;
      return {ModelText(c), text(box->text()) + " =" + std::to_string(value)};
    }
    case Kind::OptionButton: {
      const auto* button = qobject_cast<const QRadioButton*>(&w);
      return {ModelText(c), text(button->text()) + (button->isChecked() ? " =1" : " =0")};
    }
    case Kind::CommandButton:
      return {ModelText(c), text(qobject_cast<const QPushButton*>(&w)->text())};
    case Kind::FileList: {
      const auto& model = static_cast<const toolkit::FileList&>(c);
      const auto* list = qobject_cast<const QListView*>(&w);
      std::vector<std::string> items;
      for (int i = 0; i < list->model()->rowCount(); ++i) items.push_back(text(Entry(*list, i)));
      // A Qt view can keep a current row while nothing is selected, so the row counts only when
      // there is a selection.
      const int selected = list->selectionModel()->hasSelection() ? list->currentIndex().row() : -1;
      return {ListState(model), Joined(items) + " @" + std::to_string(selected)};
    }
    case Kind::DirList: {
      // Entries are shown by their last name, indented; the highlight is the user's.
      const auto* list = qobject_cast<const QListView*>(&w);
      std::vector<std::string> names;
      for (const std::string& entry : static_cast<const toolkit::DirList&>(c).Entries()) {
        // "/home/ann" becomes "ann". The root is kept whole, as cutting after its only slash would
        // leave an empty name.
        names.push_back(entry == "/" ? entry : entry.substr(entry.rfind('/') + 1));
      }
      std::vector<std::string> shown;
      for (int i = 0; i < list->model()->rowCount(); ++i) {
        // Trimming takes off the indentation, which the names built above don't have.
        shown.push_back(text(Entry(*list, i).trimmed()));
      }
      return {Joined(names), Joined(shown)};
    }
    case Kind::Label:  // read through its look (LabelPair)
    case Kind::Frame:
    // Two empty strings are equal, so the caller reports no difference for these kinds.
    case Kind::Line: return {};
  }
  return {};
}

}  // namespace VARNETH_UNITY_ID

std::map<std::string, std::string> ModelState(sheet::Form1& form) {
  std::map<std::string, std::string> state;
  // The map is keyed by name and index, so the order in which the controls are listed does not
  // affect a comparison.
  for (const toolkit::Control* c : form.Controls().All()) state[NameOf(*c)] = ModelText(*c);
  state["caption"] = form.window.Caption();
  state["outer size"] =
      std::to_string(form.window.OuterHeight()) + " x " + std::to_string(form.window.OuterWidth());
  state["LayoutPos"] = std::to_string(form.LayoutPos);
  state["MemoPath"] = form.MemoPath;
  for (std::size_t c = 0; c < form.LevelFixed.size(); ++c) {
    state["LevelFixed(" + std::to_string(c) + ")"] = std::to_string(form.LevelFixed[c]);
  }
  return state;
}

std::vector<std::string> WidgetsNotShowingModel(const FormView& view, sheet::Form1& form) {
  std::vector<std::string> out;
  for (const toolkit::Control* c : form.Controls().All()) {
    const QWidget* widget = view.WidgetOf(*c);
    const LabelLook* label = view.LabelOf(*c);
    // Comes before any comparison, so a frame or line that the view lacks is reported too, though
    // ShownPair compares nothing for it.
    if (widget == nullptr && label == nullptr) {
      out.push_back(NameOf(*c) + ": not shown");
      continue;
    }
    // A label look takes precedence over a widget. The widget is dereferenced only without a look,
    // and the check above has then ruled out null.
    const auto [model, shown] = label != nullptr ? LabelPair(*c, *label) : ShownPair(*c, *widget);
    if (model != shown) {
      out.push_back(NameOf(*c) + ": \"" + model + "\" shown as \"" + shown + "\"");
    }
  }
  return out;
}

}  // namespace varneth::view::testing
