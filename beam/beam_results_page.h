// The reinforcement results page "BeamRes" of the beam and the column reinforcement modes,
// and its dialogs: the results table "Table" with its legend, the bar diameters of a
// hand-over "EXP_COL" and the load-case factors "CombLoad". One page for both modes, bound
// to each by a record. Win32 code.
#pragma once

#include <windows.h>

#include <vector>

#include "beam/abeam_handover.h"  // CombLoadParam
#include "beam/beam_results.h"
#include "frame/sheet_kit.h"
#include "output/canvas.h"

struct BeamResBinding {
  const SheetPage* page;   // its index, help context and mode
  SheetAddedPage* added;   // the page as the sheet holds it
  // The user's spacing of the transverse bars (cm) and whether it is on.
  bool (*userValueOn)();
  double (*userValue)();
  void (*setUserValue)(bool on, double value);
  // The quantity list, the drawing of an entry's quantity (data, the entry's text; title
  // null for none) and the recalculation with the user's spacing (false when it failed and
  // has been reported).
  std::vector<QuantityEntry> (*quantities)();
  void (*draw)(Canvas* canvas, const CanvasRect& box, int quantity, const char* title);
  bool (*recalculate)(HWND page);
  int (*report)(HWND page);
  void (*preview)(HWND page);
  ResultsTable (*table)();
  int (*legendBitmap)();   // 0 for none
  void (*handOver)(HWND page, int button);
  bool deflectionButton;   // the hand-over to deflections (9112) is offered
  bool pairsSideBySide;    // a pair of quantities left and right (columns), else one above the other
  int helpContext;         // of the Table dialog
};

// The page's dialog procedure for the binding.
INT_PTR HandleBeamResPage(HWND page, UINT message, WPARAM wparam, LPARAM lparam,
                          const BeamResBinding& binding);

// "Table": the dialog's parameter is the binding.
INT_PTR CALLBACK DlgResultsTable(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
// Fills the grid with the table.
void FillResultsTable(HWND grid, const ResultsTable& table);
// "Legend": the dialog's parameter is the bitmap's id. Ends with 1.
INT_PTR CALLBACK DlgResultsLegend(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// "EXP_COL": the steel classes of the two lists and the chosen diameters (mm; 0 when a
// list is empty). Ends with 1 (OK) or 2.
struct ExpColParam {
  int barClass;
  int transClass;
  double barDiameter;
  double transDiameter;
};
INT_PTR CALLBACK DlgExpCol(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
// The diameters of a hand-over: when `ask`, chosen in "EXP_COL" for the two classes (false
// when the user cancels); otherwise *bar and *trans stay as the caller set them.
bool AskBarDiameters(HWND page, bool ask, int barClass, int transClass, double* bar,
                     double* trans);

// "CombLoad": the parameter is a CombLoadParam whose count the caller set; the factors
// shown start from 1.0 and 0.0. Ends with 1 (OK, factors filled) or 2.
INT_PTR CALLBACK DlgCombLoad(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
