// The driver's line shapes: which lines it runs quietly, and the reason it gives for each
// line it refuses (the scenarios check what the accepted verbs print).

#include "tools/varneth-script/driver.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>
#include <string>
#include <vector>

#include <QDir>
#include <QTemporaryDir>

#include "sheet/form1.h"

namespace varneth::script {
namespace {

class DriverTest : public ::testing::Test {
 protected:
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
      {"copycolumn 0", "malformed line: copycolumn 0"},
      {"copycolumn 1 1", "copycolumn takes two different columns 0..2: 1 1"},
      {"copycolumn 0 3", "copycolumn takes two different columns 0..2: 0 3"},
      {"copycolumn -1 0", "copycolumn takes two different columns 0..2: -1 0"},
      {"code", "unknown line: code"},
      {"code 3", "no column 3"},
      {"code 0 1", "malformed line: code 0 1"},
      {"paste 0", "missing argument: paste 0"},
      {"paste x VN1", "no column x"},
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
    ASSERT_TRUE(error.has_value()) << c.line;
    EXPECT_EQ(error->reason, c.reason) << c.line;
  }
}

TEST_F(DriverTest, CommentsBlankLinesAndAnEmptyTextRunQuietly) {
  for (const std::string line : {"", "# a comment", "#", "type Text1 0", "type Text1 0 "}) {
    EXPECT_FALSE(driver_.Run(line).has_value()) << line;
  }
  EXPECT_EQ(out_.str(), "");
  ASSERT_FALSE(driver_.Run("show Text1 0").has_value());
  EXPECT_EQ(out_.str(), "Text1(0)=\n");
}

}  // namespace
}  // namespace varneth::script
