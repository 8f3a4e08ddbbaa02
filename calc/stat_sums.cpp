#include "calc/stat_sums.h"

#include "calc/read_back.h"
#include "convert/convert.h"

namespace varneth::calc {

using convert::Floor;
using convert::NumberToText;

namespace {

double ThroughText(double value) {
  if (const std::optional<double> same = ReadsBackAsItself(value)) return *same;
  return ReadBack(NumberToText(value), value);
}

}  // namespace

double ConcentrationShare(const StatValues& v, int s, const CheckValues& c, double share) {
  return Floor((v.jobBonus[s] + v.base[s]) * (c[kConcentration] * share));
}

std::array<std::string, 6> JobBonusLabels(const StatValues& v, const CheckValues& c) {
  const auto& j = v.jobBonus;
  std::array<std::string, 6> labels;
  labels[kStr] = NumberToText(j[kStr] + 10 * c[kBless]);
  labels[kAgi] = NumberToText(ConcentrationShare(v, kAgi, c, 0.12) + 12 * c[kSpeed10] + j[kAgi]);
  labels[kInt] = NumberToText(j[kInt] + 10 * c[kBless]);
  labels[kDex] =
      NumberToText(ConcentrationShare(v, kDex, c, 0.12) + 10 * c[kBless] + j[kDex] + 10 * c[kOwl]);
  labels[kLuk] = NumberToText(j[kLuk] + 30 * c[kGloria]);
  return labels;
}

double SpeedAgi(const StatValues& v, const CheckValues& c) {
  return v.base[kAgi] + v.jobBonus[kAgi] + v.extra[kAgi] + 12 * c[kSpeed10] +
         ConcentrationShare(v, kAgi, c, 0.2);
}

double SpeedDex(const StatValues& v, const CheckValues& c) {
  return v.base[kDex] + v.jobBonus[kDex] + v.extra[kDex] + 10 * c[kBless] + 10 * c[kOwl] +
         ConcentrationShare(v, kDex, c, 0.2);
}

double MagicInt(const StatValues& v, double strictIntExtra, const CheckValues& c) {
  const double a3 = ThroughText(strictIntExtra + 10 * c[kBless]);
  return v.base[kInt] + v.jobBonus[kInt] + a3;
}

double AttackStr(const StatValues& v, double strictStrExtra, const CheckValues& c) {
  const double a0 = ThroughText(strictStrExtra + 10 * c[kBless]);
  return v.base[kStr] + v.jobBonus[kStr] + a0 + 20 * c[kWeaponResearch];
}

}  // namespace varneth::calc
