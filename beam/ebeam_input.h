// The rules of the beam checking mode's record, in the order the page shows them: the
// factors, the section, the geometry, the zone lengths, every zone's bars, the loads and the
// density. The calculation runs them first (beam/ebeam_calc.h).
//
// Portable: what is wrong comes back as a field problem through the sink, which the page
// shows.
#pragma once

#include "beam/beam_field_problem.h"
#include "beam/beam_load_rules.h"
#include "beam/beam_state.h"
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
