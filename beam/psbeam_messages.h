// The message numbers that the single-span beam's pages show, named by what they say.
#pragma once

#include "frame/messages.h"

enum : int {
  kMsgPSBeamLoadKindFirst = 120,         // the five load kinds, 120 to 124
  kMsgPSBeamSelfWeightTwice = 141,       // the case carries the self weight already
  kMsgPSBeamSteelClassFirst = 1100,      // the steel classes from 1100 on
  kMsgPSBeamDiagramUnits = 1900,         // %s %s: the units of M and Q
  kMsgPSBeamAreaHeadingFirst = 2000,     // the area table's headings by column
  kMsgPSBeamAreaUnitFirst = 2100,        // and their units
  kMsgPSBeamDiagramChoiceFirst = 41000,  // the diagram choices, 41000 to 41016
  kMsgPSBeamSteelFactorTip = 48006,      // the tip of the steel factors
  kMsgPSBeamBarCount = 53021,            // "n"
  kMsgPSBeamRowDistance = 53022,
  kMsgPSBeamMillimetres = 53023,
  kMsgPSBeamLongBarsHeading = 53029,
  kMsgPSBeamTransBarsHeading = 53030,
  kMsgPSBeamMainBars = 53031,
  kMsgPSBeamSecondBars = 53032,
  kMsgPSBeamSpacing = 53033,
  kMsgPSBeamBottomRow = 53034,           // %d: the row
  kMsgPSBeamTopRow = 53035,              // %d: the row
  kMsgPSBeamLegs = 53036,
  kMsgPSBeamStressName = 53037,          // %d: the stress field, 1 to 4
};
