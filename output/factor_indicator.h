// The factor indicator at the bottom of a sheet (the controls that InitSheetButtons makes):
// the governing factor, the check it comes from, a warning icon above 1 and the Chart
// button. Win32 code.
#pragma once

// checkMessage: the message of the check (0: none, the indicator stays hidden).
void ShowFactorIndicator(double factor, int checkMessage);
void HideFactorIndicator();
