// Beam statics: bending moments and shear forces of every load case at 241 points of each
// part, and their design envelopes in four combination modes.
#pragma once

#include "beam/beam_loads.h"

struct BeamState;

constexpr int kBeamPointsPerPart = 240;            // steps per part; points 0..240
constexpr int kBeamForceRows = 1687;               // row = 240 * part + point
constexpr int kBeamForceColumns = 2 * kBeamMaxCases;  // M of cases 0..9, then Q of 0..9
constexpr int kBeamCombinationModes = 4;  // 0 design, 1 design long-term, 2 normative, 3 normative long-term

// One row of a force table: M (N*m) of load case c in column c, Q (N) in column 10 + c.
using BeamForceRow = double[kBeamForceColumns];

// The beam modes' force table and envelopes, alive for the whole run; the calculations
// take the tables they fill as parameters, so these are what the pages hand them.
extern double BeamForceTable[kBeamForceRows][kBeamForceColumns];

struct BeamEnvelopeTables {
  double mMax[kBeamForceRows][kBeamCombinationModes];
  double qAtMMax[kBeamForceRows][kBeamCombinationModes];
  double mMin[kBeamForceRows][kBeamCombinationModes];
  double qAtMMin[kBeamForceRows][kBeamCombinationModes];
  double qMax[kBeamForceRows][kBeamCombinationModes];
  double mAtQMax[kBeamForceRows][kBeamCombinationModes];
  double qMin[kBeamForceRows][kBeamCombinationModes];
  double mAtQMin[kBeamForceRows][kBeamCombinationModes];
  // 1 where the special load takes part in the extreme; shared by the four modes.
  unsigned char mMaxSpecial[kBeamForceRows];
  unsigned char mMinSpecial[kBeamForceRows];
  unsigned char qMaxSpecial[kBeamForceRows];
  unsigned char qMinSpecial[kBeamForceRows];
};

extern BeamEnvelopeTables BeamEnvelopes;

enum BeamStaticsStatus {
  kBeamStaticsDone = 0,
  kBeamStaticsBadGeometry,   // span count out of range, or a present part without a usable length
  kBeamStaticsNoMemory,      // the support-moment system could not be allocated
  kBeamStaticsSingular,      // the support-moment system has no solution
  kBeamStaticsOverflow,      // a force or the self weight not finite or beyond the floats
};

struct BeamStaticsResult {
  BeamStaticsStatus status;
  int part;                  // the part without a usable length (kBeamStaticsBadGeometry), else -1
};

// The forces of every case into `forces` (kBeamForceRows rows) and the four modes into
// `envelopes`. `selfWeight` is the beam's own weight per length (N/m) that a case with its
// flag set adds to every present part, before the case's factor. When the statics cannot
// be computed both tables are cleared and the status says why; the caller stops with its
// message. The beam's end supports without a cantilever (row 240, the last span's end row)
// hold the span's own forces there: a clamp's moment, a support's reaction.
BeamStaticsResult ComputeBeamForces(const BeamGeometry& geometry, const BeamLoads& loads,
                                    double selfWeight, BeamForceRow* forces,
                                    BeamEnvelopeTables* envelopes);

// ComputeBeamForces for a beam record, with the self weight from its section and concrete.
BeamStaticsResult CalcBeamForces(const BeamState& state, const BeamLoads& loads,
                                 BeamForceRow* forces, BeamEnvelopeTables* envelopes);

// The message to stop with for a status (0 when the statics are done).
int GetBeamStaticsMessage(BeamStaticsStatus status);

// Adds the envelopes of combination mode `mode` of the forces in `forces` into column
// `mode` of `envelopes` (which the caller has cleared) and writes the special-load flags.
void CombineBeamForces(const BeamLoads& loads, int mode, const BeamForceRow* forces,
                       BeamEnvelopeTables* envelopes);

// All four combination modes of the design forces in rows 0 to rowCount - 1 of `forces`
// into `envelopes` (which the caller has cleared), each case's forces scaled as the mode
// takes them (x long-term share, / load factor) on the fly, the table unchanged. The
// continuous beam combines 1680 rows (its right tip stays 0), the single span all 241.
void CombineAllBeamModes(const BeamLoads& loads, const BeamForceRow* forces, int rowCount,
                         BeamEnvelopeTables* envelopes);

// False when a force of the first caseCount cases or an envelope value is not finite or
// beyond what the library can take as a float.
bool BeamForcesInRange(const BeamForceRow* forces, const BeamEnvelopeTables& envelopes,
                       int caseCount);

// Load factor of a case kind: design value / normative value.
double GetLoadFactor(int caseKind);
// Combination factor of a temporary case of a kind when two or more temporary cases join
// one combination: 0.9 for kind 2, 0.95 for the others.
double GetCombinationFactor(int caseKind);
