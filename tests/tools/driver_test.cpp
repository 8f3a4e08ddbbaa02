// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The driver's line shapes: which lines it runs quietly, and the reason it gives for each
// line it refuses (the scenarios check what the accepted verbs print).

#include "tools/varneth-script/driver.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <QDir>
#include <QTemporaryDir>

#include "data/column_layout.h"
#include "sheet/copy_column.h"
#include "sheet/form1.h"
#include "toolkit/shown_text.h"

namespace varneth::script {
namespace VARNETH_UNITY_ID {

// Feeds script lines to a Driver that works a full-edition form over a temporary folder, and
// checks what comes back. Run gives no value for an accepted line and a ScriptError with its
// reason for a refused one, while printed text gathers in out_. The form and out_ live for a whole
// test, so each line meets the state left by those before it, and a test that compares the output
// of single lines empties out_ first. The tests cover refusals, quiet lines, agreement between two
// ways of asking, and file names that are not UTF-8.
class DriverTest : public ::testing::Test {
 protected:
  // The order of these members matters: form_ is built from the path of folder_, and driver_ from
  // form_ and out_, so each must be declared after what it uses. Destruction runs the other way,
  // so the folder goes last.
  QTemporaryDir folder_;
  sheet::Form1 form_{sheet::Edition::Full, QDir(folder_.path()).absolutePath().toStdString()};
  std::ostringstream out_;
  Driver driver_{form_, out_};

  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    form_.Load();
  }
};

TEST_F(DriverTest, RefusedLinesNameTheirFault) {
  // A FIFO with no writer would hold a plain read for ever.
  ASSERT_EQ(::mkfifo((folder_.path().toStdString() + "/fifo.txt").c_str(), 0644), 0);
  struct Case {
    std::string line;
    std::string reason;
  };
  // All cases run in turn on one driver. Some sit just past a limit: -5000 to 5000 is 5000 + 5000
  // + 1 = 10001 points, one more than a curve may have, and column 3 follows the last column, 2. A
  // trailing space counts too, as the reason repeats the line exactly as given.
  const std::vector<Case> cases = {
      {"jump", "unknown line: jump"},
      {"caption now", "unknown line: caption now"},
      {"size ", "unknown line: size "},
      {"cat", "unknown line: cat"},
      {"cat ", "unknown line: cat "},
      {"cat missing.txt", "cannot read missing.txt"},
      {"cat fifo.txt", "cannot read fifo.txt"},
      {"pickfile", "unknown line: pickfile"},
      {"pickfile File1", "missing argument: pickfile File1"},
      {"open Dir1 ", "missing argument: open Dir1 "},
      {"open Nowhere x", "no control Nowhere"},
      {"pickfile Text1 a.ary", "not a file list: Text1"},
      {"pickfile File1 none.ary", "no file none.ary in File1"},
      {"open Text1 x", "not a folder list: Text1"},
      {"open Dir1 no-such-folder", "cannot open folder no-such-folder"},
      {"show", "malformed line: show"},
      {"show Text1", "malformed line: show Text1"},
      {"show Text1 0 extra", "malformed line: show Text1 0 extra"},
      {"type Text1", "malformed line: type Text1"},
      {"pick Combo1 0", "malformed line: pick Combo1 0"},
      {"pick Combo1 0 1 2", "malformed line: pick Combo1 0 1 2"},
      {"show Text1 x", "no control Text1(x)"},
      {"show Text1 99", "no control Text1(99)"},
      {"stops 3", "no column 3"},
      {"stops -1", "no column -1"},
      {"stops x", "no column x"},
      {"show Frame1 0", "nothing to show: Frame1(0)"},
      {"list Text1 0", "not a list: Text1(0)"},
      {"click Text1 0", "not clickable: Text1(0)"},
      {"type Label1 0 x", "not a text box: Label1(0)"},
      {"pick Combo1 0 -1", "cannot pick -1 in Combo1(0)"},
      {"pick Combo1 0 999", "cannot pick 999 in Combo1(0)"},
      {"pick Combo1 0 x", "cannot pick x in Combo1(0)"},
      {"pick Text1 0 0", "cannot pick 0 in Text1(0)"},
      {"whatif", "unknown line: whatif"},
      {"whatif show Text1 0", "whatif takes a click, pick or type line: show Text1 0"},
      {"whatif whatif click Command1 0",
       "whatif takes a click, pick or type line: whatif click Command1 0"},
      {"whatif open Dir1 /", "whatif takes a click, pick or type line: open Dir1 /"},
      {"whatif pickfile File1 a.ary",
       "whatif takes a click, pick or type line: pickfile File1 a.ary"},
      {"whatif jump", "unknown line: jump"},
      {"whatif click Command1", "malformed line: click Command1"},
      {"whatif click Nothing 0", "no control Nothing(0)"},
      {"whatif click Text1 0", "not clickable: Text1(0)"},
      {"whatif pick Combo1 0 99", "cannot pick 99 in Combo1(0)"},
      {"whatif click Command3 0", "whatif cannot ask about files or folders: click Command3 0"},
      {"whatif click Command3 1", "whatif cannot ask about files or folders: click Command3 1"},
      {"whatif click Command5 4", "whatif cannot ask about files or folders: click Command5 4"},
      {"whatif pick Drive1 0 0", "whatif cannot ask about files or folders: pick Drive1 0 0"},
      {"tip", "unknown line: tip"},
      {"tip type Text1 1 5", "tip takes a click or pick line: type Text1 1 5"},
      {"tip click Command3 0", "tip cannot ask about files or folders: click Command3 0"},
      {"tip click Text1 0", "not clickable: Text1(0)"},
      {"tip click Title 0", "the window shows no what-if for click Title 0"},
      {"tip pick Combo1 0 99", "cannot pick 99 in Combo1(0)"},
      {"copycolumn 0", "malformed line: copycolumn 0"},
      {"copycolumn 1 1", "copycolumn takes two different columns 0..2: 1 1"},
      {"copycolumn 0 3", "copycolumn takes two different columns 0..2: 0 3"},
      {"copycolumn -1 0", "copycolumn takes two different columns 0..2: -1 0"},
      {"code", "unknown line: code"},
      {"code 3", "no column 3"},
      {"code 0 1", "malformed line: code 0 1"},
      {"paste 0", "missing argument: paste 0"},
      {"paste x VN1", "no column x"},
      {"answer", "unknown line: answer"},
      {"answer maybe", "answer yes or no, not maybe"},
      {"answer yes please", "malformed line: answer yes please"},
      {"curve Text1 1 Text15 0 1", "malformed line: curve Text1 1 Text15 0 1"},
      {"curve Text1 x Text15 0 1 2", "no control Text1(x)"},
      {"curve Text1 1 Text15 0 1 2 3", "malformed line: curve Text1 1 Text15 0 1 2 3"},
      {"curve Combo1 0 Text15 0 1 3", "curve: not a text box: Combo1(0)"},
      {"curve Text1 1 Frame1 0 1 3", "curve: nothing to show: Frame1(0)"},
      {"curve Text1 1 Text15 0 3 1", "curve: the range runs backwards"},
      {"curve Text1 1 Text15 0 -5000 5000", "curve: more than 10000 points"},
      {"curve Text1 1 Text15 0 1e3 5",
       "curve takes two whole numbers from -9223372036854775808 "
       "to 9223372036854775807: 1e3 5"},
      {"curve Text1 1 Text15 0 +1 5",
       "curve takes two whole numbers from -9223372036854775808 "
       "to 9223372036854775807: +1 5"},
      {"curve Text1 1 Text15 0 1 99999999999999999999",
       "curve takes two whole numbers from -9223372036854775808 to 9223372036854775807: 1 "
       "99999999999999999999"},
      {"gains", "unknown line: gains"},
      {"gains 3", "no column 3"},
      {"gains 0 1", "malformed line: gains 0 1"},
  };
  for (const Case& c : cases) {
    const std::optional<ScriptError> error = driver_.Run(c.line);
    // An accepted line has no error to read, so the test must stop here before the reason is
    // dereferenced. A wrong reason only records a failure, and the remaining cases still run.
    ASSERT_TRUE(error.has_value()) << c.line;
    EXPECT_EQ(error->reason, c.reason) << c.line;
  }
}

TEST_F(DriverTest, CommentsBlankLinesAndAnEmptyTextRunQuietly) {
  // With the index given, a missing text and a lone trailing space both mean the empty text;
  // without the index, "type Text1" is malformed.
  for (const std::string line : {"", "# a comment", "#", "type Text1 0", "type Text1 0 "}) {
    EXPECT_FALSE(driver_.Run(line).has_value()) << line;
  }
  EXPECT_EQ(out_.str(), "");
  // Shows that the two type lines left the field empty, and that out_ does receive text once a
  // line prints.
  ASSERT_FALSE(driver_.Run("show Text1 0").has_value());
  EXPECT_EQ(out_.str(), "Text1(0)=\n");
}

// Random clicks and picks over the columns, among random typing: the tooltip says
// "変化なし" exactly when `whatif` of the same line names no change, and asking changes nothing.
TEST_F(DriverTest, TheTipSaysNoChangeExactlyWhenWhatIfNamesNone) {
  // Controls are pooled by the verb that can act on them: click, pick or type. Other kinds are
  // left out, because a line drawn for them would be refused.
  std::vector<const toolkit::Control*> clickables, lists, fields;
  for (int c = 0; c < data::kColumns; ++c) {
    for (const toolkit::Control* control : sheet::ColumnControls(form_, c)) {
      switch (control->GetKind()) {
        case toolkit::Kind::CommandButton:
        case toolkit::Kind::CheckBox:
        case toolkit::Kind::OptionButton: clickables.push_back(control); break;
        case toolkit::Kind::ComboBox: lists.push_back(control); break;
        case toolkit::Kind::TextBox: fields.push_back(control); break;
        default: break;
      }
    }
  }
  // The fixed seed repeats the same draws on each run of a build, so a failure can be met again.
  std::mt19937 random(20270101);
  // Works for vectors and plain arrays alike; an empty one would make this a remainder by zero.
  auto any = [&random](const auto& among) { return among[random() % std::size(among)]; };
  auto named = [](const toolkit::Control& c) { return c.Name() + " " + std::to_string(c.Index()); };
  // Empties out_ first, so the result is the text of this one line. A refused line is recorded as
  // a failure, but the loop goes on.
  auto run = [this](const std::string& line) {
    out_.str({});
    const std::optional<ScriptError> error = driver_.Run(line);
    EXPECT_FALSE(error) << line << ": " << (error ? error->reason : "");
    return out_.str();
  };
  int unchanged = 0;
  // Only clicks and picks count towards the 300. Of ten dice values, 0 types a text and starts
  // over, 1 to 5 click, and 6 to 9 pick.
  for (int asked = 0; asked < 300;) {
    const auto dice = random() % 10;
    if (dice == 0) {
      // Small and very large numbers, a text that is no number, and the empty text, which leaves a
      // trailing space that the driver accepts.
      const char* texts[] = {"0", "7", "99", "1e20", "abc", ""};
      run("type " + named(*any(fields)) + " " + any(texts));
      continue;
    }
    std::string line;
    if (dice < 6) {
      line = "click " + named(*any(clickables));
    } else {
      // The list is held in a variable because the position must be drawn from the entries of the
      // same list that the line names; it then lies in 0 to size - 1 and is not refused.
      const toolkit::Control* list = any(lists);
      line = "pick " + named(*list) + " " +
             std::to_string(random() % toolkit::EntriesOf(*list)->size());
    }
    const std::string whatIf = run("whatif " + line);
    // Read after whatif and before tip, so the comparison below shows that tip left these three
    // fields alone.
    const std::string before = run("show Text3 0") + run("show Text3 2") + run("show Text3 4");
    const std::string tip = run("tip " + line);
    EXPECT_EQ(run("show Text3 0") + run("show Text3 2") + run("show Text3 4"), before) << line;
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // tip begins with its column heading.
    EXPECT_EQ(tip.rfind("Tip=列 ", 0), 0u) << line << "\n" << tip;
    // The line breaks on both sides make this match a whole line below the heading, not a part of
    // a longer one.
    EXPECT_EQ(tip.find("\nTip=変化なし\n") != std::string::npos, whatIf.empty()) << line << "\n"
                                                                                 << whatIf << tip;
    unchanged += whatIf.empty() ? 1 : 0;
    // Now the line is really carried out, so later questions are asked of a form in many different
    // states.
    run(line);
    ++asked;
  }
  // If whatif were empty for every line, or for none, the equality above could hold without
  // testing both sides.
  EXPECT_GT(unchanged, 0);  // both kinds of answer were met
  EXPECT_LT(unchanged, 300);
}

// A name that is not UTF-8 is listed, picked and named as the window shows it; the file
// it picks is the one with those bytes.
TEST_F(DriverTest, PickfileTakesTheNameAsTheListShowsIt) {
  const std::string folder = form_.workingFolder;
  // The last click writes saved.ary into the working folder, and the rename below needs that file.
  for (const std::string line :
       {"pick Combo1 0 7", "type Text1 1 80", "type Text6 0 saved", "click Command3 0"}) {
    ASSERT_FALSE(driver_.Run(line).has_value()) << line;
  }
  // The byte FF occurs nowhere in valid UTF-8. The rename happens behind the form's back, so File1
  // must be refreshed before it can list the new name.
  ASSERT_EQ(::rename((folder + "/saved.ary").c_str(), (folder + "/bad\xFF.ary").c_str()), 0);
  form_.File1->Refresh();
  // As `list` prints it, as it is shown, with small hex digits.
  for (const char* pick : {"pickfile File1 bad\\\\xFF.ary", "pickfile File1 bad\\xFF.ary",
                           "pickfile File1 bad\\xff.ary"}) {
    out_.str("");
    // Opening the file must bring back the 80 saved in it. The last line then overwrites that
    // field with 1, so the next spelling cannot pass on a value left over from this one.
    for (const char* line : {"list File1 0", pick, "show File1 0", "click Command3 1", "caption",
                             "show Text1 1", "show Text6 0", "type Text1 1 1"}) {
      ASSERT_FALSE(driver_.Run(line).has_value()) << line;
    }
    // Only the list, show and caption lines print; the picks, clicks and typing add nothing. Text6
    // shows the name without its .ary ending.
    EXPECT_EQ(out_.str(),
              "File1(0)[0]=bad\\\\xFF.ary\n"
              "File1(0)=bad\\\\xFF.ary\n"
              "Caption=Varneth ver.3 open : bad\\\\xFF.ary\n"
              "Text1(1)=80\n"
              "Text6(0)=bad\\\\xFF\n")
        << pick;
  }
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::script
