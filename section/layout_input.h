// Whether the bars of a BarSet fit its section: clear spacings across the faces, rows and
// covers within the height or flange, side bars along the free height, bars along and
// within a ring's wall. Broken rules are warnings the user may accept, but for the ring
// wall. The rules are portable; the dialogs are reached through LayoutCheckSink.
#pragma once

#include "output/field_problem.h"
#include "section/bar_set.h"
#include "section/section_data.h"

// Part or zone number that names nothing in the messages.
constexpr int kNoPartOrZone = -100;

enum LayoutMessage {
  kMsgBottomRowTooWide = 5800,    // also the bars along a ring
  kMsgBottomRow2TooWide = 5801,   // also a ring's inner circle
  kMsgRingWallTooThin = 5802,     // the one hard rule
  kMsgTopRowTooWide = 5803,
  kMsgTopRow2TooWide = 5804,
  kMsgRowsTooHigh = 5805,
  kMsgTBottomFlangeTooThin = 5806,
  kMsgTBottomWebTooLow = 5807,
  kMsgTTopFlangeTooThin = 5808,
  kMsgTTopWebTooLow = 5809,
  kMsgIBottomFlangeTooThin = 5810,
  kMsgITopFlangeTooThin = 5811,
  kMsgSide1TooHigh = 5812,
  kMsgSide2TooHigh = 5813,
  kMsgRingBarsUneven = 5814,
};

// The first broken rule from `firstRule` (1 to start) on; false when the bars fit there. The
// problem: a question whether to go on (after an accepted one the check goes on with the
// next rule), or the hard rule, an error shown on page 0 that fails the check. `rule` (may
// be null) gets the broken rule's number.
bool FindLayoutProblem(const SectionData* section, const BarSet* bars, int firstRule,
                       FieldProblem* problem, int* rule = nullptr);

// What CheckBarSetLayout shows; texts come from FormatLayoutMessage.
struct LayoutCheckSink {
  void* context;
  // A warning; true when the user chose to go on.
  bool (*askToGoOn)(void* context, const char* text);
  // The hard rule, shown after the sheet went to its first page.
  void (*showHardError)(void* context, const char* text);
};

// 0 when the bars fit or every warning was accepted; 1 when a rule failed and `quiet` is
// set (nothing shown), a warning was declined or the hard rule failed.
int CheckBarSetLayout(const SectionData* section, const BarSet* bars, int part, int zone,
                      int quiet, const LayoutCheckSink* sink);

// The message followed by the part and zone it concerns, in one static buffer of 256 bytes
// that the next call overwrites.
const char* FormatLayoutMessage(int message, int part, int zone);

// Name of a beam part (0 left cantilever, 1 to 5 spans, 6 right cantilever; otherwise
// empty), in one static buffer of 256 bytes that the next call overwrites.
const char* GetBeamPartLabel(int part);
