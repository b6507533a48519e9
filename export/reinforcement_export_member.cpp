// The members of the reinforcement export read from the beam and column records.
#include "export/reinforcement_export_member.h"

#include <cstring>

#include "beam/beam_state.h"
#include "column/column_state.h"

namespace {

bool BeamPartPresent(const BeamGeometry& g, int part) {
  if (part == 0) return g.leftCantilever == 1;
  if (part == kBeamPartCount - 1) return g.rightCantilever == 1;
  return part - 1 <= g.lastSpan;
}

// A count from a record, kept inside its array.
int Bounded(int32_t count, int high) { return count < 0 ? 0 : count > high ? high : count; }

}  // namespace

void GetBeamExportMember(const BeamState& beam, int kind, ExportMember* member) {
  std::memset(member, 0, sizeof *member);
  member->kind = kind;
  member->section = beam.section;
  const BeamGeometry& g = beam.geometry;
  double length = 0.0;
  for (int part = 0; part < kBeamPartCount; ++part) {
    if (!BeamPartPresent(g, part)) continue;
    length += g.partLength[part];
    const int zones = Bounded(beam.zoneCount[part], kBeamMaxZones);
    for (int z = 0; z < zones && member->zoneCount < kExportMaxZones; ++z) {
      ExportZone& zone = member->zones[member->zoneCount++];
      zone.bars = beam.zoneBars[part][z];
      zone.length = beam.zoneLength[part][z] * 100;
    }
  }
  member->length = length * 100;
}

void GetColumnExportMember(const ColumnState& column, ExportMember* member) {
  std::memset(member, 0, sizeof *member);
  member->kind = kExportColumn;
  member->section = column.Section;
  member->length = column.Height * 100;
  const int parts = Bounded(column.PartCount, kColumnMaxParts);
  for (int p = 0; p < parts; ++p) {
    ExportZone& zone = member->zones[member->zoneCount++];
    zone.bars = column.PartBars[p];
    zone.length = column.PartLengths[p] * 100;
  }
}

void GetExportMember(int kind, ExportMember* member) {
  switch (kind) {
    case kExportDeflectionBeam: GetBeamExportMember(Defl, kind, member); break;
    case kExportColumn: GetColumnExportMember(EColumn, member); break;
    default: GetBeamExportMember(EBeam, kExportCheckedBeam, member); break;
  }
}
