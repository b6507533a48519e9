// The deflection mode's report and table texts.
#pragma once

enum : int {
  kMsgDeflReportTitle = 8500,
  kMsgDeflCracksHeading = 11631,
  kMsgDeflExtremesHeading = 8544,
  kMsgDeflLine = 8545,          // %s: the section unit
  kMsgDeflLargest = 8546,       // %s %s: the deflection and its unit
  kMsgDeflFirstColumn = 12200,  // the part, the largest and smallest deflections and their places
  kMsgDeflLastColumn = 12204,
  kMsgDeflTableCaption = 1802,
};
