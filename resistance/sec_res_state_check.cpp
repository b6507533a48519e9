// The section modes' record defaults and the mending of what a raw state file may hold.
#include "resistance/sec_res_records.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "frame/state_file.h"
#include "section/concrete_classes.h"
#include "section/stored_records.h"

namespace {

constexpr double kDefaultNormDivisor = 1.1;

// A divisor of the normative rows that is not finite or not above 0 becomes 1.1.
void MendNormDivisor(void* field) {
  double value;
  std::memcpy(&value, field, sizeof value);
  if (!(std::isfinite(value) && value > 0)) value = kDefaultNormDivisor;
  std::memcpy(field, &value, sizeof value);
}

// A check id names one of the 45 factors or none.
void MendCheckId(void* field) {
  int32_t id;
  std::memcpy(&id, field, sizeof id);
  if (id < kSecResFirstCheckId || id >= kSecResFirstCheckId + kSecResFactorCount) id = 0;
  std::memcpy(field, &id, sizeof id);
}

// The record is packed: its factors are reached through their offset, never a pointer.
void MendFactors(unsigned char* factors, void* largest) {
  for (int i = 0; i < kSecResFactorCount; ++i)
    MendPackedDouble(factors + i * sizeof(double), 0.0);
  MendPackedDouble(largest, 0.0);
}

// The concrete block both records hold alike.
template <typename State>
void MendConcrete(State& s) {
  MendPackedDouble(&s.ConcreteWorkFactor, 1.0);
  MendPackedDouble(&s.ConcreteSafetyFactor, 1.0);
  MendPackedDouble(&s.ConcreteHardeningFactor, 1.0);
  ClampPackedInt(&s.ConcreteKind, 0, 4);
  ClampPackedInt(&s.ConcreteClass, 0, kLocalClassCount - 1);
  // The grade indexes ClassByDensityMask and the grade codes of the library.
  ClampPackedInt(&s.DensityGrade, 0, kLocalDensityGradeCount - 1);
  ClampPackedInt(&s.Kind4Variant, 0, 3);
  ClampPackedInt(&s.HardeningKind, 0, 2);
}

// The fields from NormDivisor to the fixed components that both records hold alike.
template <typename State>
void MendCommon(State& s) {
  MendNormDivisor(&s.NormDivisor);
  MendPackedDouble(&s.LongShare, 1.0);
  MendPackedDouble(&s.ElementLength, 0.0);
  MendStoredSection(s.Section, kSectionRing);
  MendPackedDouble(&s.LengthFactor1, 1.0);
  MendPackedDouble(&s.LengthFactor2, 1.0);
  MendPackedDouble(&s.Eccentricity1, 0.0);
  MendPackedDouble(&s.Eccentricity2, 0.0);
  MendConcrete(s);
  void* fixed[] = {&s.FixedMy, &s.FixedN, &s.FixedQz, &s.FixedT, &s.FixedMz, &s.FixedQy};
  for (void* field : fixed) MendPackedDouble(field, 0.0);
  MendPackedDouble(&s.UserValue, 10.0);
  MendCheckId(&s.CheckId);
  MendFactors(reinterpret_cast<unsigned char*>(&s) + offsetof(State, Factors), &s.LargestFactor);
}

// The defaults both records set alike.
template <typename State>
void SetCommonDefaults(State& s) {
  s.Planar = 1;
  s.StructureFlag = 1;
  s.ConcreteWorkFactor = 1.0;
  s.ConcreteSafetyFactor = 1.0;
  s.ConcreteHardeningFactor = 1.0;
  s.ConcreteClass = 6;
  s.UserValue = 10.0;
  s.CurveGrid = 1;
  s.NormDivisor = kDefaultNormDivisor;
  s.LongShare = 1.0;
}

void MendLengthFactors(void* factor1, void* factor2) {
  for (void* field : {factor1, factor2}) {
    double value;
    std::memcpy(&value, field, sizeof value);
    if (value == 0.0) value = 1.0;
    std::memcpy(field, &value, sizeof value);
  }
}

}  // namespace

