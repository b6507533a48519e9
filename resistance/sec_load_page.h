// The load-table page "SecLoad" that both section modes share, each bound to its record:
// the grid of the 100 load cases, Clear, the import of a force file and the mode's
// Calculate, Report and Chart. Win32 code.
#pragma once

#include <windows.h>

#include <cstddef>

#include "frame/sheet_kit.h"

struct SecLoadBinding {
  const SheetPage* page;       // the page's index, help context and mode; read and show
                               // are the mode's wrappers of ReadSecLoadGrid, FillSecLoadGrid
  bool (*planarLayout)();      // the mode record's layout
  bool (*showTorsion)();       // whether the spatial layout shows column T
  int (*calculate)(HWND page, bool report);  // Calculate (false) or Report (true); 0 when run
  const double* chartFactors;  // the 45 per-check maxima
  const char* loadStateName;   // the state file of the load table
  HBITMAP* planarPicture;      // owned by the launcher
  HBITMAP* spatialPicture;
};

// Sets up the grid and shows the whole load table in it.
void FillSecLoadGrid(HWND page, const SecLoadBinding& binding);
// Reads the grid into the load table: 0, or 1 after a bad cell was shown (the table then
// unchanged and the cell active). `quiet` shows nothing.
int ReadSecLoadGrid(HWND page, const SecLoadBinding& binding, bool quiet = false);

// The page procedure's body; the modes' own procedures call it with their binding.
INT_PTR HandleSecLoadPage(HWND page, UINT message, WPARAM wparam, LPARAM lparam,
                          const SecLoadBinding& binding);

// Saves the load table under the binding's name: Exit and the close box of every page of
// the mode call it before the record is saved and the program ends.
void SaveSecLoadTable(const char* loadStateName);

// The dialog that asks for the force file; tests put their own in its place. False when the
// user cancels.
using ForceFileAsker = bool (*)(HWND owner, char* path, std::size_t size);
void SetForceFileAsker(ForceFileAsker asker);
