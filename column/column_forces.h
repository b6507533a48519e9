// Column forces along the height: the forces of every load case at 241 stations, carried
// from the values at station 0 (end 2) by equilibrium with the distributed loads, and the
// design combinations of the four combination modes built from them.
#pragma once

#include <cstdint>

#include "column/column_state.h"

constexpr int kColumnSteps = 240;                // stations 0..240
constexpr int kColumnStations = kColumnSteps + 1;
constexpr int kColumnComponents = 6;
constexpr int kColumnGroups = 12;                // largest and smallest of each component
constexpr int kColumnModes = 4;  // 0 design, 1 design long-term, 2 normative, 3 normative long-term

// Components of a station, in the order of the tables.
enum ColumnComponent { kColumnMy, kColumnQz, kColumnN, kColumnMz, kColumnQy, kColumnT };

// [station][component][load case]: N, N*m, design values of each case.
using ColumnStationTable = double[kColumnComponents][kColumnMaxLoads];

// The combinations of each extreme group: group g (0..11) makes component g / 2 largest
// (even g) or smallest (odd g); values[g][component][station][mode] are the six components
// of that combination. special[g][station] is 1 where the group's combination holds the
// special load (kind 3); the flags are shared by the four modes.
struct ColumnEnvelopeTables {
  double values[kColumnGroups][kColumnComponents][kColumnStations][kColumnModes];
  unsigned char special[kColumnGroups][kColumnStations];
};

// The column modes' tables, alive for the whole run; the calculations take the tables as
// parameters, so these are what the pages hand them.
extern ColumnStationTable ColumnStationForces[kColumnStations];
extern ColumnEnvelopeTables ColumnEnvelopes;

enum ColumnForcesStatus {
  kColumnForcesDone = 0,
  kColumnForcesBadHeight,  // the height is not a positive finite number
  kColumnForcesNotFinite,  // a force or the self weight is no number or beyond the floats
};

// The forces of the first `loadCount` cases of `loads` into `forces`, then the four modes
// (in the order 0, 2, 1, 3) into `envelopes`. The self weight per metre comes from the
// record's section and concrete; every case with its flag set carries all of it. The mode
// factors are applied on the fly, so `forces` keeps the design values and nothing is
// allocated. When the forces cannot be computed both tables are cleared and the status
// says why.
ColumnForcesStatus CalcColumnForces(const ColumnState& record, double height, int loadCount,
                                    const ColumnLoad* loads, ColumnStationTable* forces,
                                    ColumnEnvelopeTables* envelopes);

// The combinations of mode `mode` of the forces in `forces` as they stand, into column
// `mode` of `envelopes`, and the special flags. Only the cases' kinds are read of `loads`.
void CombineColumnForces(int mode, int loadCount, const ColumnLoad* loads,
                         const ColumnStationTable* forces, ColumnEnvelopeTables* envelopes);

// Floats of one station for the library: planar 6 groups (the My and Qz extremes and the N
// extremes) x 4 modes x (N, M, Q), spatial 12 groups x 4 modes x (N, T, My, Qz, Mz, Qy), in
// tf and tf*m; group flags 1, or 2 where the special load takes part.
constexpr int kColumnPlanarGroups = 6;
constexpr int kColumnPlanarFloats = kColumnPlanarGroups * kColumnModes * 3;  // 72
constexpr int kColumnSpatialFloats = kColumnGroups * kColumnModes * 6;       // 288
void PackColumnForcesPlanar(float* forces, int16_t* flags, int station,
                            const ColumnEnvelopeTables& envelopes);
void PackColumnForcesSpatial(float* forces, int16_t* flags, int station,
                             const ColumnEnvelopeTables& envelopes);

// The planar layout serves a column in one plane unless its section is round (type 4).
bool UsesPlanarPacking(const ColumnState& record);

// The end shears of a case from its end moments and distributed loads over the height:
// Qz1 = ((My2 - My1) - qz H^2 / 2) / H, Qz2 = qz H + Qz1, and the same for the second
// plane when `secondPlane`. False (the case unchanged) when the height is not positive.
bool DeriveColumnLoadShears(ColumnLoad* load, double height, bool secondPlane);
