// The shared results page: a grid of label, factor and bar for each factor computed.
#include "frame/expert_res_page.h"

#include <algorithm>
#include <cstdio>

#include "frame/app.h"
#include "frame/controls.h"
#include "frame/factor_bar.h"
#include "frame/grid_tools.h"
#include "frame/message_box.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/units.h"
#include "grid/spread.h"
#include "frame/expert_res_ids.h"

namespace {

constexpr double kShownAtLeast = 1e-20;

HWND ResultsGrid(HWND page) { return GetDlgItem(page, IDC_RESULTS_GRID); }

// Columns of the grid and their shares of twenty: label, factor, bar; or part, check,
// factor, bar.
constexpr int kFactorShares[] = {7, 3, 10};
constexpr int kPartShares[] = {2, 8, 3, 7};

int ColumnCount(const ExpertResBinding& b) { return b.parts ? 4 : 3; }
int BarColumn(const ExpertResBinding& b) { return ColumnCount(b); }
int RowCount(const ExpertResBinding& b) { return b.parts ? b.parts->count() : b.count; }
double RowFactor(const ExpertResBinding& b, int row) {
  return b.parts ? b.parts->worst(row) : b.results[row];
}

void SetupGrid(HWND page, const ExpertResBinding& b) {
  HWND grid = ResultsGrid(page);
  SSSetGrayAreaColor(grid, GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNTEXT));
  SetGridStandardTextTip(grid);
  const int columns = ColumnCount(b);
  SSSetMaxCols(grid, columns);
  SSSetRowHeaderDisplay(grid, 0);
  // The factor tables head their columns with 11601 to 11603, the part tables with 11600 on.
  const int firstHeading = b.parts ? 11600 : 11601;
  for (int col = 1; col <= columns; ++col) SSSetValue(grid, col, 0, GetMsg(firstHeading + col - 1));
  RECT client;
  SSGetClientRect(grid, &client);
  int header = 0;
  SSGetColWidthInPixels(grid, 0, &header);
  int width = client.right - client.left - header;
  const int* shares = b.parts ? kPartShares : kFactorShares;
  for (int col = 1; col <= columns; ++col)
    SSSetColWidthInPixels(grid, col, width * shares[col - 1] / 20);
  HFONT font = reinterpret_cast<HFONT>(SendMessageA(page, WM_GETFONT, 0, 0));
  if (font) SSSetFontRange(grid, -1, -1, -1, -1, font, FALSE);
  SSSetOperationMode(grid, 1);
}

double LargestResult(const ExpertResBinding& b) {
  double largest = 0;
  for (int i = 0; i < RowCount(b); ++i) largest = std::max(largest, RowFactor(b, i));
  return largest;
}

// A bar of the factor against the largest one, red above 1, and a yellow line at 1.
void DrawFactorBar(const SS_DRAWCELL& cell, const ExpertResBinding& b) {
  HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  FillRect(cell.hDC, &cell.Rect, white);
  if (cell.Row < 1 || cell.Row > RowCount(b)) return;
  // The factor tables show only the rows of positive factors: nothing to compare against
  // when none is positive. A part's row shows its bar whatever its factor.
  const double largest = LargestResult(b);
  if (!b.parts && !(largest > 0)) return;
  FactorBar bar = MeasureFactorBar(cell.Rect.left, cell.Rect.right, RowFactor(b, cell.Row - 1),
                                   largest);
  RECT r = cell.Rect;
  r.right = bar.right;
  HBRUSH fill = CreateSolidBrush(bar.failing ? RGB(255, 0, 0) : RGB(0, 255, 0));
  FillRect(cell.hDC, &r, fill);
  DeleteObject(fill);
  HPEN pen = CreatePen(PS_SOLID, 3, RGB(255, 255, 0));
  HGDIOBJ old = SelectObject(cell.hDC, pen);
  MoveToEx(cell.hDC, bar.oneX, cell.Rect.top, nullptr);
  LineTo(cell.hDC, bar.oneX, cell.Rect.bottom);
  SelectObject(cell.hDC, old);
  DeleteObject(pen);
}

