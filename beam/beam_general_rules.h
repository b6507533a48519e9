// The rules of the beam modes' general pages on the record: which parts the lists offer,
// what the fixed ends and the span count switch on, the result flags of the section type,
// the one-zone parts and the zone lengths shown in length units or in percent of their part.
// The pages only show, read and hand over.
#pragma once

#include "beam/beam_state.h"

// The present parts in the order the part lists show them: the left cantilever, the spans,
// the right cantilever; returns their count (room for kBeamPartCount).
int ListedBeamParts(const BeamGeometry& geometry, int* parts);
// The part index of list entry `entry`; the first listed part when the entry is outside.
int BeamPartOfEntry(const BeamGeometry& geometry, int entry);
// The list entry of part `part`; -1 when the part is not present.
int BeamEntryOfPart(const BeamGeometry& geometry, int part);

// A fixed end has no cantilever: its flag is cleared (its length stays in the record).
void ApplyFixedEnds(BeamGeometry* geometry);

// Which controls of a general page are on, after ApplyFixedEnds.
struct GeneralControlStates {
  bool leftCantileverBox;
  bool rightCantileverBox;
  bool partLength[kBeamPartCount];  // the length edits 103..109
  bool flanges;        // bf and hf of the T-forms and the I-form
  bool secondFlanges;  // bf2 and hf2 of the I-form
};
GeneralControlStates GeneralControlsFor(const BeamState& state);

// The reinforcement results' flags of the section type: a T-form shows fewer columns.
void SetResultFlagsForSection(BeamState* state);

// A zone count of 0 becomes 1, and a part with one zone has the part's length as its zone.
void SyncOneZoneParts(BeamState* state);

// A zone length (m) as its cell shows it: in length units (divided by the unit's factor) or
// in percent of the part length `partLength`; false when percent of a part of length 0 is
// asked (the cell shows "0").
bool ShownZoneValue(double zoneLength, double partLength, bool percent, double lengthFactor,
                    double* shown);
// A typed cell value as the zone length in m.
double StoredZoneLength(double shown, double partLength, bool percent, double lengthFactor);
