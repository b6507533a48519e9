// The bar-diameter combo boxes of the pages, filled from the configuration's assortment
// ("SORTARM"). Win32 code.
#pragma once

#include <windows.h>

#include "section/bar_lists.h"

// Fills the combo with the diameters allowed for the steel class; with a current diameter
// of 0 selects the first and returns its diameter (0 when the list is empty), otherwise
// returns 0 and the caller selects the stored diameter with SelectBarDiameter.
double FillBarDiameterList(HWND dialog, int combo, int steelClass, int current,
                           BarListVariant variant);

// Selects the item of the diameter; the first item when none matches; nothing when empty.
void SelectBarDiameter(HWND dialog, int combo, int diameter);

// Shows the stored diameter in a freshly filled list and stores the one that is shown: the
// first offered when the stored one is 0, outside every list (StoredBarDiameter) or not
// offered. False when a stored diameter was replaced so, for the caller to tell the user.
bool ShowBarDiameter(HWND dialog, int combo, int steelClass, double* diameter,
                     BarListVariant variant);
