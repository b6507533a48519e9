// Mending of the section and bar records read from a state file.
#include "section/stored_records.h"

#include <cmath>
#include <cstring>

#include "frame/state_file.h"
#include "section/section_input.h"

namespace {

// A double field of the packed record clamped into [low, high]; not finite: the fallback.
void ClampPackedDouble(void* field, double low, double high, double fallback) {
  double value;
  std::memcpy(&value, field, sizeof value);
  ClampStateDouble(&value, low, high, fallback);
  std::memcpy(field, &value, sizeof value);
}

// A size: 0 (what a type does not use, or the page has not been given) or within the page's
// range.
void ClampStoredSize(void* field) {
  double value;
  std::memcpy(&value, field, sizeof value);
  ClampStateDouble(&value, 0.0, kSectionSizeMaxCm, 0.0);
  if (value > 0.0 && value < kSectionSizeMinCm) value = kSectionSizeMinCm;
  std::memcpy(field, &value, sizeof value);
}

}  // namespace

void MendStoredSection(SectionData& section, std::int32_t highestType) {
  ClampPackedInt(&section.type, 0, highestType);
  void* sizes[] = {&section.b, &section.h, &section.bf, &section.hf, &section.bf2, &section.hf2};
  for (void* field : sizes) ClampStoredSize(field);
  ClampPackedDouble(&section.a, 0.0, kSectionCoverMaxCm, 1.0);
  ClampPackedDouble(&section.a2, 0.0, kSectionCoverMaxCm, 1.0);
}

void MendStoredBarSet(BarSet& bars) {
  void* diameters[] = {&bars.dBottom,    &bars.dTop,      &bars.dSide1,      &bars.dSide2,
                       &bars.dAddBottom, &bars.dAddTop,   &bars.dAddSide1,   &bars.dAddSide2,
                       &bars.dRow2Bottom, &bars.dRow2Top, &bars.dTrans1,     &bars.dTrans2};
  for (void* field : diameters) ClampPackedPositive(field, kBarDiameterRange, 0.0);
  void* counts[] = {&bars.nBottom,    &bars.nTop,    &bars.nSide1,    &bars.nSide2,
                    &bars.nAddBottom, &bars.nAddTop, &bars.nAddSide1, &bars.nAddSide2,
                    &bars.nRow2Bottom, &bars.nRow2Top};
  for (void* field : counts) ClampPackedInt(field, 0, kMaxBarPoints);
  ClampPackedInt(&bars.legsTrans1, 0, kMaxStoredLegs);
  ClampPackedInt(&bars.legsTrans2, 0, kMaxStoredLegs);
  ClampPackedValue(&bars.sTrans1, kUserSpacingRange, 0.0);
  ClampPackedValue(&bars.sTrans2, kUserSpacingRange, 0.0);
  MendPackedDouble(&bars.gapBottom, 0.0);
  MendPackedDouble(&bars.gapTop, 0.0);
}

int StoredBarDiameter(double diameter) {
  if (!(diameter >= kBarDiameterRange.low && diameter <= kBarDiameterRange.high)) return 0;
  return static_cast<int>(std::lround(diameter));
}
