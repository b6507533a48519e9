// The rules of the deflection mode's record, in the order the page shows them: the
// geometry, the factors, the section, the zone lengths, every zone's bars, the loads and the
// density. The calculation runs them first (beam/defl_calc.h).
//
// Portable: what is wrong comes back as a field problem through the sink, which the page
// shows.
#pragma once

#include "beam/beam_field_problem.h"
#include "beam/beam_load_rules.h"
#include "beam/beam_state.h"
#include "section/layout_input.h"
#include "section/section_input.h"

// Pages of the deflection sheet.
constexpr int kDeflGeneralPage = 0;
constexpr int kDeflLoadsPage = 1;
constexpr int kDeflConcretePage = 2;
constexpr int kDeflCrackPage = 3;
constexpr int kDeflPartsPage = 4;
constexpr int kDeflResultsPage = 5;

enum DeflMessage {
  kMsgDeflNoMemory = 36,
  kMsgDeflLibraryError = 8050,
  kMsgDeflNotFinite = 8547,        // a curvature or a deflection that is no finite number
  kMsgDeflZoneLengths = 12001,     // formatted with the part's name, message 12002 + part
  kMsgDeflSpacingOver60 = 11581,   // a question, formatted with the zone number
  kMsgDeflTooMuchSteel = 11583,    // the zone number and half the concrete area (cm2)
  kMsgDeflNoFaceBars = 11585,      // the zone number
  kMsgDeflTooManyBars = 11586,     // the zone number
};

// What the check finds is a field problem: the page to select, the field to focus (-1 none)
// and the message (1: the general message for a bad field). A zone rule names the zone's
// number first (none for the zone lengths) and the part (0..6) to select in the parts page's
// list (beam/beam_field_problem.h); message 11583 carries half the concrete area (cm2) after
// the zone's number. A load that the load rules removed goes to `loadRemoved` instead,
// which tells which and why.

// How the check shows what it finds.
struct DeflCheckSink {
  void* context;
  // A refused field or rule.
  void (*show)(void* context, const FieldProblem& problem);
  // The question of message 11581; true when the user chose to go on.
  bool (*ask)(void* context, const FieldProblem& problem);
  // A load the load rules removed from the record.
  void (*loadRemoved)(void* context, const BeamLoadFault& fault);
  // A warning of the load rules; the check goes on.
  void (*warn)(void* context, int message);
  const SectionCheckSink* section;  // the section rules' messages and cover warnings
  const LayoutCheckSink* layout;    // the bar layout rules of every zone
};

// All the rules in order; 1 after the first broken rule has been shown (a load that breaks
// the load rules is removed from the record, as those rules do), 0 when all hold. Marks the
// second rows of every checked zone used, as the calculation does.
int CheckDeflInput(BeamState* state, const DeflCheckSink* sink);
