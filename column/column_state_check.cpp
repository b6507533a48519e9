#include <cfloat>
#include <cstring>

#include "column/column_state.h"
#include "frame/state_file.h"

namespace {

// The record is packed: its fields are reached by address and copied, never referenced.
void MendPacked(void* field, double fallback) {
  double value;
  std::memcpy(&value, field, sizeof value);
  ClampStateDouble(&value, -DBL_MAX, DBL_MAX, fallback);
  std::memcpy(field, &value, sizeof value);
}

void ClampPacked(void* field, int32_t low, int32_t high) {
  int32_t value;
  std::memcpy(&value, field, sizeof value);
  ClampStateInt(&value, low, high);
  std::memcpy(field, &value, sizeof value);
}

void MendBarSet(BarSet& bars) {
  void* numbers[] = {&bars.dBottom,    &bars.dTop,       &bars.dSide1,     &bars.dSide2,
                     &bars.dAddBottom, &bars.dAddTop,    &bars.dAddSide1,  &bars.dAddSide2,
                     &bars.dRow2Bottom, &bars.dRow2Top,  &bars.gapBottom,  &bars.gapTop,
                     &bars.dTrans1,    &bars.sTrans1,    &bars.dTrans2,    &bars.sTrans2};
  for (void* field : numbers) MendPacked(field, 0.0);
}

void MendLoad(ColumnLoad& load) {
  ClampPacked(&load.Kind, 0, 4);
  void* numbers[] = {&load.qz,  &load.N,   &load.My1, &load.Qz1, &load.My2, &load.Qz2,
                     &load.Mkr, &load.qy,  &load.Mz1, &load.Qy1, &load.Mz2, &load.Qy2};
  for (void* field : numbers) MendPacked(field, 0.0);
  MendPacked(&load.LongShare, 1.0);
}

}  // namespace

int CheckColumnStateRecord(void* record) {
  ColumnState& s = *static_cast<ColumnState*>(record);
  // 0 parts is left for the reinforcement launcher, which makes it one part of the height.
  ClampPacked(&s.PartCount, 0, kColumnMaxParts);
  MendPacked(&s.Height, 0.0);

  ClampPacked(&s.Section.type, 0, 4);
  MendPacked(&s.Section.b, 0.0);
  MendPacked(&s.Section.h, 0.0);
  MendPacked(&s.Section.bf, 0.0);
  MendPacked(&s.Section.hf, 0.0);
  MendPacked(&s.Section.bf2, 0.0);
  MendPacked(&s.Section.hf2, 0.0);
  MendPacked(&s.Section.a, 1.0);
  MendPacked(&s.Section.a2, 1.0);

  MendPacked(&s.LengthFactor1, 1.0);
  MendPacked(&s.LengthFactor2, 1.0);
  MendPacked(&s.Eccentricity1, 0.0);
  MendPacked(&s.Eccentricity2, 0.0);
  ClampPacked(&s.LoadCount, 0, kColumnMaxLoads);
  for (ColumnLoad& load : s.Loads) MendLoad(load);

  MendPacked(&s.Factor1, 1.0);
  MendPacked(&s.Factor2, 1.0);
  ClampPacked(&s.BarClass, 0, 8);
  ClampPacked(&s.TieClass, 0, 8);
  for (int p = 0; p < kColumnMaxParts; ++p) {
    MendPacked(&s.PartLengths[p], 0.0);
    MendBarSet(s.PartBars[p]);
  }

  MendPacked(&s.ConcreteFactor1, 1.0);
  MendPacked(&s.ConcreteFactor2, 1.0);
  MendPacked(&s.ConcreteFactor3, 1.0);
  ClampPacked(&s.ConcreteKind, 0, 4);
  ClampPacked(&s.ConcreteClass, 0, 15);
  ClampPacked(&s.DensityGrade, 0, 12);
  ClampPacked(&s.Kind4Variant, 0, 3);
  ClampPacked(&s.HardeningKind, 0, 2);
  MendPacked(&s.Density, 2200.0);
  ClampPacked(&s.CrackChoice1, 0, 2);
  ClampPacked(&s.CrackChoice2, 0, 2);
  ClampPacked(&s.CrackChoice3, 0, 3);
  ClampPacked(&s.BarDiameterIndex, 0, 22);
  ClampPacked(&s.TieDiameterIndex, 0, 22);
  MendPacked(&s.BarDiameter, 0.0);
  MendPacked(&s.TieDiameter, 0.0);
  MendPacked(&s.CrackBarDistance, 0.0);
  MendPacked(&s.CrackWidth1, 0.4);
  MendPacked(&s.CrackWidth2, 0.3);
  MendPacked(&s.UserValue, 10.0);

  ColumnFactorResults& results = s.ColumnPartFactors;
  for (int p = 0; p < kColumnMaxParts; ++p) {
    for (int k = 0; k < kCheckFactorCount; ++k) MendPacked(&results.Factors[p][k], 0.0);
    MendPacked(&results.Worst[p], 0.0);
    const int32_t governing = results.CheckId[p];
    if (governing != 0 && (governing < 6000 || governing >= 6000 + kCheckFactorCount))
      results.CheckId[p] = 0;
  }
  return 0;
}
