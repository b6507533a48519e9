// The concrete section's check of the pair under the mouse of its result window: the pair
// in the plotted places with the fixed components of the rays, on library records filled
// once for the curve on show.
#pragma once

// Checks BetSecRes under the pair (x, y) of its plotted pair; false when the library could
// not check it. `largest` and `checkId` are the record's afterwards (those of the previous
// check after a failure).
bool CheckBetSecResPair(double x, double y, double* largest, int* checkId);

// The record or the settings may have changed: the next read-out fills its records anew.
void ForgetBetSecResReadoutCall();
