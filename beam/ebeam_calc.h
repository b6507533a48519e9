// The calculation of the beam checking mode: the check of its record, the forces and
// envelopes of the beam, and one library check per point of every present part with the
// bars of the zone that holds the point. For every zone the largest of each of the 45
// check factors over its points is kept in the record (BeamCheckResults) with the zone's
// largest factor and governing check.
//
// Portable: the page hands the record, the program's settings and the tables; what is
// wrong or what stopped comes back as a problem or a message number, which the page shows
// (message boxes, the wait cursor, the results page).
#pragma once

#include <cstdint>

#include "armdll/arm_records.h"
#include "beam/beam_arm_contract.h"
#include "beam/beam_field_problem.h"
#include "beam/beam_load_rules.h"
#include "beam/beam_state.h"
#include "beam/beam_statics.h"
#include "section/layout_input.h"
#include "section/section_input.h"

// Pages of the beam checking sheet.
constexpr int kEBeamGeneralPage = 0;
constexpr int kEBeamConcretePage = 2;
constexpr int kEBeamZonePage = 4;
constexpr int kEBeamResultsPage = 5;
constexpr int kEBeamZonePartCombo = 1101;  // the zone page's part list

enum EBeamMessage {
  kMsgEBeamZoneWithoutLength = 5845,
  kMsgEBeamWideTransSpacing = 11581,  // a question: go on?
  kMsgEBeamTooMuchSteel = 11583,      // formatted with the zone and the half concrete area
  kMsgEBeamNoFaceBars = 11585,
  kMsgEBeamTooManyBars = 11586,
  kMsgEBeamZoneLengths = 12001,       // formatted with the part's name, message 12002 + part
  kMsgEBeamLibraryError = 8050,
  kMsgEBeamNoMemory = 36,
};

// What the check finds is a field problem: the page to select, the field to focus (-1 none),
// the message and what it is formatted with. A problem of a part names it (its name's
// argument, beam/beam_field_problem.h): the part to select in the zone page's part list
// before the message shows; of a zone the zone's number comes first; message 11583 carries
// the half concrete area in cm2 after the zone's number. A load that the load rules removed
// goes to `loadRemoved` instead, which tells which and why.

// How the check shows what it finds.
struct EBeamCheckSink {
  void* context;
  // A refused field or rule.
  void (*show)(void* context, const FieldProblem& problem);
  // The question of message 11581; true when the user goes on.
  bool (*askToGoOn)(void* context, const FieldProblem& problem);
  // A load the load rules removed from the record.
  void (*loadRemoved)(void* context, const BeamLoadFault& fault);
  // A warning of the load rules (messages 143, 144); the check goes on.
  void (*warn)(void* context, int message);
  // The section rules and the bar layout warnings; null: a broken rule refuses quietly.
  const SectionCheckSink* section;
  const LayoutCheckSink* layout;
};

// The zone lengths: every zone of every present part longer than 0 and a part's zones
// within 1 % of its length. 1 after the problem has been shown, 0 when they hold.
int CheckEBeamZones(const BeamState& state, const EBeamCheckSink* sink);

// All the rules in order; 1 after the first broken rule has been shown (a load that breaks
// the load rules is removed from the record, as those rules do), 0 when all hold. Sets the
// secondRows flag of every zone's bars.
int CheckEBeamInput(BeamState* state, const EBeamCheckSink* sink);

// The zone of a point x (m) of a part whose zones end at ends[0..count-1]: the first zone
// whose end is not before x (within `tolerance`), the last zone past the last end. A point
// on the common end of zones z and z + 1 also counts for z + 1, given in `second` (-1 none).
int FindEBeamZone(const double* ends, int count, double x, double tolerance, int* second);

// The per-point fields of the records from a zone's bars: the centroid distances, the
// equivalent and transverse diameters, the present areas and the covers. With `sideAxes`
// the side bars' centroids too (the limit-moment search).
void FillEBeamZoneBars(const SectionData& section, const BarSet& bars, bool sideAxes,
                       d9Char* chars, d10Tr* cracks, d11PA* present);

using EBeamLibraryCall = void (*)(const ArmCallSettings& settings, const BeamState& beam,
                                  ArmPar* arm, d9Char* chars, d10Tr* cracks, d11PA* present,
                                  float* forces, int16_t* groupFlags, int16_t* error,
                                  BarSet* rebar);

enum EBeamCalcStatus {
  kEBeamCalcDone,     // every point checked: the page adds and selects the results page
  kEBeamCalcRefused,  // the check has shown its message; nothing computed, results kept
  kEBeamCalcStopped,  // `message` to show in a stop box; the results are cleared
};

struct EBeamCalcResult {
  EBeamCalcStatus status;
  int message;    // kMsgEBeamLibraryError or the statics' message
  int part;       // where it stopped, -1 none
  int point;
};

// The calculation: the check, the forces into `forces` and `envelopes` (with the outer
// support rows filled), then the 241 points of every present part: each end of a part is a
// section of that part, with the forces of its own side, so a support between two parts
// is checked with the bars of both. A library error or a factor that is not a number stops
// it with message 8050 and clears the results: a part of a beam is never shown as its
// result.
EBeamCalcResult CheckEBeam(BeamState* state, const ArmCallSettings& settings,
                           const EBeamCheckSink* sink, BeamForceRow* forces,
                           BeamEnvelopeTables* envelopes,
                           EBeamLibraryCall library = CallMainArmEBeam);

// The largest factor and the governing check of every zone from its 45 factors: factors
// below 1e-30 become 0; a strictly larger factor replaces an earlier one.
void SetEBeamGoverningChecks(BeamState* state);
