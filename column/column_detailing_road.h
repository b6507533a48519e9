// The road from the column checking mode's parts page to the column's detailing sheet. The
// sheet is drawn by the detailing layer above this one, which defines both functions; the
// program links them, so this layer names them without reaching up (Windows).
#pragma once

#include <windows.h>

#include "column/column_state.h"

// Refuses a column that the detailing rules cannot draw: 1 after one message (owned by
// `window`), 0 when the column can be detailed.
int CheckConstrInput(HWND window, const ColumnState* column);

// Asks the detailing options (owned by `page`) and opens the sheet window of the checking
// mode's column, kept in `handle`. Null when the user cancels or the window cannot be
// created.
HWND OpenColumnSheet(HWND page, HWND* handle);
