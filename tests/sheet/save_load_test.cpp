// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Save and Load through the window, driven as a user drives it: what the file holds, what a
// Load restores in each version, the repairs before writing and the warnings.
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>

#include "charfile/messages.h"
#include "convert/convert.h"
#include "form_fixture.h"
#include "tests/support/file_system.h"
#include "tests/support/listed.h"

namespace varneth::charfile::testing {
namespace VARNETH_UNITY_ID {

using sheet::Form1;

// Every stored control of every column away from its start-up value: jobs, job levels,
// fractional stats, extra bonuses raised and lowered, every check box value including
// greyed, all six lists, the speed potion and fractional weapon values. Column 1 runs
// in the mode "Lv固定" with its level typed.
void SetDistinctValues(Form1& f) {
  constexpr std::array<int, 3> kJobs{7, 5, 9};  // Knight, Acolyte, Hunter
  f.Option1[3]->UserClick();
  f.Text1[7]->SetText("50");
  for (int c = 0; c < 3; ++c) {
    f.Combo1[c]->SetListIndex(kJobs[static_cast<std::size_t>(c)]);
    f.Combo2[c]->SetListIndex(10 * c + 9);
    for (int k = 1; k <= 6; ++k) {
      f.Text1[7 * c + k]->SetText(convert::NumberToText(10 * k + c + (k == 4 ? 0.5 : 0)));
    }
    for (int s = 0; s < 6; ++s) {
      // Raised, and for AGI, INT, LUK lowered once; never below 0, which Save would repair.
      for (int n = 0; n <= s + c; ++n) f.Command2[12 * c + 2 * s]->UserClick();
      if (s % 2 == 1) f.Command2[12 * c + 2 * s + 1]->UserClick();
    }
    for (std::size_t n = 1; n <= 32; ++n) f.Check[n][c]->SetValue((static_cast<int>(n) + c) % 3);
    f.Combo3[c]->SetListIndex(c + 1);
    f.Combo4[c]->SetListIndex(2);
    f.Combo5[c]->SetListIndex(3 - c);
    f.Combo6[c]->SetListIndex(10 + c);
    f.Combo7[c]->SetListIndex(2);
    f.Combo8[c]->SetListIndex(4 - c);
    f.Option2[4 * c + c + 1]->UserClick();
    f.Text11[c]->SetText(c == 0 ? "12.5" : std::to_string(c));
    f.Text19[c]->SetText("0.25");
  }
}

using SaveLoad = FormTest;

TEST_F(SaveLoad, ALoadIntoANewWindowRestoresEverythingTheSavingWindowShowed) {
  SetDistinctValues(*form);
  Save(*form, "build1");
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(form->window.Caption(), "Varneth ver.3 save : build1.ary");
  EXPECT_EQ(Listed(form->File1->Items()), std::vector<std::string>{"build1.ary"});
  const std::string bytes = ReadFile("build1.ary");
  EXPECT_EQ(SplitLines(bytes).size(), 169u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");

  auto loaded = NewForm();
  loaded->Option1[3]->UserClick();
  Load(*loaded, "build1.ary");
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(loaded->window.Caption(), "Varneth ver.3 open : build1.ary");
  EXPECT_EQ(loaded->Text6->Text(), "build1");
  // Outputs, job bonus labels and the weapon slot map included: every assignment ran the
  // handling a user's choice runs, and the last recalculation saw the same inputs.
  auto saved = Snapshot(*form);
  auto restored = Snapshot(*loaded);
  saved.erase("caption");
  restored.erase("caption");
  EXPECT_EQ(Differences(saved, restored), std::vector<std::string>{});
  EXPECT_NE(Snapshot(*NewForm())["Text3(0)"], restored["Text3(0)"]) << "the outputs moved";
}

TEST_F(SaveLoad, SavesTheWorkedExampleAsItsFirstSixteenLines) {
  form->Option1[1]->UserClick();
  form->Combo1[0]->SetListIndex(7);
  form->Combo2[0]->SetListIndex(49);
  const std::vector<std::string> stats{"99", "80", "50", "40", "1", "30", "1"};
  for (int k = 0; k < 7; ++k) form->Text1[k]->SetText(stats[static_cast<std::size_t>(k)]);
  for (int n = 0; n < 3; ++n) form->Command2[2]->UserClick();  // AGI bonus +3
  for (int n = 0; n < 2; ++n) form->Command2[8]->UserClick();  // DEX bonus +2
  form->Command3[0]->UserClick();                              // Text6 still holds "char"
  EXPECT_EQ(form->window.Caption(), "Varneth ver.3 save : char.ary");
  const auto lines = SplitLines(ReadFile("char.ary"));
  ASSERT_EQ(lines.size(), 169u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 16),
            (std::vector<std::string>{"3", "7", "49", "99", "80", "50", "40", "1", "30", "1", "0",
                                      "3", "0", "0", "2", "0"}));
}

// The expected state after loading a hand-written file, by Snapshot's keys.
using Expected = std::map<std::string, std::string>;

struct HandWritten {
  std::string name;
  std::function<void(Form1&)> before;  // what the window holds before the Load
  std::vector<std::string> values;
  Expected expected;
};

std::vector<std::string> WorkedExample() {
  std::vector<std::string> values = StartValues(3);
  const std::vector<std::string> head{"7", "49", "99", "80", "50", "40", "1", "30",
                                      "1", "0",  "3",  "0",  "0",  "2",  "0"};
  std::copy(head.begin(), head.end(), values.begin() + 1);
  values[TailAt(3, 0, 39)] = " 12.50 ";  // Text11 and Text19 take the text as read
  values[TailAt(3, 0, 40)] = "+1";
  return values;
}

// Column 0 "Archer" (job index 3, the leading value of a version 3 file) at job level 10.
std::vector<std::string> OlderVersionWithArcher(int version) {
  std::vector<std::string> values = StartValues(version);
  values[HeadAt(version, 0, 0)] = "3";
  values[HeadAt(version, 0, 1)] = "9";
  values[HeadAt(version, 0, 3)] = "20";  // STR
  values[TailAt(version, 0, 0)] = "2";   // Check1
  values[TailAt(version, 0, 5)] = "1";   // Check6
  if (version == 2) {
    values[TailAt(version, 0, 19)] = "1";  // Check20
    values[TailAt(version, 0, 20)] = "3";  // Combo3
    values[TailAt(version, 0, 21)] = "3";  // Combo4: 弓, Archer's third weapon type
    values[TailAt(version, 0, 26)] = "2";  // speed potion 15%
  }
  return values;
}

// What a version 1 or 2 file leaves alone: set before the Load, still there after it.
void SetUnstoredChecksAndTexts(Form1& f) {
  f.Check[7][0]->SetValue(1);
  f.Check[21][0]->SetValue(2);
  f.Check[32][0]->SetValue(1);
  f.Combo3[0]->SetListIndex(5);
  f.Text11[0]->SetText("5");
  f.Text19[0]->SetText("6");
}

TEST_F(SaveLoad, LoadsHandWrittenFilesOfEveryVersion) {
  const std::vector<HandWritten> cases = {
      {"version 3, the worked example",
       [](Form1& f) { f.Option1[1]->UserClick(); },
       WorkedExample(),
       {{"Combo1(0)", "7"},
        {"Combo2(0)", "49"},
        {"Text1(0)", "99"},
        {"Text1(1)", "80"},
        {"Text1(2)", "50"},
        {"Text1(3)", "40"},
        {"Text1(5)", "30"},
        {"Label6(1)", "3"},
        {"Label6(4)", "2"},
        {"Combo4(0)", "1"},
        {"Text11(0)", "12.50"},
        {"Text19(0)", "+1"}}},
      {"version 1 beginning with 3",
       SetUnstoredChecksAndTexts,
       OlderVersionWithArcher(1),
       {{"Combo1(0)", "3"},
        {"Combo2(0)", "9"},
        {"Text1(1)", "20"},
        {"Check1(0)", "2"},
        {"Check6(0)", "1"},
        {"Check7(0)", "1"},
        {"Check21(0)", "2"},
        {"Check32(0)", "1"},
        {"Combo3(0)", "0"},
        {"Combo4(0)", "1"},
        {"Text11(0)", "5"},
        {"Text19(0)", "6"}}},
      {"version 2 beginning with 3",
       SetUnstoredChecksAndTexts,
       OlderVersionWithArcher(2),
       {{"Combo1(0)", "3"},
        {"Check1(0)", "2"},
        {"Check7(0)", "0"},
        {"Check20(0)", "1"},
        {"Check21(0)", "2"},
        {"Check32(0)", "1"},
        {"Combo3(0)", "3"},
        {"Combo4(0)", "3"},
        {"Option2(2)", "1"},
        {"Option2(0)", "0"},
        {"Text11(0)", "5"},
        {"Text19(0)", "6"}}},
  };
  for (const HandWritten& c : cases) {
    auto f = NewForm();
    c.before(*f);
    WriteFile("hand.ary", Lines(c.values));
    Load(*f, "hand.ary");
    EXPECT_TRUE(messages.empty()) << c.name;
    EXPECT_EQ(f->window.Caption(), "Varneth ver.3 open : hand.ary") << c.name;
    const auto state = Snapshot(*f);
    for (const auto& [key, value] : c.expected)
      EXPECT_EQ(state.at(key), value) << c.name << " " << key;
  }
}

TEST_F(SaveLoad, AColumnWithoutAJobKeepsItsListsAndComesBackWithoutAJob) {
  std::vector<std::string> values = StartValues(3);
  values[HeadAt(3, 2, 0)] = "-1";
  values[HeadAt(3, 2, 1)] = "-1";
  values[TailAt(3, 2, 33)] = "6";  // the sixth weapon of the "Novice" lists it keeps
  values[TailAt(3, 2, 34)] = "-1";
  WriteFile("nojob.ary", Lines(values));
  Load(*form, "nojob.ary");
  ASSERT_TRUE(messages.empty());
  const auto loaded = Snapshot(*form);
  EXPECT_EQ(loaded.at("Combo1(2)"), "-1");
  EXPECT_EQ(loaded.at("Combo2(2)"), "-1");
  EXPECT_EQ(loaded.at("Combo4(2)"), "6");
  EXPECT_EQ(loaded.at("Combo5(2)"), "-1");
  EXPECT_EQ(loaded.at("Combo2(2) items"), Snapshot(*NewForm()).at("Combo2(2) items"));

  Save(*form, "again");
  EXPECT_EQ(SplitLines(ReadFile("again.ary")), values);
  Load(*form, "again.ary");
  EXPECT_TRUE(messages.empty());
  const std::vector<std::string> onlyTheName{
      "Text6(0): \"nojob\" vs \"again\"",
      "caption: \"Varneth ver.3 open : nojob.ary\" vs \"Varneth ver.3 open : again.ary\""};
  EXPECT_EQ(Differences(loaded, Snapshot(*form)), onlyTheName);
}

TEST_F(SaveLoad, RepairsNegativeStatsAndBonusesBeforeWritingAndWritesTheLeadingNumber) {
  struct Case {
    std::string name;
    std::function<void(Form1&)> set;
    std::string control;  // by Snapshot's key
    std::string shown;    // after the Save
    std::size_t line;     // 1-based
    std::string written;
  };
  const std::vector<Case> cases = {
      {"stat -5", [](Form1& f) { f.Text1[8]->SetText("-5"); }, "Text1(8)", "1", 20, "1"},
      {"fixed level -3",
       [](Form1& f) {
         f.Option1[1]->UserClick();
         f.Text1[0]->SetText("-3");
       },
       "Text1(0)", "1", 4, "1"},
      {"extra bonus -2",
       [](Form1& f) {
         for (int n = 0; n < 2; ++n) f.Command2[13]->UserClick();
       },
       "Label6(6)", "0", 26, "0"},
      {"stat abc", [](Form1& f) { f.Text1[1]->SetText("abc"); }, "Text1(1)", "abc", 5, "0"},
      {"stat 12abc", [](Form1& f) { f.Text1[1]->SetText("12abc"); }, "Text1(1)", "12abc", 5, "12"},
      {"weapon 12.5", [](Form1& f) { f.Text11[0]->SetText("12.5"); }, "Text11(0)", "12.5", 86,
       "12.5"},
      {"weapon x", [](Form1& f) { f.Text11[0]->SetText("x"); }, "Text11(0)", "x", 86, "0"},
  };
  for (const Case& c : cases) {
    auto f = NewForm();
    c.set(*f);
    f->Text2[1]->SetText("999");  // an output a user typed over: the repair's handling rewrites it
    Save(*f, "repair");
    ASSERT_TRUE(messages.empty()) << c.name;
    EXPECT_EQ(Snapshot(*f).at(c.control), c.shown) << c.name;
    EXPECT_EQ(SplitLines(ReadFile("repair.ary")).at(c.line - 1), c.written) << c.name;
    if (c.control == "Text1(8)") {
      EXPECT_EQ(f->Text2[1]->Text(), "48") << "the repair runs the point computation";
    }
  }
}

TEST_F(SaveLoad, ANegativeLevelInLvVariableIsWrittenAsItsOwnHandlingRewritesIt) {
  // Typed in "Lv固定", then the mode switched: the level stays "-3" until something runs
  // its handling, which the repair to "1" does.
  const auto prepare = [](Form1& f) {
    f.Option1[1]->UserClick();
    f.Text1[1]->SetText("80");
    f.Text1[0]->SetText("-3");
    f.Option1[0]->UserClick();
  };
  auto edited = NewForm();
  prepare(*edited);
  edited->Text1[0]->SetText("1");
  auto saved = NewForm();
  prepare(*saved);
  Save(*saved, "variable");
  ASSERT_TRUE(messages.empty());
  EXPECT_NE(edited->Text1[0]->Text(), "1");
  EXPECT_EQ(SplitLines(ReadFile("variable.ary")).at(3), edited->Text1[0]->Text());
  edited->Text6->SetText("variable");
  edited->window.SetCaption(saved->window.Caption());
  EXPECT_EQ(Differences(Snapshot(*edited), Snapshot(*saved)), std::vector<std::string>{});
}

TEST_F(SaveLoad, ASaveAfterALoadWritesBackToTheLoadedFile) {
  Save(*form, "start");
  WriteFile("CHAR.ARY", ReadFile("start.ary"));
  Load(*form, "CHAR.ARY");
  ASSERT_EQ(form->Text6->Text(), "CHAR");
  form->Text1[1]->SetText("42");
  form->Command3[0]->UserClick();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(form->window.Caption(), "Varneth ver.3 save : CHAR.ARY");
  EXPECT_EQ(SplitLines(ReadFile("CHAR.ARY")).at(4), "42");
  // Another name typed after the Load is a new file with the usual extension.
  Save(*form, "CHAR2");
  EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"CHAR.ARY", "CHAR2.ary", "start.ary"}));
}

