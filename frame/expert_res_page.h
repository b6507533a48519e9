// The results page "ExpertRes" that a mode's calculation adds to its sheet and that takes
// itself out as soon as another page is chosen: the factors by label with their bars, and
// the Report button. One page for every mode, bound to each by a record.
#pragma once

#include <windows.h>

#include "frame/sheet_kit.h"

struct ExpertResBinding {
  const SheetPage* page;       // its index, help context and mode
  SheetAddedPage* added;       // the page as the sheet holds it
  const double* results;       // the factors, count of them
  int count;
  int firstLabel;              // label of factor i: message firstLabel + i
  int (*report)(HWND page);    // the Report button
  bool (*failing)();           // when true the page warns with failingMessage as it opens
  int failingMessage;
  // A mode whose rows say more than a label (the beam's zones): `textColumns` columns of
  // text before the factor and its bar, with the headings and the widths (twentieths of
  // the grid's width) of all the columns, each row's texts, which rows are shown (else those
  // with a factor), what a click and a double-click on a row open, and the hand-over button
  // with its text (0: the template's) and command (null hides the button).
  int textColumns = 0;         // 0: the label column alone
  const int* headings = nullptr;
  const int* widths = nullptr;
  void (*rowText)(int row, int column, char* text, int size) = nullptr;
  bool (*rowShown)(int row) = nullptr;
  void (*click)(HWND page, int row) = nullptr;
  void (*doubleClick)(HWND page, int row) = nullptr;
  int handoverMessage = 0;
  void (*handover)(HWND page) = nullptr;
};

// The page's dialog procedure for the binding.
INT_PTR HandleExpertResPage(HWND page, UINT message, WPARAM wparam, LPARAM lparam,
                            const ExpertResBinding& binding);
// Fills the factors' grid of the page anew from the binding's results.
void FillExpertResGrid(HWND page, const ExpertResBinding& binding);
