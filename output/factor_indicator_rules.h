// What the factor indicator at the bottom of a sheet shows for a governing factor and the
// message of its check.
#pragma once

struct FactorIndicatorView {
  bool shown;        // value, check and label
  char checkText[1024];  // the check's message cut at its first '!'
  bool chartButton;  // the Chart button (when the sheet has one)
  bool warningIcon;  // the factor is above 1 or not a number
};

// The check whose message number is this one has no chart of its own factors.
constexpr int kCheckWithoutChart = 49;

// checkMessage 0: nothing but the indicator hidden.
void PlanFactorIndicator(double factor, int checkMessage, FactorIndicatorView* view);
