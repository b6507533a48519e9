// The calculation of the beam reinforcement mode: the check of its record
// (beam/abeam_input.h), the forces and envelopes of the beam, and one library selection per
// reinforcement zone of every present part with the envelopes of all the zone's points.
// Each zone's whole ArmPar is kept in the record (zoneArm), where the results page, the
// elevations and the report read it.
//
// Portable: the page hands the record, the program's settings and the tables; what is
// wrong or what stopped comes back as a message number with its page and item, which the
// page shows (message boxes with caption message 0, the wait cursor, the results page).
#pragma once

#include <cstdint>

#include "armdll/arm_records.h"
#include "beam/abeam_input.h"
#include "beam/beam_arm_contract.h"
#include "beam/beam_state.h"
#include "beam/beam_statics.h"

// The boundaries of a part's zones as point indices 0..240: bounds[0] = 0, bounds[z] the
// point where zone z ends; the last zone always ends at 240. Returns the zone count (1..5).
int GetABeamZoneBounds(const BeamState& state, int part, int bounds[kBeamMaxZones + 1]);
// The points zone z (0-based) sends: its bounds widened by one point each way, in 0..240.
void GetABeamZonePoints(const int bounds[kBeamMaxZones + 1], int zone, int* first, int* last);

// The library records as the record fills them, zeroed first.
void FillABeamArm(const BeamState& state, ArmPar* arm);
void FillABeamChars(const BeamState& state, d9Char* chars);
void FillABeamCracks(const BeamState& state, d10Tr* cracks);
// The bar diameter the design sends for Rs: the crack page's while cracks are checked, else
// none (the library then takes bars of 10 to 40 mm).
double ABeamStrengthBarDiameter(const ConcreteAndCracks& concrete);

// The four force groups of one table row, as for the beam checking mode.
inline float* PackABeamForces(float* forces, int16_t* groupFlags, int row,
                              const BeamEnvelopeTables& envelopes) {
  return PackEBeamForces(forces, groupFlags, row, envelopes);
}

// maxPercent, rowKind 1, codeFlag, the record's user value when the results page switched
// it on, no bars; then MainArm.
void CallMainArmABeam(const ArmCallSettings& settings, const BeamState& state, ArmPar* arm,
                      d9Char* chars, d10Tr* cracks, d11PA* present, float* forces,
                      int16_t* groupFlags, int16_t* error);

using ABeamLibraryCall = void (*)(const ArmCallSettings& settings, const BeamState& state,
                                  ArmPar* arm, d9Char* chars, d10Tr* cracks, d11PA* present,
                                  float* forces, int16_t* groupFlags, int16_t* error);

enum ABeamCalcStatus {
  kABeamCalcDone,     // every zone selected: the page adds and selects the results page
  kABeamCalcRefused,  // the check has shown its message; nothing computed, results kept
  kABeamCalcStopped,  // `message` to show in a stop box; the zones before `part`, `zone` kept
};

struct ABeamCalcResult {
  ABeamCalcStatus status;
  int message;  // kMsgNoMemory, kMsgLibraryError or the statics' message
  int part, zone;
};

// The calculation: the check, the forces into `forces` and `envelopes`, then the zones.
// `library` is the entry each zone is sent to (the tests put a failing one in its place).
ABeamCalcResult CalcABeam(BeamState* state, const ArmCallSettings& settings,
                          const ABeamCheckSink* sink, BeamForceRow* forces,
                          BeamEnvelopeTables* envelopes,
                          ABeamLibraryCall library = CallMainArmABeam);

// The zones alone, on forces and envelopes already computed: the kept table is cleared,
// then every zone of every present part is selected.
ABeamCalcResult CalcABeamZones(BeamState* state, const ArmCallSettings& settings,
                               const BeamEnvelopeTables& envelopes,
                               ABeamLibraryCall library = CallMainArmABeam);
