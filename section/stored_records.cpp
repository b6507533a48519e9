#include "section/stored_records.h"

#include "frame/state_file.h"

void MendStoredSection(SectionData& section, std::int32_t highestType) {
  ClampPackedInt(&section.type, 0, highestType);
  void* sizes[] = {&section.b, &section.h, &section.bf, &section.hf, &section.bf2, &section.hf2};
  for (void* field : sizes) MendPackedDouble(field, 0.0);
  MendPackedDouble(&section.a, 1.0);
  MendPackedDouble(&section.a2, 1.0);
}

void MendStoredBarSet(BarSet& bars) {
  void* numbers[] = {&bars.dBottom,     &bars.dTop,      &bars.dSide1,    &bars.dSide2,
                     &bars.dAddBottom,  &bars.dAddTop,   &bars.dAddSide1, &bars.dAddSide2,
                     &bars.dRow2Bottom, &bars.dRow2Top,  &bars.gapBottom, &bars.gapTop,
                     &bars.dTrans1,     &bars.sTrans1,   &bars.dTrans2,   &bars.sTrans2};
  for (void* field : numbers) MendPackedDouble(field, 0.0);
}
