// The concrete page "LocalBet" that the short cantilever, punching-shear and local
// compression modes share, each bound to its own record.
#pragma once

#include <windows.h>

#include "frame/sheet_kit.h"
#include "section/concrete_classes.h"

struct LocalBetBinding {
  const SheetPage* page;     // the mode's second page
  LocalConcrete* concrete;   // the block in the mode's record
  int (*calculate)(HWND page, bool report);  // Calculate (false) or Report (true)
  const void* slots;         // the factors the chart shows, as the packed record holds them
  int slotCount;
  int firstLabel;
  int* calcOnActivate;
  bool workingFactor = false;  // the short cantilever's working factor (control 104)
};

// The page procedure's body; the modes' own procedures call it with their binding.
INT_PTR HandleLocalBetPage(HWND page, UINT message, WPARAM wparam, LPARAM lparam,
                           const LocalBetBinding& binding);

// Refills the class combo (107) with the classes offered for the block's kind and density
// grade and selects the stored class, or the first when it is not offered.
void FillLocalClassCombo(HWND page, const LocalConcrete& concrete);
void EnableLightConcreteControls(HWND page, const LocalConcrete& concrete);

// The working factor of the short cantilever on control 104, shown in the coefficient format.
void ShowWorkingFactor(HWND page, double factor);
