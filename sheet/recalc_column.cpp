#include "sheet/recalc_column.h"

#include "calc/column.h"
#include "calc/stat_sums.h"
#include "data/column_layout.h"
#include "sheet/form1.h"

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
    in.stats[k] = InColumn(f.Text1, kLevelAndStats, c, k)->Text();
  for (int s = 0; s < kStats; ++s) in.extraBonus[s] = InColumn(f.Label6, kStats, c, s)->Caption();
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
  in.sureHit = f.Text10[c]->Text();
  in.weaponAtk = f.Text11[c]->Text();
  in.flatBonus = f.Text19[c]->Text();
  in.def = f.Text20[c]->Text();
  in.vitDef = f.Text21[c]->Text();
  return in;
}

void WriteOutputs(Form1& f, int c, ColumnOutputs& out) {
  for (int s = 0; s < kStats; ++s) {
    // The VIT label keeps what the job and job level selections wrote.
    if (s != calc::kVit)
      InColumn(f.Label2, kStats, c, s)->SetCaption(std::move(out.jobBonusLabels[s]));
  }
  InColumn(f.Text3, kOutputPairs, c, 0)->SetText(std::move(out.hp));
  InColumn(f.Text3, kOutputPairs, c, 1)->SetText(std::move(out.sp));
  f.Text4[c]->SetText(std::move(out.flee));
  f.Text5[c]->SetText(std::move(out.hit));
  InColumn(f.Text7, kOutputPairs, c, 0)->SetText(std::move(out.matkLow));
  InColumn(f.Text7, kOutputPairs, c, 1)->SetText(std::move(out.matkHigh));
  f.Text8[c]->SetText(std::move(out.atk));
  f.Text14[c]->SetText(std::move(out.crit));
  f.Text15[c]->SetText(std::move(out.attackSpeed));
  f.Text18[c]->SetText(std::move(out.castTime));
  f.Text17[c]->SetText(std::move(out.spRegen));
  f.Text16[c]->SetText(std::move(out.hpRegen));
  f.Text9[c]->SetText(std::move(out.damage));
}

}  // namespace

void RecalcColumn(Form1& form, int column) {
  if (!form.RecalcEnabled) return;
  // An input the pass cannot read (no job, no list position, a strict read that fails)
  // ends it before anything is written: the column keeps its last consistent figures.
  if (auto out = ComputeColumn(ReadInputs(form, column))) WriteOutputs(form, column, *out);
}

}  // namespace varneth::sheet
