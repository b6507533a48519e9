// The rules of the beam checking mode's zone page on the record: the six part switches of
// the optional bar groups with the grid columns they show and what switching one off
// clears, the lists of the grid's combo cells with a stored value they lack, and the rows
// of the area table. The page only shows, reads and hands over.
#pragma once

#include "beam/beam_state.h"

// The part switches, in the order of their boxes 7291..7296.
enum ZoneSwitch : int {
  kZoneSideBars,
  kZoneTransverse,
  kZoneRow2Bottom,
  kZoneRow2Top,
  kZoneAddBottom,
  kZoneAddTop,
  kZoneSwitchCount,
};

// A switch as zone 0 of the part holds it.
bool ZoneSwitchOn(const BarSet& zone0, ZoneSwitch which);
// Writes the switch into the five zones of a part; off also clears, in every zone, what
// the group holds but its diameters. A second row switched on marks the second rows used.
void SetZoneSwitch(BarSet* zones, ZoneSwitch which, bool on);

constexpr int kZoneGridColumns = 22;
// The grid columns 1..22 (index 0..21) shown for the part's switches and the section type.
void ZoneColumnsShown(const BarSet& zone0, int sectionType, bool* shown);

// The entries of a combo cell: `base` (count `baseCount`, ascending) with `stored` added in
// its place when it is missing and above 0, so that a stored value is shown and kept.
// Returns the count (room for baseCount + 1).
int EntriesWithStored(const int* base, int baseCount, int stored, int* entries);

// One row of the area table: a zone of a present part with its areas in cm2.
struct ZoneAreaRow {
  int part;
  int zone;
  double bottom, top, side1, side2, trans;
};
constexpr int kMaxZoneAreaRows = kBeamPartCount * kBeamMaxZones;
// The rows in part and zone order; a rectangle counts both sides in side1.
int ZoneAreaRows(const BeamState& state, ZoneAreaRow* rows);
// The second side's column of the area table: not for a rectangle.
inline bool ZoneAreaSide2Shown(int sectionType) { return sectionType != 0; }