void Activate(HWND page, const ExpertResBinding& b) {
  ActivePage = b.page->index;
  if (CalcButton) EnableWindow(CalcButton, FALSE);
  if (ReportButton) EnableWindow(ReportButton, TRUE);
  if (DebugMode) {
    HMENU menu = GetMenu(GetSheetWindow());
    EnableMenuItem(menu, CmdOpenState, MF_BYCOMMAND | MF_GRAYED);
    EnableMenuItem(menu, CmdSaveState, MF_BYCOMMAND | MF_GRAYED);
  }
  FillExpertResGrid(page, b);
  HWND handover = GetDlgItem(page, IDC_RESULTS_HANDOVER);
  EnableWindow(handover, FALSE);
  ShowWindow(handover, SW_HIDE);
  if (b.failing && b.failing()) {
    char caption[128];
    std::snprintf(caption, sizeof caption, "%s", GetMsg(2));
    AppMessageBox(page, GetMsg(b.failingMessage), caption, MB_OK | MB_ICONEXCLAMATION);
  }
}

}  // namespace

void FillExpertResGrid(HWND page, const ExpertResBinding& b) {
  HWND grid = ResultsGrid(page);
  const int rows = RowCount(b), bars = BarColumn(b);
  SSSetBool(grid, SSB_REDRAW, FALSE);
  SSClearDataRange(grid, 1, 1, bars, -1);
  // The factor tables keep an empty row below their factors, as they always have.
  SSSetMaxRows(grid, b.parts ? rows : rows + 1);
  SS_CELLTYPE text, drawn;
  SSSetTypeStaticText(grid, &text, SS_TEXT_WORDWRAP);
  SSSetCellTypeRange(grid, 1, 1, bars - 1, rows + 1, &text);
  for (int i = 0; i < rows; ++i) {
    if (b.parts) {
      char number[16];
      std::snprintf(number, sizeof number, "%d", i + 1);
      SSSetValue(grid, 1, i + 1, number);
      // A part that no check governs names none.
      int check = b.parts->checkMessage(i);
      SSSetValue(grid, 2, i + 1, check ? GetMsg(check) : "");
      SSSetValue(grid, 3, i + 1, FormatQuantity(b.parts->worst(i), QuantityCoefficient));
    } else {
      SSSetValue(grid, 1, i + 1, GetMsg(b.firstLabel + i));
      SSSetValue(grid, 2, i + 1, FormatQuantity(b.results[i], QuantityCoefficient));
    }
  }
  FitGridRowHeights(grid);
  if (!b.parts)
    for (int i = 0; i < rows; ++i) SSShowRow(grid, i + 1, b.results[i] >= kShownAtLeast);
  SSSetTypeOwnerDraw(grid, &drawn, 0);
  SSSetCellTypeRange(grid, bars, 1, bars, rows + 1, &drawn);
  SSSetBool(grid, SSB_REDRAW, TRUE);
  ShowWindow(grid, SW_SHOW);
}

INT_PTR HandleExpertResPage(HWND page, UINT message, WPARAM wparam, LPARAM lparam,
                            const ExpertResBinding& b) {
  switch (message) {
    case WM_INITDIALOG:
      AddPageTips(page);
      SetupGrid(page, b);
      FillExpertResGrid(page, b);
      return TRUE;
    case SSN_CLICK:
      // A part's row shows the chart of the part's factors.
      if (const SS_CELLCOORD* cell = reinterpret_cast<const SS_CELLCOORD*>(lparam))
        if (b.parts && cell->Row >= 1 && cell->Row <= RowCount(b)) b.parts->chart(cell->Row - 1);
      return TRUE;
    case SSN_DRAWCELL:
      if (const SS_DRAWCELL* cell = reinterpret_cast<const SS_DRAWCELL*>(lparam))
        DrawFactorBar(*cell, b);
      return TRUE;
    case SSN_FITROWHEIGHTS:
      FitGridRowHeights(ResultsGrid(page));
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* note = reinterpret_cast<const NMHDR*>(lparam);
      if (note->code == PSN_SETACTIVE) {
        Activate(page, b);
        SetWindowLongPtrA(page, DWLP_MSGRESULT, 0);
        return TRUE;
      }
      if (note->code == PSN_KILLACTIVE) {
        RemoveSheetPage(b.added);
        SetWindowLongPtrA(page, DWLP_MSGRESULT, FALSE);
        return TRUE;
      }
      break;
    }
    case WM_COMMAND:
      if (LOWORD(wparam) == ReportButtonId) {
        HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
        if (b.report) b.report(page);
        SetCursor(old ? old : LoadCursorA(nullptr, IDC_ARROW));
        return TRUE;
      }
      break;
  }
  INT_PTR result = FALSE;
  if (HandleSheetPageMessage(page, message, wparam, lparam, *b.page, &result)) return result;
  return FALSE;
}
