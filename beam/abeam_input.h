// The rules of the beam reinforcement mode's record, and the rules the beam modes' checks
// share. The calculation runs them first (beam/abeam_calc.h).
//
// Portable: what is wrong comes back as a field problem with its page and item through the
// sink, which the page shows.
#pragma once

#include "beam/beam_field_problem.h"
#include "beam/beam_load_rules.h"
#include "beam/beam_state.h"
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
