// The column checking calculation: the check of its record (column/ecolumn_input.h), the
// forces and combinations along the height, and one library check per station with the
// bars of the station's part; the largest of each of the 45 check factors over a part's
// stations is kept in the record's ColumnPartFactors with the part's governing check.
//
// Portable: the page hands the record, the program's settings and the tables; what is
// wrong or what stopped comes back as a problem or a message number, which the page shows.
#pragma once

#include "column/column_arm.h"
#include "column/column_forces.h"
#include "column/ecolumn_input.h"

// The parts station j (0..240) belongs to: `part`, and `second` (-1 none) when the station
// lies on the end of a part, within 1e-9 of the height, and so also counts for the next
// part. A station above the last part end belongs to the last part.
void GetColumnStationParts(const ColumnState& record, int station, int* part, int* second);

// The covers and bar data of one part into the per-station fields of the records.
void FillEColumnStation(const ColumnState& record, const BarSet& bars, d9Char* chars,
                        d10Tr* cracks, d11PA* present);

// The calculation: the check, the forces into `forces` and `envelopes`, then every station.
// When the library refuses a station, or returns a factor that is no number, the whole
// ColumnPartFactors block is cleared and the result names message 8050.
ColumnCalcResult CheckEColumn(ColumnState* record, const ArmCallSettings& settings,
                              const ColumnCheckSink* sink, ColumnStationTable* forces,
                              ColumnEnvelopeTables* envelopes,
                              ColumnLibraryCall library = CallMainArmEColumn);
