// What a check or a run of the section modes found wrong, for the page to show: the message,
// the page to select and the field to focus.
#pragma once

struct SecResProblem {
  int message;  // 0 when nothing is wrong
  int page;     // index of the page to select, -1 for the current page
  int item;     // the field to focus, -1 for none
};

constexpr SecResProblem kSecResNoProblem = {0, -1, -1};

// The range of a field as its record keeps it; a lower bound that is not included is one the
// value must exceed (a factor or a length above 0).
struct SecResRange {
  double low, high;
  bool lowIncluded;
};

constexpr int kMsgNoMemory = 36;
constexpr int kMsgFixedPointOutside = 2200;  // the fixed components at or beyond the curve
// No case of the load table is filled in: a run that checked nothing.
constexpr int kMsgNoLoadCase = 47315;
// The library could not check the section: shown once per run of checks.
constexpr int kMsgLibraryError = 8050;
