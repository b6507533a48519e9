// The rules a beam's load table must obey before the statics: every load lies within its
// part, and no force stands on a support. The first offending load is removed; the caller
// shows the message on the loads page and stops, so that the user can look at the loads.
#pragma once

#include "beam/beam_state.h"

constexpr int kLoadsPage = 1;           // sheet page of the loads
constexpr int kLoadPositionItem = 121;  // the position field the message focuses
constexpr int kLoadCaseCombo = 101;     // the case list set to the case of the load
constexpr int kLoadDiagramItem = 131;   // the diagram redrawn after a force on a support

constexpr int kMsgLoadOutsidePart = 300;     // formatted with the part length and unit name
constexpr int kMsgForceOnSupport = 305;
constexpr int kMsgSelfWeightInCases = 143;   // warning
constexpr int kMsgSelfWeightTemporary = 144; // warning

struct BeamLoadFault {
  int message;        // kMsgLoadOutsidePart or kMsgForceOnSupport
  int caseIndex;      // the case to show in combo kLoadCaseCombo
  int loadIndex;      // where the removed load stood
  BeamLoad load;      // the removed load
  double partLength;  // m; message 300 shows it in the user's length unit with the unit's name
  int page;           // kLoadsPage
  int item;           // kLoadPositionItem
  bool redrawDiagram; // after message 305
};

struct BeamLoadCheck {
  int removed;             // 1: a load was removed, `fault` tells which and why
  BeamLoadFault fault;
  int warningCount;        // only when nothing was removed: warnings in the order to show
  int warnings[2];         // kMsgSelfWeightInCases, kMsgSelfWeightTemporary; each in a box
                           // with caption message 2 and the exclamation icon
};

// Visits the cases in order and, in each, the loads from the last to the first; removes
// the first load that breaks a rule (the loads behind it move down, the count shrinks) and
// returns 1. Part lengths are the record's stored ones by the load's part code (0 for a
// code that names no part). With no load removed and `selfWeightWarnings` set, the
// self-weight warnings are listed; the result is then 0.
int CheckBeamLoadRules(BeamState* state, bool selfWeightWarnings, BeamLoadCheck* check);
