/*
 * Turns a factor and a check's message number into what the indicator shows, touching no window.
 */
#include "output/factor_indicator_rules.h"

#include <cstdio>
#include <cstring>

#include "frame/messages.h"

void PlanFactorIndicator(double factor, int checkMessage, FactorIndicatorView* view) {
  view->shown = checkMessage != 0;
  view->checkText[0] = '\0';
  view->chartButton = view->shown && checkMessage != kCheckWithoutChart;
  view->warningIcon = view->shown && !(factor <= 1.0);  // no number is no pass
  if (!view->shown) return;
  // An overlong message is cut to the buffer before its '!' is sought.
  std::snprintf(view->checkText, sizeof view->checkText, "%s", GetMsg(checkMessage));
  if (char* bang = std::strchr(view->checkText, '!')) *bang = '\0';
}