void SetBetSecResDefaults(BetSecResState* state) {
  SetCommonDefaults(*state);
  state->Reserved28 = 3;
  state->Reserved44 = 1;
}

void SetASecResDefaults(ASecResState* state) {
  SetCommonDefaults(*state);
  state->Reserved24 = 3;
  state->Reserved40 = 1;
  state->Factor1 = 1.0;
  state->Factor2 = 1.0;
  state->BarClass = 2;
  state->CrackWidth1 = 0.4;
  state->CrackWidth2 = 0.3;
  state->Section.a = 1.0;
  state->Section.a2 = 1.0;
}

void SetSecResLoadDefaults(SecResLoadTable* table) {
  std::memset(table, 0, sizeof *table);
  for (SecResLoad& c : table->Cases) c.LongShare = 1.0;
}

void MendBetSecResAtLaunch(BetSecResState* state) {
  MendLengthFactors(&state->LengthFactor1, &state->LengthFactor2);
}

void MendASecResAtLaunch(ASecResState* state) {
  MendLengthFactors(&state->LengthFactor1, &state->LengthFactor2);
  state->Bars.useTransverse = 1;
}

int CheckBetSecResRecord(void* record) {
  BetSecResState& s = *static_cast<BetSecResState*>(record);
  MendCommon(s);
  ClampPackedInt(&s.Plane, 0, 3);
  return 0;
}

int CheckASecResRecord(void* record) {
  ASecResState& s = *static_cast<ASecResState*>(record);
  MendCommon(s);
  MendPackedDouble(&s.Factor1, 1.0);
  MendPackedDouble(&s.Factor2, 1.0);
  ClampPackedInt(&s.BarClass, 0, 8);
  ClampPackedInt(&s.TieClass, 0, 8);
  ClampPackedInt(&s.CrackChoice1, 0, 2);
  ClampPackedInt(&s.CrackChoice2, 0, 2);
  ClampPackedInt(&s.CrackChoice3, 0, 3);
  ClampPackedInt(&s.BarDiameterIndex, 0, 22);
  ClampPackedInt(&s.TieDiameterIndex, 0, 22);
  MendPackedDouble(&s.BarDiameter, 0.0);
  MendPackedDouble(&s.TieDiameter, 0.0);
  MendPackedDouble(&s.CrackBarDistance, 0.0);
  MendPackedDouble(&s.CrackWidth1, 0.4);
  MendPackedDouble(&s.CrackWidth2, 0.3);
  void* areas[] = {&s.Areas.areaBottom, &s.Areas.areaTop,       &s.Areas.areaSide1,
                   &s.Areas.areaSide2,  &s.Areas.areaTrans1,    &s.Areas.spacingTrans1,
                   &s.Areas.areaTrans2, &s.Areas.spacingTrans2};
  for (void* field : areas) MendPackedDouble(field, 0.0);
  MendStoredBarSet(s.Bars);
  // The grids offer 0 to 40 bars a group and 0 to 9 legs; the switches are 0 or 1.
  BarSet& b = s.Bars;
  for (void* n : {&b.nBottom, &b.nTop, &b.nSide1, &b.nSide2, &b.nAddBottom, &b.nAddTop,
                  &b.nAddSide1, &b.nAddSide2, &b.nRow2Bottom, &b.nRow2Top})
    ClampPackedInt(n, 0, 40);
  ClampPackedInt(&b.legsTrans1, 0, 9);
  ClampPackedInt(&b.legsTrans2, 0, 9);
  for (void* flag : {&b.secondRows, &b.useRow2Bottom, &b.useRow2Top, &b.useAddBottom,
                     &b.useAddTop, &b.useTransverse, &b.useSide})
    ClampPackedInt(flag, 0, 1);
  return 0;
}

int CheckSecResLoadRecord(void* record) {
  SecResLoadTable& t = *static_cast<SecResLoadTable*>(record);
  for (SecResLoad& c : t.Cases) {
    void* forces[] = {&c.N, &c.My, &c.Qz, &c.Mz, &c.Qy, &c.T};
    for (void* field : forces) MendPackedDouble(field, 0.0);
    MendPackedDouble(&c.LongShare, 1.0);
  }
  return 0;
}
