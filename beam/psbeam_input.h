// The rules of the single-span beam's record: the input check before a calculation and the
// loads' check. The calculation runs them first (beam/psbeam_calc.h).
//
// Portable: what is wrong comes back as a field problem through the sink, which the page
// shows.
#pragma once

#include "beam/psbeam_state.h"
#include "frame/messages.h"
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
