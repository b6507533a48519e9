// What a check or a run of the section modes found wrong, for the page to show: a field
// problem (output/field_problem.h) with its message, the page to select and the field to
// focus.
#pragma once

#include "output/field_problem.h"

// An error that stops the check or the run: `message` (0 when nothing is wrong) over `page`
// (-1: the current page) on `field` (-1: none).
constexpr FieldProblem SecResStop(int message, int page = -1, int field = -1) {
  return {kProblemError, message, 0, {}, page, field};
}

constexpr FieldProblem kSecResNoProblem = SecResStop(0);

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
