// A pass leaves an output alone while its figure is the one it last showed there, but only as
// long as nothing else has written the control: whatever did, the pass that follows shows
// the figure's text again, as a pass that prints every output would.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QTemporaryDir>

#include "data/job_bonus.h"
#include "sheet/form1.h"
#include "sheet/recalc_column.h"
#include "toolkit/state_copy.h"

namespace varneth::sheet {
namespace {

constexpr int kKnight = 7;
constexpr int kBless = 4;  // "ブレス10": the STR label shows the job bonus plus 10

struct Case {
  const char* name;
  std::function<toolkit::Control&(Form1&)> output;
  std::function<std::string(const toolkit::Control&)> text;
  // Writes the output as something other than the pass would, then does what starts the
  // next pass, if it does not start one itself.
  std::function<void(Form1&)> writeThenRecalculate;
};

std::string TextOf(const toolkit::Control& c) {
  return static_cast<const toolkit::TextBox&>(c).Text();
}
std::string CaptionOf(const toolkit::Control& c) {
  return static_cast<const toolkit::Label&>(c).Caption();
}

TEST(ShownOutputs, APassShowsItsFigureAgainWhateverWroteTheOutputSince) {
  const auto hp = [](Form1& f) -> toolkit::Control& { return *f.Text3[0]; };
  const auto strLabel = [](Form1& f) -> toolkit::Control& { return *f.Label2[0]; };
  // Job level positions 0 and 1 of a Knight grant the same STR bonus, so a pick between them
  // leaves the label's figure as it was.
  ASSERT_EQ(data::JobBonus(kKnight, 0, 0), data::JobBonus(kKnight, 1, 0));
  const std::vector<Case> cases = {
      {"typed into", hp, TextOf,
       [](Form1& f) {
         f.Text3[0]->SetText("abc");
         RecalcColumn(f, 0);
       }},
      {"edited in place", hp, TextOf,
       [](Form1& f) {
         f.Text3[0]->Replace(0, 1, "9");
         RecalcColumn(f, 0);
       }},
      {"a copied text", hp, TextOf,
       [](Form1& f) {
         toolkit::TextBox other("Text3", 0);
         other.SetText("12");
         toolkit::CopyState(other, *f.Text3[0]);
         f.Check[2][0]->UserClick();  // "木琴" moves Flee, not HP
       }},
      {"a copied caption", strLabel, CaptionOf,
       [](Form1& f) {
         toolkit::Label other("Label2", 0);
         other.SetCaption("77");
         toolkit::CopyState(other, *f.Label2[0]);
         RecalcColumn(f, 0);
       }},
      {"the job level selection", strLabel, CaptionOf,
       [](Form1& f) { f.Combo2[0]->SetListIndex(1); }},  // writes the bare bonus, then a pass
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    Form1 form(Edition::Full, dir.path().toStdString());
    form.Load();
    form.Combo1[0]->SetListIndex(kKnight);
    form.Check[kBless][0]->SetValue(1);
    const std::string shown = c.text(c.output(form));
    c.writeThenRecalculate(form);
    EXPECT_EQ(c.text(c.output(form)), shown);
  }
}

}  // namespace
}  // namespace varneth::sheet
