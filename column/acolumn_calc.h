// The column reinforcement calculation: the check of its record (column/acolumn_input.h),
// the forces and combinations along the height, and one library selection per segment with
// the packed combinations of all the segment's stations. Each segment's whole ArmPar is kept
// in the record's SegmentResults, where the results page, the pictures and the report read
// it.
//
// Portable: the page hands the record, the program's settings and the tables; what is
// wrong or what stopped comes back as a problem or a message number, which the page shows.
#pragma once

#include "column/acolumn_input.h"
#include "column/column_arm.h"
#include "column/column_forces.h"

// The stations of each segment: bounds[0] = 0, bounds[k] = trunc(end of segment k - 1 /
// height * 241) for k = 1 .. PartCount - 1, kept in 0..240 and never below the previous
// one; bounds[PartCount] = 240, so the top is always designed. Segment i sends the stations
// bounds[i] .. bounds[i + 1], the boundary station to both. Returns the segment count.
int GetColumnSegmentStations(const ColumnState& record, int bounds[kColumnMaxParts + 1]);

// The records of the selection as the calculation fills them.
void FillAColumnChars(const ColumnState& record, d9Char* chars);
void FillAColumnCracks(const ColumnState& record, d10Tr* cracks);
// The bar diameter the selection sends for Rs: in one plane the crack page's, else none (the
// library then takes bars of 10 to 40 mm).
double AColumnStrengthBarDiameter(const ColumnState& record);

// The calculation: the check, the forces into `forces` and `envelopes`, then the segments.
// A refused segment stops: the segments before it keep their new results, the later ones
// their earlier results; the result names message 8050 and the segment.
ColumnCalcResult CalcAColumn(ColumnState* record, const ArmCallSettings& settings,
                             const ColumnCheckSink* sink, ColumnStationTable* forces,
                             ColumnEnvelopeTables* envelopes,
                             ColumnLibraryCall library = CallMainArmEColumn);
