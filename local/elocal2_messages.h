// The messages of the punching-shear mode, by what they say.
#pragma once

#include "local/local_messages.h"

enum : int {
  kMsgELocal2BarSpacing = 45300,      // "bar spacing in a row, <unit>"
  kMsgELocal2EdgeTooNear = 46102,
  kMsgELocal2LoadOverForce = 46103,
  kMsgELocal2RowGapASmall = 46104,
  kMsgELocal2RowGapBSmall = 46105,
  kMsgELocal2RowGapALarge = 46106,
  kMsgELocal2RowGapBLarge = 46107,
  kMsgELocal2FirstRowNear = 46108,
  kMsgELocal2FirstRowFar = 46109,
  kMsgELocal2RowOutside = 46110,
  kMsgELocal2ZoneNotCovered = 46111,
  kMsgELocal2SpacingASmall = 46112,
  kMsgELocal2SpacingBSmall = 46113,
  kMsgELocal2SpacingALarge = 46114,
  kMsgELocal2SpacingBLarge = 46115,
  kMsgELocal2PairRemoved = 46116,
  kMsgELocal2BarsTooWeak = 46117,
  kMsgELocal2LoadSideA = 46118,
  kMsgELocal2LoadSideB = 46119,
  kMsgELocal2PreviewTitle = 46120,
  kMsgELocal2ReportTitle = 46150,
  kMsgELocal2ReportInput = 46151,
  kMsgELocal2ReportBars = 46152,
  kMsgELocal2FirstRow = 46155,        // "to the first row, <unit>"
  kMsgELocal2RowGap = 46156,          // "between rows, <unit>"
  kMsgELocal2ReportRowGroup = 46157,
  kMsgELocal2ReportRowCount = 46158,
  kMsgELocal2ReportBarCount = 46159,
  kMsgELocal2NoCapacity = 46164,
  kMsgELocal2BarDiameterName = 46193, // the diameter field's name
};
