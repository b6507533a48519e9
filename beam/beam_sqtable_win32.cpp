// The table of bar areas "SqTable": one row per zone of the present parts, the areas from
// the zone rules, shown read-only in the grid of the dialog.
#include "beam/beam_messages.h"
#include "beam/beam_sqtable.h"

#include <cstdio>

#include "beam/beam_ids.h"
#include "beam/beam_state.h"
#include "beam/beam_zone_rules.h"
#include "frame/grid_tools.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/units.h"
#include "grid/spread.h"

namespace {

// Shows the bar areas of a beam's zones in a read-only grid inside a dialog. At initialisation the
// dialog hands its parameter to a fill callback, which here reads it as a beam record and passes
// it to the grid filler. Row heights are fitted in a second step, through a message the dialog
// posts to itself. The dialog body takes the callback as an argument, so another table can reuse
// it with its own filler.
constexpr int kAreaColumns = 7;
constexpr UINT WM_FIT_AREA_ROWS = WM_USER + 271;

void SetCell(HWND grid, int column, int row, const char* text) {
  SSSetValue(grid, column, row, text);
}

}  // namespace

void FillZoneAreaGrid(HWND grid, const BeamState& s) {
  ShowWindow(grid, SW_HIDE);
  SSSetGrayAreaColor(grid, GetSysColor(COLOR_BTNFACE), SS_COLOR_UNCHANGED);
  SetGridStandardTextTip(grid);
  // Redrawing stays off, and the window hidden, until every cell is set; the last two calls undo
  // both.
  SSSetBool(grid, SSB_REDRAW, FALSE);
  SSSetOperationMode(grid, SS_OPMODE_READONLY);
  SSSetMaxCols(grid, kAreaColumns);
  ZoneAreaRow rows[kMaxZoneAreaRows];
  int count = ZoneAreaRows(s, rows);
  // Row 1 holds the units, so zone i lands in row 2 + i: three zones need four rows and fill rows
  // 2 to 4.
  SSSetMaxRows(grid, 1 + count);
  SSSetFreeze(grid, 3, 1);
  RECT client = {};
  SSGetClientRect(grid, &client);
  int header = 0;
  SSGetColWidthInPixels(grid, 0, &header);
  // Shares of twenty: the part's name is the longest text, the zone number the shortest.
  const int shares[kAreaColumns] = {4, 2, 3, 3, 3, 3, 2};
  for (int c = 1; c <= kAreaColumns; ++c) {
    // The shares add up to 20. Multiplying before the integer division keeps the rounding loss
    // below a pixel per column: with 400 pixels left beside the row header, the first column gets
    // 80 and the second 40.
    SSSetColWidthInPixels(grid, c, shares[c - 1] * (client.right - client.left - header) / 20);
    SetCell(grid, c, SS_HEADER, GetMsg(kMsgBarTableFirstHeading + c - 1));
    SetCell(grid, c, 1, GetMsg(kMsgBarTableFirstUnit + c - 1));
  }
  HFONT font = reinterpret_cast<HFONT>(SendMessageA(GetParent(grid), WM_GETFONT, 0, 0));
  if (font) SSSetFontRange(grid, SS_ALLCOLS, SS_ALLROWS, SS_ALLCOLS, SS_ALLROWS, font, FALSE);
  SSSetColorRange(grid, 1, 1, kAreaColumns, 1, GetSysColor(COLOR_BTNFACE), SS_COLOR_UNCHANGED);
  SS_CELLTYPE type;
  SSSetCellTypeRange(grid, 1, 1, kAreaColumns, 1 + count, SSSetTypeStaticText(grid, &type, 0));
  // Column 6 holds side2; it is only hidden, so the areas keep their fixed column numbers for each
  // section type.
  SSShowCol(grid, 6, ZoneAreaSide2Shown(s.section.type) ? TRUE : FALSE);
  char text[32];
  for (int i = 0; i < count; ++i) {
    const ZoneAreaRow& r = rows[i];
    int row = 2 + i;
    // Only a part's first zone names the part, so its further zones leave column 1 blank. The
    // first and last part codes take a message text, those between them their number.
    if (r.zone == 0) {
      if (r.part == 0 || r.part == kBeamPartCount - 1) {
        SetCell(grid, 1, row, GetMsg(r.part == 0 ? 1000 : 1001));
      } else {
        std::snprintf(text, sizeof text, "%d", r.part);
        SetCell(grid, 1, row, text);
      }
    }
    std::snprintf(text, sizeof text, "%d", r.zone + 1);
    SetCell(grid, 2, row, text);
    const double areas[] = {r.bottom, r.top, r.side1, r.side2, r.trans};
    for (int k = 0; k < 5; ++k) SetCell(grid, 3 + k, row, FormatQuantity(areas[k], QuantityOther));
  }
  SSSetBool(grid, SSB_REDRAW, TRUE);
  ShowWindow(grid, SW_SHOW);
}

INT_PTR HandleAreaTableDialog(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam,
                              void (*fill)(HWND grid, LPARAM param)) {
  switch (message) {
    case WM_INITDIALOG:
      fill(GetDlgItem(dialog, IDC_SQTABLE_GRID), lparam);
      // Posted rather than sent, so the fitting runs from the message queue after initialisation
      // has returned.
      PostMessageA(dialog, WM_FIT_AREA_ROWS, 0, 0);
      return TRUE;
    case WM_FIT_AREA_ROWS:
      FitGridRowHeights(GetDlgItem(dialog, IDC_SQTABLE_GRID));
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wparam) == IDCANCEL) {
        EndDialog(dialog, 2);
        return TRUE;
      }
      break;
    case WM_SYSCOMMAND:
      // Windows uses the low four bits of a WM_SYSCOMMAND wparam internally, so they are masked
      // off before the comparison.
      if ((wparam & 0xFFF0) == SC_CLOSE) {
        EndDialog(dialog, 2);
        return TRUE;
      }
      break;
  }
  return FALSE;
}

INT_PTR CALLBACK DlgBeamSqTable(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  return HandleAreaTableDialog(dialog, message, wparam, lparam, [](HWND grid, LPARAM param) {
    // A null parameter leaves the grid unfilled.
    if (const auto* state = reinterpret_cast<const BeamState*>(param)) FillZoneAreaGrid(grid, *state);
  });
}
