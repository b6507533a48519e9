// The rules of the beam modes' general pages on the record.
#include "beam/beam_general_rules.h"

#include "section/section_data.h"

// Derives what the general pages list, enable and show from the beam record, without touching a
// control. The part order built here is the base for translating between list entries and part
// indexes in both directions. The zone functions form a second pair, one turning metres into the
// shown value and the other turning it back, so they must be changed together.
int ListedBeamParts(const BeamGeometry& g, int* parts) {
  int count = 0;
  if (g.leftCantilever == 1) parts[count++] = 0;
  int spans = g.lastSpan < 0 ? 1 : (g.lastSpan >= kBeamMaxSpans ? kBeamMaxSpans : g.lastSpan + 1);
  for (int span = 1; span <= spans; ++span) parts[count++] = span;
  if (g.rightCantilever == 1) parts[count++] = kBeamPartCount - 1;
  return count;
}

int BeamPartOfEntry(const BeamGeometry& g, int entry) {
  int parts[kBeamPartCount];
  int count = ListedBeamParts(g, parts);
  // At least one span is always listed, so the fallback entry exists.
  return entry >= 0 && entry < count ? parts[entry] : parts[0];
}

int BeamEntryOfPart(const BeamGeometry& g, int part) {
  int parts[kBeamPartCount];
  const int count = ListedBeamParts(g, parts);
  for (int entry = 0; entry < count; ++entry)
    if (parts[entry] == part) return entry;
  return -1;
}

void ApplyFixedEnds(BeamGeometry* g) {
  if (g->leftFixed == 1) g->leftCantilever = 0;
  if (g->rightFixed == 1) g->rightCantilever = 0;
}

GeneralControlStates GeneralControlsFor(const BeamState& s) {
  const BeamGeometry& g = s.geometry;
  GeneralControlStates on{};
  on.leftCantileverBox = g.leftFixed != 1;
  on.rightCantileverBox = g.rightFixed != 1;
  on.partLength[0] = g.leftCantilever == 1;
  on.partLength[kBeamPartCount - 1] = g.rightCantilever == 1;
  // lastSpan counts from 0 and spans from 1: a lastSpan of 1 switches on spans 1 and 2.
  for (int span = 1; span <= kBeamMaxSpans; ++span) on.partLength[span] = span - 1 <= g.lastSpan;
  on.flanges = s.section.type >= 1 && s.section.type <= 3;
  on.secondFlanges = s.section.type == 3;
  return on;
}

void SetResultFlagsForSection(BeamState* s) {
  bool tee = s->section.type == 1 || s->section.type == 2;
  s->resultFlag1 = tee ? 0 : 1;
  s->resultFlag2 = 1;
}

void SyncOneZoneParts(BeamState* s) {
  for (int part = 0; part < kBeamPartCount; ++part) {
    // Must precede the next test, so that a count just raised from 0 also gets its length.
    if (s->zoneCount[part] == 0) s->zoneCount[part] = 1;
    if (s->zoneCount[part] == 1) s->zoneLength[part][0] = s->geometry.partLength[part];
  }
}

bool ShownZoneValue(double zoneLength, double partLength, bool percent, double lengthFactor,
                    double* shown) {
  if (percent) {
    // Written as a negation so that a NaN length is caught along with zero and negative ones.
    if (!(partLength > 0)) {
      *shown = 0;
      return false;
    }
    *shown = zoneLength / partLength * 100.0;
    return true;
  }
  *shown = zoneLength / lengthFactor;
  return true;
}

double StoredZoneLength(double shown, double partLength, bool percent, double lengthFactor) {
  // In a 6 m part, 25 percent gives 6 * 25 * 0.01 = 1.5 m, which ShownZoneValue turns back into
  // 25.
  return percent ? partLength * shown * 0.01 : shown * lengthFactor;
}
