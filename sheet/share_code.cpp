// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/share_code.h"

#include <variant>

#include "charfile/places.h"
#include "convert/convert.h"
#include "data/column_layout.h"
#include "data/job_bonus.h"
#include "data/tables.h"
#include "sheet/form1.h"
#include "sheet/handlers.h"

namespace varneth::sheet {

namespace {

using calc::kVit;
using charfile::ColumnBuild;
using data::InColumn;
using data::kLevelAndStats;
using data::kLevelFixedMode;
using data::kLevelModes;
using data::kSpeedPotions;
using data::kStats;

// The order here must match TargetTexts entry for entry: ReadBuild and Apply pair the two arrays
// by index, so moving an entry in one alone would store a field's text under another member.
std::array<toolkit::TextBox*, 6> TargetFields(const Form1& f, int c) {
  return {f.Text10[c], f.Text11[c], f.Text19[c], f.Text20[c], f.Text21[c], f.Text22[c]};
}
// The pointers lead into the build passed in, so they hold only while it lives and stays where it
// is.
std::array<std::string*, 6> TargetTexts(ColumnBuild& b) {
  return {&b.sureHit, &b.weaponAtk, &b.flatBonus, &b.def, &b.vitDef, &b.text22};
}

// The table is flat, with kStats entries for each job. The job must be 0 or more: -1 would turn
// into a huge index, so callers test for a job first.
std::string TopVitBonus(int job) {
  return convert::NumberToText(data::JobBonusMax[static_cast<std::size_t>(kStats * job + kVit)]);
}

// Both ends are accepted, and a place without a range accepts any value.
bool Within(int value, const std::optional<charfile::Range>& range) {
  return !range || (value >= range->low && value <= range->high);
}

// Whether every position fits the lists the column will have once the job is chosen (a
// column without a job keeps the job level and weapon lists it has).
bool Fits(const Form1& f, int c, const ColumnBuild& b) {
  using charfile::Field;
  const charfile::KeptLists kept{static_cast<int>(f.Combo2[c]->Items().size()),
                                 static_cast<int>(f.Combo4[c]->Items().size())};
  auto fits = [&](Field field, int slot, int value) {
    return Within(value, charfile::AcceptedRange({field, c, slot}, b.job, kept));
  };
  // The job is tested first and a failure stops the chain, so the later ranges are asked for only
  // with a job that passed its own. The top VIT bonus is accepted only with a job and job level 0,
  // as ReadBuild records it: Apply does not set the job level in that case, so any other level in
  // the code would be lost.
  bool ok = fits(Field::Job, 0, b.job) && fits(Field::JobLevel, 0, b.jobLevel) &&
            fits(Field::SpeedPotion, 0, b.potion) && b.element >= 0 &&
            b.element <= data::kLastElement && (b.levelFixed == 0 || b.levelFixed == 1) &&
            (!b.vitLabelShowsTop || (b.job >= 0 && b.jobLevel == 0));
  for (std::size_t k = 0; k < kSettingLists.size(); ++k) {
    ok = ok && fits(Field::List, kFirstSettingList + static_cast<int>(k), b.lists[k]);
  }
  return ok;
}

void Apply(Form1& f, int c, const ColumnBuild& b) {
  // "Lv固定" while the fields are written keeps the stored level; the mode comes last.
  InColumn(f.Option1, kLevelModes, c, kLevelFixedMode)->Select();
  // The job goes before the other lists because its choice settles the job level and weapon lists
  // that their positions count into.
  f.Combo1[c]->SetListIndex(b.job);
  // The job's choice leaves the top-level VIT bonus on view until a job level is chosen.
  if (!b.vitLabelShowsTop) f.Combo2[c]->SetListIndex(b.jobLevel);
  for (int k = 0; k < kLevelAndStats; ++k) {
    InColumn(f.Text1, kLevelAndStats, c, k)->SetText(b.levelAndStats[static_cast<std::size_t>(k)]);
  }
  for (int s = 0; s < kStats; ++s) {
    InColumn(f.Label6, kStats, c, s)->SetCaption(b.extraBonus[static_cast<std::size_t>(s)]);
  }
  // Entry 0 is left out here as in ReadBuild; both loops must start at the same entry.
  for (std::size_t n = 1; n < b.checks.size(); ++n) f.Check[n][c]->SetValue(b.checks[n]);
  for (std::size_t k = 0; k < kSettingLists.size(); ++k)
    (f.*kSettingLists[k])[c]->SetListIndex(b.lists[k]);
  f.Combo9[c]->SetListIndex(b.element);
  InColumn(f.Option2, kSpeedPotions, c, b.potion)->Select();
  // TargetTexts needs a build it may point into for writing, so the texts come from a copy that
  // lives to the end of this method.
  ColumnBuild texts = b;
  const auto fields = TargetFields(f, c);
  const auto values = TargetTexts(texts);
  // Written after the lists, so that the code's own texts stand whatever the handling of a list
  // put into these fields.
  for (std::size_t k = 0; k < fields.size(); ++k) fields[k]->SetText(*values[k]);
  // Once more with everything in place: the writes above that changed nothing ran nothing.
  RecalcPointsFixed(f, c);
  // The stored mode is also the index of its button, which Fits has limited to 0 or 1. Chosen
  // last, its handling meets the finished stats.
  InColumn(f.Option1, kLevelModes, c, b.levelFixed)->Select();
}

}  // namespace

// Texts are taken as typed, not as numbers, so a negative or unreadable entry goes into the build
// unchanged, where Save would write a number for it.
ColumnBuild ReadBuild(const Form1& f, int c) {
  ColumnBuild b;
  b.job = f.Combo1[c]->ListIndex();
  b.jobLevel = f.Combo2[c]->ListIndex();
  // True only where the label shows the top bonus and level 0 would show something else. If both
  // read "5", the flag stays false and Apply chooses level 0, which shows the same "5". The job
  // test must stay first, since both lookups index by job.
  b.vitLabelShowsTop = b.job >= 0 && b.jobLevel == 0 &&
                       InColumn(f.Label2, kStats, c, kVit)->Caption() == TopVitBonus(b.job) &&
                       TopVitBonus(b.job) != convert::NumberToText(*data::JobBonus(b.job, 0, kVit));
  for (int k = 0; k < kLevelAndStats; ++k) {
    b.levelAndStats[static_cast<std::size_t>(k)] = InColumn(f.Text1, kLevelAndStats, c, k)->Text();
  }
  for (int s = 0; s < kStats; ++s) {
    b.extraBonus[static_cast<std::size_t>(s)] = InColumn(f.Label6, kStats, c, s)->Caption();
  }
  for (std::size_t n = 1; n < b.checks.size(); ++n) b.checks[n] = f.Check[n][c]->Value();
  for (std::size_t k = 0; k < kSettingLists.size(); ++k)
    b.lists[k] = (f.*kSettingLists[k])[c]->ListIndex();
  b.element = f.Combo9[c]->ListIndex();
  // The last button is not tested: when no earlier one is selected the result is kSpeedPotions -
  // 1, so it is a valid position even if none is.
  while (b.potion < kSpeedPotions - 1 &&
         !InColumn(f.Option2, kSpeedPotions, c, b.potion)->Value()) {
    ++b.potion;
  }
  b.levelFixed = f.LevelFixed[static_cast<std::size_t>(c)];
  const auto fields = TargetFields(f, c);
  const auto texts = TargetTexts(b);
  for (std::size_t k = 0; k < fields.size(); ++k) *texts[k] = fields[k]->Text();
  return b;
}

std::optional<std::string> CopyCode(const Form1& form, int column) {
  std::optional<std::string> code = charfile::EncodeBuild(ReadBuild(form, column));
  if (!code) {
    form.window.ShowWarning("この列には長すぎる文字があり、共有コードにできません。");
  }
  return code;
}

// Two stages: the code must decode, and then its positions must fit this column, so a well-formed
// code can still be refused. No message is shown here, so a caller can ask without pasting.
std::optional<std::string> CodeRefusal(const Form1& form, int column, std::string_view code) {
  const auto decoded = charfile::DecodeBuild(code);
  if (const auto* error = std::get_if<charfile::CodeError>(&decoded)) {
    return charfile::CodeErrorMessage(*error);
  }
  if (!Fits(form, column, std::get<ColumnBuild>(decoded))) {
    return charfile::CodeErrorMessage({charfile::CodeFault::BadContent, 0, {}});
  }
  return std::nullopt;
}

bool PasteCode(Form1& form, int column, std::string_view code) {
  if (const std::optional<std::string> refusal = CodeRefusal(form, column, code)) {
    form.window.ShowWarning(*refusal);
    return false;
  }
  // The get would throw on an error, but CodeRefusal has just decoded the same text without one.
  Apply(form, column, std::get<ColumnBuild>(charfile::DecodeBuild(code)));
  return true;
}

}  // namespace varneth::sheet
