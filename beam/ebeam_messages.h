// The beam checking mode's report texts.
#pragma once

enum : int {
  kMsgEBeamReportTitle = 12100,
  kMsgEBeamLimitMoments = 49100,
  kMsgEBeamResultsHeading = 5823,
  kMsgEBeamPartColumn = 1502,
  kMsgEBeamZoneColumn = 5824,
  kMsgEBeamFactorColumn = 5825,
  kMsgEBeamCheckColumn = 11601,
  kMsgEBeamGoverningColumn = 5826,
};
