// The deflection mode's table "DeflTable": the largest and smallest deflection of every
// part with their positions, opened from the results page.
#include <cstdio>

#include "beam/beam_messages.h"
#include "beam/defl_calc.h"
#include "beam/defl_ids.h"
#include "beam/defl_messages.h"
#include "beam/defl_mode_win32.h"
#include "beam/defl_report.h"
#include "frame/app.h"
#include "frame/grid_tools.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/units.h"
#include "grid/spread.h"
#include "output/report_context.h"
#include "output/report_helpers.h"

namespace {

// Fills a read-only grid with one row per beam part and closes on the user's request. On
// WM_INITDIALOG, DlgDeflTable has FillDeflTable write the cells from Defl and DeflectionTable,
// then posts WM_FIT_TABLE_ROWS to itself, so the row heights are fitted after the initialisation
// has returned. The dialog keeps no results of its own and needs a finished calculation.
constexpr UINT WM_FIT_TABLE_ROWS = WM_USER + 271;

double LengthFactor() { return UnitFactor(UnitSettings.length.factor); }

// The grid stays hidden with redrawing off until it is filled. Row 1 carries the units and row 2 +
// p belongs to part p, whether or not the part exists, so span 1 is in row 3.
void FillDeflTable(HWND grid) {
  constexpr int kColumns = 5;
  ShowWindow(grid, SW_HIDE);
  SSSetGrayAreaColor(grid, GetSysColor(COLOR_BTNFACE), SS_COLOR_UNCHANGED);
  SetGridStandardTextTip(grid);
  SSSetBool(grid, SSB_REDRAW, FALSE);
  SSSetOperationMode(grid, SS_OPMODE_READONLY);
  // The first column names the part; the grid's own numbers would skip the absent ones.
  SSSetRowHeaderDisplay(grid, SS_HEADERDISPLAY_BLANK);
  SSSetMaxCols(grid, kColumns);
  SSSetMaxRows(grid, 1 + kBeamPartCount);
  RECT client = {};
  SSGetClientRect(grid, &client);
  int header = 0;
  SSGetColWidthInPixels(grid, 0, &header);
  const char* units[kColumns] = {" ", UnitSettings.section.name, UnitSettings.length.name,
                                 UnitSettings.section.name, UnitSettings.length.name};
  for (int c = 1; c <= kColumns; ++c) {
    // 4/20 gives each of the five columns a fifth of the width left beside the row header: 520
    // pixels with a header of 20 make 100 each.
    SSSetColWidthInPixels(grid, c, (client.right - client.left - header) * 4 / 20);
    SSSetValue(grid, c, SS_HEADER, GetMsg(kMsgDeflFirstColumn + c - 1));
    SSSetValue(grid, c, 1, units[c - 1]);
  }
  if (CalcButton)
    if (HFONT font = reinterpret_cast<HFONT>(SendMessageA(CalcButton, WM_GETFONT, 0, 0)))
      SSSetFontRange(grid, SS_ALLCOLS, SS_ALLROWS, SS_ALLCOLS, SS_ALLROWS, font, FALSE);
  SSSetColorRange(grid, 1, 1, kColumns, 1, GetSysColor(COLOR_BTNFACE), SS_COLOR_UNCHANGED);
  SS_CELLTYPE type;
  SSSetCellTypeRange(grid, 1, 1, kColumns, 1 + kBeamPartCount, SSSetTypeStaticText(grid, &type, 0));
  char name[32];
  const ReportContext context = CurrentReportContext(false);
  for (int p = 0; p < kBeamPartCount; ++p) {
    const int row = 2 + p;
    const bool present = IsBeamPartPresent(Defl.geometry, p);
    // An absent part keeps its row, only hidden, so the row numbers of the others do not shift.
    SSShowRow(grid, row, present ? TRUE : FALSE);
    if (!present) continue;
    // The first and the last part are the cantilevers; the spans between them are named by their
    // index, from 1.
    if (p == 0 || p == kBeamPartCount - 1)
      std::snprintf(name, sizeof name, "%s",
                    GetMsg(p == 0 ? kMsgLeftCantilever : kMsgRightCantilever));
    else std::snprintf(name, sizeof name, "%d", p);
    SSSetValue(grid, 1, row, name);
    const DeflPartExtremes e = GetDeflPartExtremes(Defl, DeflectionTable, p);
    // The extremes are downward positive; the minus turns them back into table entries for
    // FormatDeflection.
    SSSetValue(grid, 2, row, FormatDeflection(context, -e.largest).c_str());
    SSSetValue(grid, 3, row, FormatQuantity(e.largestAt / LengthFactor(), QuantityLength));
    SSSetValue(grid, 4, row, FormatDeflection(context, -e.smallest).c_str());
    SSSetValue(grid, 5, row, FormatQuantity(e.smallestAt / LengthFactor(), QuantityLength));
  }
  SSSetBool(grid, SSB_REDRAW, TRUE);
  ShowWindow(grid, SW_SHOW);
}

}  // namespace

INT_PTR CALLBACK DlgDeflTable(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      FillDeflTable(GetDlgItem(dialog, IDC_DEFLTABLE_GRID));
      SetWindowTextA(dialog, GetMsg(kMsgDeflTableCaption));
      ShowWindow(GetDlgItem(dialog, IDC_DEFLTABLE_UNUSED), SW_HIDE);
      EnableWindow(GetDlgItem(dialog, IDC_DEFLTABLE_UNUSED), FALSE);
      PostMessageA(dialog, WM_FIT_TABLE_ROWS, 0, 0);
      return TRUE;
    case WM_FIT_TABLE_ROWS:
      FitGridRowHeights(GetDlgItem(dialog, IDC_DEFLTABLE_GRID));
      return TRUE;
    case WM_SYSCOMMAND:
      // The system uses the low four bits of the command itself, so they are masked off before
      // comparing; other commands go on to the default handling.
      if ((wparam & 0xFFF0) != SC_CLOSE) return FALSE;
      EndDialog(dialog, 0);
      return TRUE;
    case WM_COMMAND:
      // Esc arrives as IDCANCEL too.
      if (LOWORD(wparam) != IDCANCEL) return FALSE;
      EndDialog(dialog, 0);
      return TRUE;
  }
  return FALSE;
}