TEST_F(SaveLoad, ASaveOverAHardLinkOrInALockedFolderWritesTheFileInPlace) {
  Save(*form, "linked");
  ASSERT_EQ(::link(PathOf("linked.ary").c_str(), PathOf("other-name.ary").c_str()), 0);
  form->Text1[1]->SetText("42");
  Save(*form, "linked");
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(ReadFile("other-name.ary"), ReadFile("linked.ary"));
  EXPECT_EQ(SplitLines(ReadFile("other-name.ary")).at(4), "42");

  const varneth::testing::ImmutableFolder locked(Folder());
  if (!locked.Available()) GTEST_SKIP() << locked.Why();
  form->Text1[1]->SetText("43");
  Save(*form, "linked");
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(SplitLines(ReadFile("linked.ary")).at(4), "43");
}

TEST_F(SaveLoad, WarnsWritesNothingAndStillRefreshesTheFileList) {
  std::vector<std::string> noJobInColumn0 = StartValues(3);
  noJobInColumn0[HeadAt(3, 0, 0)] = "-1";
  WriteFile("nojob0.ary", Lines(noJobInColumn0));
  struct Case {
    std::string name;
    std::function<void(Form1&)> prepare;
    int button;  // Command3: 0 Save, 1 Load
  };
  const std::vector<Case> cases = {
      {"Save with an empty name", [](Form1& f) { f.Text6->SetText(""); }, 0},
      {"Save without a job in column 0", [this](Form1& f) { Load(f, "nojob0.ary"); }, 0},
      {"Load with no file selected", [](Form1&) {}, 1},
  };
  for (const Case& c : cases) {
    auto f = NewForm();
    c.prepare(*f);
    ASSERT_TRUE(messages.empty()) << c.name;
    const std::vector<std::string> entries = FolderEntries();
    const auto before = Snapshot(*f);
    WriteFile("late.ary", "");  // File1 shows it only once refreshed
    f->Command3[c.button]->UserClick();
    EXPECT_EQ(messages, std::vector<std::string>{std::string(kWarningText)}) << c.name;
    messages.clear();
    const auto& listed = f->File1->Items();
    EXPECT_NE(std::find(listed.begin(), listed.end(), "late.ary"), listed.end()) << c.name;
    QFile::remove(folder.filePath(QStringLiteral("late.ary")));
    EXPECT_EQ(FolderEntries(), entries) << c.name << ": nothing written";
    EXPECT_EQ(Differences(before, Snapshot(*f)), std::vector<std::string>{}) << c.name;
  }
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::charfile::testing
