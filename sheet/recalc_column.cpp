#include "sheet/recalc_column.h"

#include "calc/column.h"
#include "calc/stat_sums.h"
#include "data/column_layout.h"
#include "sheet/form1.h"
#include "sheet/stopped_column.h"

namespace varneth::sheet {

namespace {

using calc::ColumnInputs;
using calc::ColumnOutputs;
using calc::ComputeColumn;
using data::InColumn;
using data::kLevelAndStats;
using data::kOutputPairs;
using data::kSpeedPotions;
using data::kStats;
using data::kWeaponSlots;

ColumnInputs ReadInputs(const Form1& f, int c) {
  ColumnInputs in;
  in.job = f.Combo1[c]->ListIndex();
  in.jobLevel = f.Combo2[c]->ListIndex();
  for (int k = 0; k < kLevelAndStats; ++k)
    in.stats[k] = InColumn(f.Text1, kLevelAndStats, c, k)->Numbers();
  for (int s = 0; s < kStats; ++s) {
    in.extraBonus[s] = InColumn(f.Label6, kStats, c, s)->CaptionNumbers();
  }
  for (std::size_t n = 1; n < f.Check.size(); ++n) in.check[n] = f.Check[n][c]->Value();
  in.cavalry = f.Combo3[c]->ListIndex();
  in.weaponPos = f.Combo4[c]->ListIndex();
  in.weaponText = f.Combo4[c]->Text();
  for (int n = 0; n < kWeaponSlots; ++n) {
    in.weaponSlots[n] = InColumn(f.WeaponSlotMap, kWeaponSlots, c, n);
  }
  in.potion = kSpeedPotions;
  for (int k = 0; k < kSpeedPotions; ++k) {
    if (InColumn(f.Option2, kSpeedPotions, c, k)->Value()) {
      in.potion = k;
      break;
    }
  }
  in.mastery = f.Combo6[c]->ListIndex();
  in.element = f.Combo9[c]->ListIndex();
  in.sureHit = f.Text10[c]->Numbers();
  in.weaponAtk = f.Text11[c]->Numbers();
  in.flatBonus = f.Text19[c]->Numbers();
  in.def = f.Text20[c]->Numbers();
  in.vitDef = f.Text21[c]->Numbers();
  return in;
}

// A pass rewrites most outputs with the texts they already hold, which changes nothing and
// raises nothing; such a write is left out before the text is moved into the control.
void Write(toolkit::TextBox& box, std::string& text) {
  if (box.Text() != text) box.SetText(std::move(text));
}
void Write(toolkit::Label& label, std::string& text) {
  if (label.Caption() != text) label.SetCaption(std::move(text));
}

void WriteOutputs(Form1& f, int c, ColumnOutputs& out) {
  for (int s = 0; s < kStats; ++s) {
    // The VIT label keeps what the job and job level selections wrote.
    if (s != calc::kVit) Write(*InColumn(f.Label2, kStats, c, s), out.jobBonusLabels[s]);
  }
  Write(*InColumn(f.Text3, kOutputPairs, c, 0), out.hp);
  Write(*InColumn(f.Text3, kOutputPairs, c, 1), out.sp);
  Write(*f.Text4[c], out.flee);
  Write(*f.Text5[c], out.hit);
  Write(*InColumn(f.Text7, kOutputPairs, c, 0), out.matkLow);
  Write(*InColumn(f.Text7, kOutputPairs, c, 1), out.matkHigh);
  Write(*f.Text8[c], out.atk);
  Write(*f.Text14[c], out.crit);
  Write(*f.Text15[c], out.attackSpeed);
  Write(*f.Text18[c], out.castTime);
  Write(*f.Text17[c], out.spRegen);
  Write(*f.Text16[c], out.hpRegen);
  Write(*f.Text9[c], out.damage);
}

}  // namespace

void RecalcColumn(Form1& form, int column) {
  FlagControlsStoppingRecalc(form, column);
  if (!form.RecalcEnabled) return;
  // An input the pass cannot read (no job, no list position, a strict read that fails)
  // ends it before anything is written: the column keeps its last consistent figures.
  if (auto out = ComputeColumn(ReadInputs(form, column))) WriteOutputs(form, column, *out);
}

bool ColumnComputes(const Form1& form, int column) {
  return ComputeColumn(ReadInputs(form, column)).has_value();
}

}  // namespace varneth::sheet
