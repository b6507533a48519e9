// The calculation of the beam reinforcement mode: the check of its record, the forces and
// envelopes of the beam, and one library selection per reinforcement zone of every present
// part with the envelopes of all the zone's points. Each zone's whole ArmPar is kept in the
// record (zoneArm), where the results page, the elevations and the report read it.
//
// Portable: the page hands the record, the program's settings and the tables; what is
// wrong or what stopped comes back as a message number with its page and item, which the
// page shows (message boxes with caption message 0, the wait cursor, the results page).
#pragma once

#include <cstdint>

#include "armdll/arm_records.h"
#include "beam/beam_arm_contract.h"
#include "beam/beam_field_problem.h"
#include "beam/beam_load_rules.h"
#include "beam/beam_state.h"
#include "beam/beam_statics.h"
#include "section/section_input.h"

// Pages of the beam reinforcement sheet and the items the check focuses.
constexpr int kABeamGeneralPage = 0;
constexpr int kABeamConcretePage = 2;
constexpr int kABeamCrackPage = 3;
constexpr int kABeamResultsPage = 4;
constexpr int kItemLongFactor = 6103;
constexpr int kItemTransFactor = 6104;
constexpr int kItemWorkFactor = 104;
constexpr int kItemLongTermBeta = 105;
constexpr int kItemRbFactor = 106;
constexpr int kItemCrackDistance = 104;  // on the crack page
constexpr int kItemDensity = 854;
constexpr int kPartCombo = 1102;          // the general page's part list

enum ABeamMessage {
  kMsgNoSelection = 8000,          // both selection switches off
  kMsgCoverOverCrackDistance = 8051,
  kMsgZoneLengths = 12001,         // formatted with the part's name, message 12002 + part
  kMsgHeavyDensityLow = 14530,
  kMsgHeavyDensityHigh = 14531,
  kMsgLightDensityLow = 14532,
  kMsgLightDensityHigh = 14533,
  kMsgLibraryError = 8050,
  kMsgNoMemory = 36,
};

// What the check finds is a field problem: the page to select, the field to focus (-1 none)
// and the message (1: the general message for a bad field). For kMsgZoneLengths the name of
// the part (0..6) whose zones are wrong is its argument (beam/beam_field_problem.h), the part
// to select in kPartCombo before the message is shown. A load that the load rules removed
// goes to `loadRemoved` instead, which tells which and why.

// How the check shows what it finds.
struct ABeamCheckSink {
  void* context;
  // A refused field or rule.
  void (*show)(void* context, const FieldProblem& problem);
  // A load the load rules removed from the record.
  void (*loadRemoved)(void* context, const BeamLoadFault& fault);
  // A warning of the load rules (messages 143, 144); the check goes on.
  void (*warn)(void* context, int message);
  // The section rules' messages and cover warnings (page 0).
  const SectionCheckSink* section;
};

// Rules the beam modes' checks share. A span count outside 1..5 or a present part without a
// usable length (the zones and the steps divide by it).
bool BeamGeometryUnusable(const BeamGeometry& geometry);
// Zone lengths of a present part (of a usable length) that cannot be used: one negative or
// not a number, or a sum that misses the part's length by more than 1 % of it.
bool BeamZonesMissThePart(const BeamState& state, int part);
// The message of a density outside its kind's range while a load case takes the self
// weight (14530..14533); 0 when it holds or does not matter (lightweight concrete).
int GetBeamDensityMessage(const BeamState& state);

// The first broken rule, or false when every rule holds; the section and the load rules
// are not part of it (CheckABeamInput runs them in their place).
bool FindABeamFieldProblem(const BeamState& state, int firstRule, FieldProblem* problem);

// All the rules in order; 1 after the first broken rule has been shown (a load that breaks
// the load rules is removed from the record, as those rules do), 0 when all hold.
int CheckABeamInput(BeamState* state, const ABeamCheckSink* sink);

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
