// The rules of the beam checking mode's zone page on the record.
#include "beam/beam_zone_rules.h"

#include <algorithm>

#include "beam/beam_general_rules.h"
#include "section/bar_set_services.h"

namespace {

int32_t* SwitchFlag(BarSet& bars, ZoneSwitch which) {
  switch (which) {
    case kZoneSideBars: return &bars.useSide;
    case kZoneTransverse: return &bars.useTransverse;
    case kZoneRow2Bottom: return &bars.useRow2Bottom;
    case kZoneRow2Top: return &bars.useRow2Top;
    case kZoneAddBottom: return &bars.useAddBottom;
    default: return &bars.useAddTop;
  }
}

void ClearGroup(BarSet& bars, ZoneSwitch which) {
  switch (which) {
    case kZoneSideBars:
      bars.nSide1 = bars.nSide2 = bars.nAddSide1 = bars.nAddSide2 = 0;
      break;
    case kZoneTransverse: bars.sTrans1 = 0; break;
    case kZoneRow2Bottom:
      bars.nRow2Bottom = 0;
      bars.gapBottom = 0;
      break;
    case kZoneRow2Top:
      bars.nRow2Top = 0;
      bars.gapTop = 0;
      break;
    case kZoneAddBottom: bars.nAddBottom = 0; break;
    default: bars.nAddTop = 0; break;
  }
}

}  // namespace

bool ZoneSwitchOn(const BarSet& zone0, ZoneSwitch which) {
  return *SwitchFlag(const_cast<BarSet&>(zone0), which) != 0;
}

void SetZoneSwitch(BarSet* zones, ZoneSwitch which, bool on) {
  for (int z = 0; z < kBeamMaxZones; ++z) {
    *SwitchFlag(zones[z], which) = on ? 1 : 0;
    if (!on) ClearGroup(zones[z], which);
    if (on && (which == kZoneRow2Bottom || which == kZoneRow2Top)) zones[z].secondRows = 1;
  }
}

void ZoneColumnsShown(const BarSet& zone0, int sectionType, bool* shown) {
  std::fill(shown, shown + kZoneGridColumns, true);
  auto set = [shown](int column, bool on) { shown[column - 1] = on; };
  bool side = ZoneSwitchOn(zone0, kZoneSideBars);
  set(11, side);
  set(12, side);
  set(13, side && sectionType != 0);
  set(14, side && sectionType != 0);
  for (int c : {19, 20, 21}) set(c, ZoneSwitchOn(zone0, kZoneTransverse));
  set(15, ZoneSwitchOn(zone0, kZoneRow2Bottom));
  set(16, ZoneSwitchOn(zone0, kZoneRow2Bottom));
  set(17, ZoneSwitchOn(zone0, kZoneRow2Top));
  set(18, ZoneSwitchOn(zone0, kZoneRow2Top));
  set(5, ZoneSwitchOn(zone0, kZoneAddBottom));
  set(6, ZoneSwitchOn(zone0, kZoneAddBottom));
  set(9, ZoneSwitchOn(zone0, kZoneAddTop));
  set(10, ZoneSwitchOn(zone0, kZoneAddTop));
  set(22, false);
}

int EntriesWithStored(const int* base, int baseCount, int stored, int* entries) {
  int count = 0;
  bool missing = stored > 0 && std::find(base, base + baseCount, stored) == base + baseCount;
  for (int i = 0; i < baseCount; ++i) {
    if (missing && base[i] > stored) {
      entries[count++] = stored;
      missing = false;
    }
    entries[count++] = base[i];
  }
  if (missing) entries[count++] = stored;
  return count;
}

int ZoneAreaRows(const BeamState& s, ZoneAreaRow* rows) {
  int parts[kBeamPartCount];
  int partCount = ListedBeamParts(s.geometry, parts);
  // The part lists show the left cantilever first and the right one last: part order.
  int count = 0;
  for (int n = 0; n < partCount; ++n) {
    int p = parts[n];
    int zones = std::min(std::max(s.zoneCount[p], 1), kBeamMaxZones);
    for (int z = 0; z < zones; ++z) {
      BarSetAreas areas{};
      double equivalent = 0, trans = 0;
      SumBarSetAreas(s.section.type, &s.zoneBars[p][z], &areas, &equivalent, &trans);
      rows[count++] = {p, z, areas.areaBottom, areas.areaTop,
                       areas.areaSide1 * (s.section.type == 0 ? 2.0 : 1.0), areas.areaSide2,
                       areas.areaTrans1};
    }
  }
  return count;
}
