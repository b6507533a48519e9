/*
 * Puts the planned view onto the sheet's shared controls. Each show first hides and empties them,
 * so nothing of the former check stays visible.
 */
#include "output/factor_indicator.h"

#include <windows.h>

#include "frame/controls.h"
#include "frame/sheet_kit.h"
#include "frame/units.h"
#include "output/factor_indicator_rules.h"

namespace {

void Show(HWND control, bool show) {
  // A control the sheet does not have is a null handle and is skipped.
  if (control) ShowWindow(control, show ? SW_SHOW : SW_HIDE);
}

}  // namespace

void HideFactorIndicator() {
  if (FactorValue) {
    Show(FactorValue, false);
    Show(FactorLabel, false);
    SetWindowTextA(FactorValue, "");
  }
  if (FactorCheck) {
    Show(FactorCheck, false);
    SetWindowTextA(FactorCheck, "");
  }
  Show(FactorIcon, false);
  Show(ChartButton, false);
}

void ShowFactorIndicator(double factor, int checkMessage) {
  HideFactorIndicator();
  FactorIndicatorView view;
  PlanFactorIndicator(factor, checkMessage, &view);
  if (view.shown) {
    SetWindowQuantity(FactorValue, factor, QuantityCoefficient);
    if (FactorCheck) SetWindowTextA(FactorCheck, view.checkText);
    Show(ChartButton, view.chartButton);
    Show(FactorValue, true);
    Show(FactorCheck, true);
    Show(FactorLabel, true);
  }
  // Outside the block, yet still hidden without a check, because the plan then leaves warningIcon
  // false.
  Show(FactorIcon, view.warningIcon);
}
