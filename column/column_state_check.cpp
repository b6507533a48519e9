// The record check of the column state files (what a file may hold that a page or a
// calculation could not use is brought back into range) and the defaults of both modes.
#include "column/column_parts_rules.h"
#include "column/column_state.h"
#include "frame/state_file.h"
#include "section/member_ranges.h"
#include "section/stored_records.h"

namespace {

// What both launchers set alike.
void SetCommonColumnDefaults(ColumnState* state) {
  state->StructureFlag = 1;
  SetSteelDefaults(&state->Steel);
  SetConcreteAndCracksDefaults(&state->Concrete);
  state->Section.a = 1.0;
  state->Section.a2 = 1.0;
  state->UserValue = 10.0;
}


void MendLoad(ColumnLoad& load) {
  ClampPackedInt(&load.Kind, 0, 4);
  void* distributed[] = {&load.qz, &load.qy};
  void* forces[] = {&load.N, &load.Qz1, &load.Qz2, &load.Qy1, &load.Qy2};
  void* moments[] = {&load.My1, &load.My2, &load.Mkr, &load.Mz1, &load.Mz2};
  for (void* field : distributed)
    ClampPackedValue(field, {-kMaxDistributedLoad, kMaxDistributedLoad}, 0.0);
  for (void* field : forces) ClampPackedValue(field, {-kMaxForce, kMaxForce}, 0.0);
  for (void* field : moments) ClampPackedValue(field, {-kMaxMoment, kMaxMoment}, 0.0);
  ClampPackedValue(&load.LongShare, kLongTermShareRange, 1.0);
}

// The parts page's ranges: diameters of its lists (3 to 80 mm, 0 for none), 0 to 40 bars a
// group, 0 to 9 legs, spacings and row gaps not below 0. A value the page could not show
// would be replaced by the list's first item when the page is read back.
constexpr ValueRange kPartDiameterRange = {3.0, 80.0};  // mm
constexpr int kPartMostBars = 40;
constexpr int kPartMostLegs = 9;

void MendPartBars(BarSet& bars) {
  MendStoredBarSet(bars);
  void* diameters[] = {&bars.dBottom,    &bars.dTop,       &bars.dSide1,      &bars.dSide2,
                       &bars.dAddBottom, &bars.dAddTop,    &bars.dAddSide1,   &bars.dAddSide2,
                       &bars.dRow2Bottom, &bars.dRow2Top,  &bars.dTrans1,     &bars.dTrans2};
  for (void* field : diameters) ClampPackedPositive(field, kPartDiameterRange, 0.0);
  void* counts[] = {&bars.nBottom,    &bars.nTop,       &bars.nSide1,      &bars.nSide2,
                    &bars.nAddBottom, &bars.nAddTop,    &bars.nAddSide1,   &bars.nAddSide2,
                    &bars.nRow2Bottom, &bars.nRow2Top};
  for (void* field : counts) ClampPackedInt(field, 0, kPartMostBars);
  ClampPackedInt(&bars.legsTrans1, 0, kPartMostLegs);
  ClampPackedInt(&bars.legsTrans2, 0, kPartMostLegs);
  ClampPackedValue(&bars.sTrans1, kUserSpacingRange, 0.0);
  ClampPackedValue(&bars.sTrans2, kUserSpacingRange, 0.0);
  ClampPackedValue(&bars.gapBottom, kRowGapRange, 0.0);
  ClampPackedValue(&bars.gapTop, kRowGapRange, 0.0);
}

}  // namespace

int CheckColumnStateRecord(void* record) {
  ColumnState& s = *static_cast<ColumnState*>(record);
  // 0 parts is left for the reinforcement launcher, which makes it one part of the height.
  ClampPackedInt(&s.PartCount, 0, kColumnMaxParts);
  ClampPackedPositive(&s.Height, kMemberLengthRange, 0.0);

  MendStoredSection(s.Section, 4);
  // Type 1 (a T-form with its flange at the bottom) is no column section: the pages would
  // show a rectangle and the library would compute a T-form.
  if (s.Section.type == 1) s.Section.type = 0;

  ClampPackedValue(&s.LengthFactor1, kLengthFactorRange, 1.0);
  ClampPackedValue(&s.LengthFactor2, kLengthFactorRange, 1.0);
  ClampPackedValue(&s.Eccentricity1, kEccentricityRange, 0.0);
  ClampPackedValue(&s.Eccentricity2, kEccentricityRange, 0.0);
  ClampPackedInt(&s.LoadCount, 0, kColumnMaxLoads);
  for (ColumnLoad& load : s.Loads) MendLoad(load);

  MendStoredSteel(s.Steel);
  for (int p = 0; p < kColumnMaxParts; ++p) {
    ClampPackedPositive(&s.PartLengths[p], kMemberLengthRange, 0.0);
    MendPartBars(s.PartBars[p]);
  }

  MendStoredConcreteAndCracks(s.Concrete);
  ClampPackedValue(&s.UserValue, kUserSpacingRange, 10.0);

  ColumnFactorResults& results = s.ColumnPartFactors;
  for (int p = 0; p < kColumnMaxParts; ++p) {
    for (int k = 0; k < kCheckFactorCount; ++k) MendPackedDouble(&results.Factors[p][k], 0.0);
    MendPackedDouble(&results.Worst[p], 0.0);
    const int32_t governing = results.CheckId[p];
    if (governing != 0 && (governing < 6000 || governing >= 6000 + kCheckFactorCount))
      results.CheckId[p] = 0;
  }
  return 0;
}

int CheckEColumnStateRecord(void* record) {
  CheckColumnStateRecord(record);
  StartEColumnState(static_cast<ColumnState*>(record));
  return 0;
}

void SetAColumnDefaults(ColumnState* state) {
  SetCommonColumnDefaults(state);
  state->ResultSet2 = 1;
}

void SetEColumnDefaults(ColumnState* state) {
  SetCommonColumnDefaults(state);
  state->Planar = 1;
  state->PartCount = 1;
}
