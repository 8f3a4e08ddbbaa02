// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The figure table against the window definition: every output field of a column has one
// row and every row one field, each row reaches its own field in every column, and no two
// rows share a word or a name, so a figure left out of the table, or a row copied and not
// changed, fails here rather than leaving a figure unwritten, uncompared or unnamed.

#include "sheet/output_figures.h"

#include <algorithm>
#include <set>
#include <string>

#include "sheet/accessible_names.h"
#include "sheet/window_tables.h"
#include "tests/sheet/window_fixture.h"

namespace varneth::sheet::testing {
namespace VARNETH_UNITY_ID {

using window::ControlRow;

using OutputFiguresTest = WindowTest;

bool SameField(const ControlRow& row, const OutputFigure& figure) {
  return row.name == figure.name && row.perColumn == figure.perColumn && row.slot == figure.slot;
}

TEST_F(OutputFiguresTest, EveryOutputFieldHasOneRowAndEveryRowAField) {
  for (const ControlRow& row : window::OutputFieldRows()) {
    if (row.kind != toolkit::Kind::TextBox) continue;
    const auto rows = std::count_if(kOutputFigures.begin(), kOutputFigures.end(),
                                    [&](const OutputFigure& f) { return SameField(row, f); });
    EXPECT_EQ(rows, 1) << row.name << " slot " << row.slot;
  }
  for (const OutputFigure& figure : kOutputFigures) {
    const auto fields = window::OutputFieldRows();
    const auto field = std::find_if(fields.begin(), fields.end(), [&](const ControlRow& row) {
      return row.kind == toolkit::Kind::TextBox && SameField(row, figure);
    });
    ASSERT_NE(field, fields.end()) << figure.words;
    EXPECT_NE(field->traits & window::kOutput, 0u) << figure.words;
    EXPECT_EQ(field->indexing, window::Indexing::Slot) << figure.words;
  }
}

TEST_F(OutputFiguresTest, EachRowReachesItsOwnFieldAndCaptionInEveryColumn) {
  const Form1 form(Edition::Full, Folder());
  for (const OutputFigure& figure : kOutputFigures) {
    EXPECT_EQ((form.*figure.array).size(),
              static_cast<std::size_t>(figure.perColumn * data::kColumns))
        << figure.words;
    for (int c = 0; c < data::kColumns; ++c) {
      const toolkit::Control* field =
          form.Controls().Find(std::string(figure.name), figure.perColumn * c + figure.slot);
      EXPECT_EQ(&FieldOf(form, figure, c), field) << figure.words << " in column " << c;
      EXPECT_EQ(OutputFigureOf(figure.name, figure.perColumn * c + figure.slot), &figure);
    }
    if (figure.caption.empty()) continue;
    const auto labels = window::StaticLabelRows();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                            [&](const ControlRow& row) {
                              return row.name == figure.caption && row.slot == figure.captionSlot;
                            }))
        << figure.words << " is captioned by " << figure.caption << ", which the window lacks";
  }
}

TEST_F(OutputFiguresTest, NoTwoFiguresShareAWordOrAName) {
  const Form1 form(Edition::Full, Folder());
  std::set<std::string_view> words;
  std::set<std::string> names;
  for (const OutputFigure& figure : kOutputFigures) {
    EXPECT_TRUE(words.insert(figure.words).second) << figure.words;
    const std::string name = AccessibleName(form.Controls(), FieldOf(form, figure, 1));
    EXPECT_TRUE(name.starts_with("列2 ")) << figure.words << ": " << name;
    EXPECT_TRUE(names.insert(name).second) << figure.words << ": " << name;
  }
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::sheet::testing
