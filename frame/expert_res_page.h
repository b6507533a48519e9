// The results page "ExpertRes" that a mode's calculation adds to its sheet and that takes
// itself out as soon as another page is chosen: the factors by label with their bars, and
// the Report button. One page for every mode, bound to each by a record.
#pragma once

#include <windows.h>

#include "frame/sheet_kit.h"

// A page of one row per part of a member instead of one per factor: the part's number, the
// name of its governing check, its largest factor and bar; a click on a part's row shows
// the chart of its factors. Parts are counted from 0.
struct ExpertResParts {
  int (*count)();
  double (*worst)(int part);
  int (*checkMessage)(int part);  // the governing check's message, 0: none governs
  void (*chart)(int part);
};

struct ExpertResBinding {
  const SheetPage* page;       // its index, help context and mode
  SheetAddedPage* added;       // the page as the sheet holds it
  const double* results;       // the factors, count of them
  int count;
  int firstLabel;              // label of factor i: message firstLabel + i
  int (*report)(HWND page);    // the Report button
  bool (*failing)();           // when true the page warns with failingMessage as it opens
  int failingMessage;
  const ExpertResParts* parts; // null: one row per factor of `results`
};

// The page's dialog procedure for the binding.
INT_PTR HandleExpertResPage(HWND page, UINT message, WPARAM wparam, LPARAM lparam,
                            const ExpertResBinding& binding);
// Fills the factors' grid of the page anew from the binding's results.
void FillExpertResGrid(HWND page, const ExpertResBinding& binding);
