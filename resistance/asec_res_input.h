// The reinforced section's input check before a run of checks or a trace: the bars of the
// detailed input summed into the record, the ranges of the record's fields with their page
// and item, then the reinforcement as a whole. CheckASecResInput (asec_res_mode.h) shows
// what these find, with the section's own rules and the bar layout between them.
#pragma once

#include "resistance/sec_res_problem.h"
#include "resistance/sec_res_records.h"

// Pages of the reinforced-section sheet; the crack page is there for a planar section only
// and the Resistance page is always the last.
// The typed areas' bounds: an area (cm2) far beyond any section the page accepts, and the
// largest stirrup spacing (cm).
constexpr double kLargestArea = 1e5;
constexpr double kLargestSpacing = 60.0;

enum ASecResPage { kASRGenPage = 0, kASRBetPage = 1, kASRLoadPage = 2, kASRCrackPage = 3 };
int ASecResResistancePageIndex(const ASecResState& state);

// Items of the general page the rules name.
enum ASecResItem {
  kASRItemFactor1 = 6103,
  kASRItemFactor2 = 6104,
  kASRItemEcc1 = 11106,
  kASRItemEcc2 = 11107,
  kASRItemLength = 11101,
  kASRItemLFactor1 = 11103,
  kASRItemLFactor2 = 11105,
  kASRItemDivisor = 7791,
  kASRItemShare = 7792,
  kASRItemAreaFirst = 5111,  // 5111 to 5118: the eight values of Areas
  kASRItemCrackDistance = 104,
  kASRItemCrackWidth1 = 108,
  kASRItemCrackWidth2 = 109,
};

// Messages of the rules.
enum ASecResMessage {
  kMsgCrackDistanceBelowCover = 8051,
  kMsgNoFaceBars = 8052,
  kMsgTooManyBars = 8053,
  kMsgAreaBelowLeast = 47419,    // with the least area
  kMsgAreaOverLargest = 47420,   // with the largest area
  kMsgSpacingOver60 = 47421,     // a warning's caption
  kMsgSpacingHeading = 10011,    // the grid's label of the spacing, with the unit's name
  kMsgStirrupsWithoutSpacing1 = 10012,
  kMsgStirrupsBelowDiameter1 = 10013,
  kMsgStirrupsWithoutSpacing2 = 10014,  // the stirrups along y
  kMsgStirrupsBelowDiameter2 = 10015,
  kMsgRingBarsHeading = 10016,  // the grids' heading of a ring's bars
  kMsgRingBars = 10017,         // the report's line of them
};

// The rules below answer with a field problem (resistance/sec_res_problem.h); a rule's bound,
// where its message has one, is its one argument, in cm2.

// Step 0 of the detailed input: the additional bars' count switches from their counts,
// then Areas, BarDiameter and TieDiameter summed from Bars. The result of SumBarSetAreas.
int DeriveASecResAreas(ASecResState* state);
// Its refusal: 8053 for more than 100 bars, 8052 when neither face has bars.
bool FindASecResDerivedProblem(int sumResult, FieldProblem* problem);

// The stirrups of the grids (the first direction, and along y for a spatial section that is
// no ring), each with a diameter and legs: a spacing of 0 (which would drop them unseen) or
// one below the bar's diameter is refused. `direction` gets 1 or 2, the page's item is the
// transverse grid.
bool FindASecResStirrupProblem(const ASecResState& state, FieldProblem* problem,
                               int* direction);

// The first field outside its range, from the factors of the steel and the concrete to the
// fixed components of the curve; the crack distance below the larger cover.
bool FindASecResFieldProblem(const ASecResState& state, bool detailed, FieldProblem* problem);
// The range of the field `item` on `page` (as the problem names them) by which that check judges it;
// false for an item without one.
bool FindASecResItemRange(int page, int item, SecResRange* range);

// The reinforcement as a whole (after the section's own rules): no area below 0, some bars
// in a face, the largest areas of the concrete section, the transverse spacing; for a ring
// the least and the largest bar area.
bool FindASecResAreaProblem(const ASecResState& state, FieldProblem* problem);
