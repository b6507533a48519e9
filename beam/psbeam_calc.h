// The single-span beam's calculation: the input check before a calculation, the loads'
// check, the closed-form statics of the six support schemes with their design envelopes,
// and the 45 check factors of the library over the span.
#pragma once

#include "beam/beam_arm_contract.h"
#include "beam/beam_statics.h"
#include "beam/psbeam_state.h"
#include "output/field_problem.h"
#include "section/section_input.h"

// The sheet's pages and the items the checks focus.
constexpr int kPSBeamGeneralPage = 0;
constexpr int kPSBeamLoadPage = 1;
constexpr int kPSBeamConcretePage = 2;
constexpr int kPSBeamCrackPage = 3;
constexpr int kPSBeamPartsPage = 4;
constexpr int kPSBeamResultPage = 5;
constexpr int kItemPSBeamSpan = 103;
constexpr int kItemPSBeamLongFactor = 6103;
constexpr int kItemPSBeamTransFactor = 6104;
constexpr int kItemPSBeamFactor105 = 105;
constexpr int kItemPSBeamWorkFactor = 104;     // concrete page
constexpr int kItemPSBeamLongTermBeta = 105;   // concrete page
constexpr int kItemPSBeamRbFactor = 106;       // concrete page
constexpr int kItemPSBeamDensity = 854;        // concrete page
constexpr int kItemPSBeamLoadPosition = 121;   // loads page

enum PSBeamMessage {
  kMsgPSBeamBadValue = 1,
  kMsgPSBeamLoadOutside = 300,     // %s %s: the span and the length unit
  kMsgPSBeamNoSpan = 304,          // %s %s: the span and the length unit
  kMsgPSBeamLoadOnSupport = 305,
  kMsgPSBeamHeavyDensityLow = 14530,
  kMsgPSBeamHeavyDensityHigh = 14531,
  kMsgPSBeamLightDensityLow = 14532,
  kMsgPSBeamLightDensityHigh = 14533,
  kMsgPSBeamBarRows = 54000,       // + the code of CheckPSBeamBarRows
  kMsgPSBeamLibraryError = 8050,
  kMsgPSBeamNotFinite = 54011,     // a force or factor that is no finite number
  kMsgPSBeamUnknownSteel = 54012,  // a main-bar class the library has no strengths of
};

// How the checks show what they find: a field problem (output/field_problem.h) on its page
// and field (-1 none), messages 300 and 304 with the span as their length argument, and
// beside it the load case to show (-1 none). Null members show nothing (the section check
// then runs quietly and declines its warnings).
struct PSBeamCheckSink {
  void* context;
  void (*show)(void* context, const FieldProblem& problem, int loadCase);
  const SectionCheckSink* section;
};

// The loads' check: the cases in order, in each the loads from the last to the first; the
// first load off the span, a partial load without a length or ending beyond the span
// (message 300), a force on a support or a moment on a fixed end (305) is removed and
// reported. 0 when every load stays, 1 when one was removed.
int CheckPSBeamLoads(PSBeamState* state, const PSBeamCheckSink* sink);

// The input check before a calculation, its rules in order: the span, the three factors of
// the first page, the three concrete factors, the section (the covers this mode does not
// show are not checked), the loads, the density where a case carries the self weight, the
// bar rows. 0 when accepted, 1 after the first problem was shown.
int CheckPSBeamInput(PSBeamState* state, const PSBeamCheckSink* sink);

// The beam's own weight per length, N/m (0 when no case carries it).
double GetPSBeamSelfWeight(const PSBeamState& state);

enum PSBeamStaticsStatus {
  kPSBeamStaticsDone = 0,
  kPSBeamStaticsNoSpan,    // load cases on a span that is no positive number: tables cleared
  kPSBeamStaticsOverflow,  // a force beyond the representable: tables cleared
};

// The closed-form forces of every case at the 241 points of the span into rows 0 to 240
// of `forces` (every other row cleared), a case's self weight as a uniform load of its
// case, and the four combination modes of all 241 rows into `envelopes`.
PSBeamStaticsStatus ComputePSBeamForces(const PSBeamState& state, BeamForceRow* forces,
                                        BeamEnvelopeTables* envelopes);
// The same into BeamForceTable and BeamEnvelopes, as the loads page paints them.
PSBeamStaticsStatus CalcPSBeamForces(const PSBeamState& state);
// The four combination modes of rows 0..240 of `forces` into `envelopes` (cleared first):
// the body the continuous beam combines with.
void CombinePSBeamForces(const PSBeamState& state, const BeamForceRow* forces,
                         BeamEnvelopeTables* envelopes);

enum PSBeamCalcStatus {
  kPSBeamCalcDone,     // the factors and their largest are in the record
  kPSBeamCalcRefused,  // the check has shown its problem; nothing computed
  kPSBeamCalcStopped,  // `message` to show in a stop box (caption message 0)
};

struct PSBeamCalcResult {
  PSBeamCalcStatus status;
  int message;
  int point;  // the point the library refused, else -1
};

// The calculation on the record: the input check, the statics into the given tables, then
// at each of the 241 points the section with its two bar groups under the point's
// envelopes through the library (task 2); each factor is its largest over the span and
// maxFactor the largest of them. The record's factors are cleared unless it is done.
PSBeamCalcResult RunPSBeamCalculation(PSBeamState* state, const PSBeamCheckSink* sink,
                                      const ArmCallSettings& settings, BeamForceRow* forces,
                                      BeamEnvelopeTables* envelopes);

// The library's records of one point: the section, materials, cracks and present bars;
// exposed for the tests of the mapping.
void FillPSBeamArm(const PSBeamState& state, ArmPar* arm, d9Char* chars, d10Tr* cracks,
                   d11PA* present, BarSet* bars);
