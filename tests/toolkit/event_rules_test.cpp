// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's event-delivery rules, which every handler of the planner relies on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/option_button.h"
#include "toolkit/simple_controls.h"
#include "toolkit/text_box.h"
#include "toolkit/window.h"

namespace varneth::toolkit {
namespace VARNETH_UNITY_ID {

// A new box is empty, so just the first "1" and the first "" alter the text.
TEST(TextBoxEvents, ChangeOnlyWhenTheTextDiffers) {
  TextBox box("Text1", 0);
  int changes = 0;
  box.onChange = [&] { ++changes; };
  box.SetText("1");
  box.SetText("1");
  box.SetText("");
  box.SetText("");
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(box.Text(), "");
}

TEST(TextBoxEvents, ChangeIsHeardWithTheOldTextGone) {
  // A memo of a megabyte emptied ("新規") or replaced by a short one: the listeners, a view
  // among them, find no buffer of the old size behind the new text.
  constexpr std::size_t kLarge = std::size_t{1} << 20;
  for (const std::string& next : {std::string(), std::string("にょ"), std::string(64, 'b')}) {
    TextBox memo("Text13", 0);
    memo.SetText(std::string(kLarge, 'a'));
    std::size_t heard = kLarge;
    memo.onChange = [&] { heard = memo.Text().capacity(); };
    memo.SetText(next);
    EXPECT_EQ(memo.Text(), next);
    EXPECT_LT(heard, kLarge / 2) << next.size();
  }
}

TEST(TextBoxEvents, ChangeRunsNestedInsideTheWriter) {
  // A handler that rewrites its own box: the chain ends when the text written is the same.
  TextBox box("Text1", 0);
  std::vector<std::string> seen;
  box.onChange = [&] {
    seen.push_back(box.Text());
    // The write of "5" records it and writes "12", which raises a nested change. That one records
    // "12" and writes the same text, which raises nothing and ends the chain.
    box.SetText("12");
  };
  box.SetText("5");
  EXPECT_EQ(seen, (std::vector<std::string>{"5", "12"}));
  EXPECT_EQ(box.Text(), "12");
}

TEST(TextBoxEvents, InsertAtCaretReplacesTheSelection) {
  TextBox memo("Text13", 0);
  memo.SetText("abcdef");
  // Selects "cd". Positions and lengths are bytes of UTF-8, so after the two three-byte characters
  // go in, the caret stands at 2 + 6 = 8.
  memo.SetSelection(2, 2);
  memo.InsertAtCaret("にょ");
  EXPECT_EQ(memo.Text(), "abにょef");
  EXPECT_EQ(memo.SelStart(), std::string("abにょ").size());
  // The first insertion left nothing selected, so this one only adds text at the caret.
  memo.InsertAtCaret("!");
  EXPECT_EQ(memo.Text(), "abにょ!ef");
}

TEST(TextBoxEvents, ReplaceRecordsTheStretchItChanged) {
  TextBox memo("Text13", 0);
  int changes = 0;
  memo.onChange = [&] { ++changes; };
  memo.SetText("abにょ");
  EXPECT_EQ(memo.LastEdit().serial, 1u);
  // An edit that leaves the text as it was raises no change and keeps the serial, yet the caret
  // goes to 1 + 1 = 2.
  memo.Replace(1, 1, "b");  // the same text
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(memo.LastEdit().serial, 1u);
  EXPECT_EQ(memo.SelStart(), 2u) << "the caret still moves after the insertion";
  // The first kana takes bytes 2 to 4, so both the start 3 and the end 4 fall inside it and go
  // back to 2. Nothing is removed, and the two bytes of the line break go in before it.
  memo.Replace(3, 1, "\r\n");  // inside "に": both ends move back to its start
  EXPECT_EQ(memo.Text(), "ab\r\nにょ");
  EXPECT_EQ(changes, 2);
  const TextEdit edit = memo.LastEdit();
  EXPECT_EQ(edit.start, 2u);
  EXPECT_EQ(edit.removed, 0u);
  EXPECT_EQ(edit.inserted, 2u);
  EXPECT_EQ(edit.serial, 2u);
  // The length is cut to what the text holds: 2 + 2 + 6 = 10 bytes.
  memo.Replace(0, 100, "x");
  EXPECT_EQ(memo.Text(), "x") << "clamped to the text";
  EXPECT_EQ(memo.LastEdit().removed, std::string("ab\r\nにょ").size());
}

TEST(TextBoxEvents, SelectionStaysOnCharacterBoundaries) {
  TextBox memo("Text13", 0);
  memo.SetText("にょ");
  // The start goes back from 1 to 0 and the end is cut to the text's 6 bytes, so the whole text is
  // selected.
  memo.SetSelection(1, 100);  // inside the first three-byte character
  EXPECT_EQ(memo.SelStart(), 0u);
  EXPECT_EQ(memo.SelLength(), memo.Text().size());
}

TEST(ComboBoxEvents, SettingAPositionAlwaysRaisesClick) {
  ComboBox list("Combo1", 0);
  int clicks = 0;
  list.onClick = [&] { ++clicks; };
  list.AddItem("Novice");
  list.AddItem("Swordman");
  EXPECT_EQ(clicks, 0) << "filling a list raises nothing";
  EXPECT_TRUE(list.SetListIndex(1));
  // Unlike a text box given the same text, a list raises its event again for the same position, so
  // a handler can be rerun by setting the index it already has.
  EXPECT_TRUE(list.SetListIndex(1));
  EXPECT_EQ(clicks, 2) << "also when the position is already selected";
  EXPECT_EQ(list.Text(), "Swordman");
  list.Clear();
  EXPECT_EQ(clicks, 2) << "clearing raises nothing";
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(list.Text(), "");
}

TEST(ComboBoxEvents, PositionsOutsideTheListAreRefused) {
  ComboBox list("Combo2", 0);
  list.AddItem("1");
  int clicks = 0;
  list.onClick = [&] { ++clicks; };
  // With one item the valid positions are 0 and -1, so 1 is the first one past the end. A refused
  // position raises no click.
  for (int bad : {-2, 1, 99}) EXPECT_FALSE(list.SetListIndex(bad)) << bad;
  EXPECT_EQ(clicks, 0);
  // Position -1 is accepted and means no selection, with an empty text. The click count was
  // checked before this call, so the test does not settle whether deselecting raises one.
  EXPECT_TRUE(list.SetListIndex(-1));
  EXPECT_EQ(list.Text(), "");
}

TEST(CheckBoxEvents, ClickWhenTheValueChanges) {
  CheckBox box("Check1", 0);
  std::vector<int> seen;
  box.onClick = [&] { seen.push_back(box.Value()); };
  box.SetValue(0);  // unchanged
  box.UserClick();  // 0 -> 1
  box.UserClick();  // 1 -> 0
  // Writes by the program raise a click just as the user's do, so the handler sees the 2.
  box.SetValue(2);  // greyed by the program
  box.UserClick();  // a greyed box is ticked by a click
  // A value outside 0 to 2 is refused without an event, which is why `seen` ends at four entries.
  EXPECT_FALSE(box.SetValue(3));
  EXPECT_EQ(seen, (std::vector<int>{1, 0, 2, 1}));
}

TEST(OptionButtonEvents, ClickWhenBecomingTheSelectedOne) {
  OptionGroup group;
  OptionButton a("Option1", 0), b("Option1", 1);
  a.JoinGroup(group);
  b.JoinGroup(group);
  std::vector<std::string> clicks;
  a.onClick = [&] { clicks.push_back("a"); };
  b.onClick = [&] { clicks.push_back("b"); };
  a.Select();
  a.UserClick();  // already selected: nothing
  // Selecting b clears a through the shared group, and a gets no click for losing the selection.
  b.UserClick();
  EXPECT_EQ(clicks, (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(a.Value());
  EXPECT_TRUE(b.Value());
}

TEST(OptionButtonEvents, MovingTheFocusSelects) {
  OptionGroup group;
  OptionButton a("Option1", 0), b("Option1", 1);
  a.JoinGroup(group);
  b.JoinGroup(group);
  // With a selected first, the focus has to move the selection within the group, not just make a
  // first one.
  a.Select();
  int clicks = 0;
  b.onClick = [&] { ++clicks; };
  Window window;
  // Moving the focus runs b's click handler, so code that sets the focus must expect that
  // handler's effects.
  window.SetFocus(b);
  EXPECT_TRUE(b.Value());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(window.Focus(), &b);
}

TEST(LabelEvents, CaptionWritesRaiseNothingButAClickDoes) {
  Label title("Title", 0);
  int clicks = 0;
  title.onClick = [&] { ++clicks; };
  // The caption goes from empty to a new text, so the silence is not due to an unchanged value.
  title.SetCaption("ぽるみ");
  EXPECT_EQ(clicks, 0);
  title.UserClick();
  EXPECT_EQ(clicks, 1);
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::toolkit
