// The record check of the column state files: what a file may hold that a page or a
// calculation could not use is brought back into range.
#include "column/column_state.h"
#include "frame/state_file.h"
#include "section/stored_records.h"

namespace {

void MendLoad(ColumnLoad& load) {
  ClampPackedInt(&load.Kind, 0, 4);
  void* numbers[] = {&load.qz,  &load.N,   &load.My1, &load.Qz1, &load.My2, &load.Qz2,
                     &load.Mkr, &load.qy,  &load.Mz1, &load.Qy1, &load.Mz2, &load.Qy2};
  for (void* field : numbers) MendPackedDouble(field, 0.0);
  MendPackedDouble(&load.LongShare, 1.0);
}

}  // namespace

int CheckColumnStateRecord(void* record) {
  ColumnState& s = *static_cast<ColumnState*>(record);
  // 0 parts is left for the reinforcement launcher, which makes it one part of the height.
  ClampPackedInt(&s.PartCount, 0, kColumnMaxParts);
  MendPackedDouble(&s.Height, 0.0);

  MendStoredSection(s.Section, 4);

  MendPackedDouble(&s.LengthFactor1, 1.0);
  MendPackedDouble(&s.LengthFactor2, 1.0);
  MendPackedDouble(&s.Eccentricity1, 0.0);
  MendPackedDouble(&s.Eccentricity2, 0.0);
  ClampPackedInt(&s.LoadCount, 0, kColumnMaxLoads);
  for (ColumnLoad& load : s.Loads) MendLoad(load);

  MendStoredSteel(s.Steel);
  for (int p = 0; p < kColumnMaxParts; ++p) {
    MendPackedDouble(&s.PartLengths[p], 0.0);
    MendStoredBarSet(s.PartBars[p]);
  }

  MendStoredConcreteAndCracks(s.Concrete);
  MendPackedDouble(&s.UserValue, 10.0);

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
