#include "output/chart.h"

#include <cstring>
#include <vector>

#include "frame/app.h"
#include "frame/grid_tools.h"
#include "frame/messages.h"
#include "output/chart_rows.h"

namespace {

// A copy of the caller's factors while the chart is open, and the rows made of them.
const double* ChartFactors = nullptr;
int ChartFactorCount = 0;
int ChartFirstLabel = 0;
ChartRows Chart;
HWND ChartGrid = nullptr;

constexpr int kChartColumns = 3;

HWND CreateChartGrid(HWND dialog) {
  HWND place = GetDlgItem(dialog, kChartGridId);
  RECT r = {};
  GetWindowRect(place, &r);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
  DestroyWindow(place);
  HWND grid = CreateWindowExA(0, SS_CLASSNAME, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP,
                              r.left - 5, r.top, r.right - r.left + 10, r.bottom - r.top, dialog,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(kChartGridId)),
                              AppInstance, nullptr);
  if (!grid) return nullptr;
  SSSetGrayAreaColor(grid, GetSysColor(COLOR_BTNFACE), SS_COLOR_UNCHANGED);
  SetGridStandardTextTip(grid);
  SSShowCol(grid, 0, FALSE);  // no row headers
  SSSetMaxCols(grid, kChartColumns);
  SSSetOperationMode(grid, SS_OPMODE_READONLY);
  // Measured without rows, so that no scroll bar takes from the columns' share.
  SSSetMaxRows(grid, 0);
  RECT client = {};
  SSGetClientRect(grid, &client);
  int header = 0;
  SSGetColWidthInPixels(grid, 0, &header);
  int width = client.right - client.left - header;
  const int shares[kChartColumns] = {10, 3, 7};
  for (int c = 1; c <= kChartColumns; ++c)
    SSSetColWidthInPixels(grid, c, width * shares[c - 1] / 20);
  HFONT font = reinterpret_cast<HFONT>(SendDlgItemMessageA(dialog, IDCANCEL, WM_GETFONT, 0, 0));
  if (font) SSSetFontRange(grid, SS_ALLCOLS, SS_ALLROWS, SS_ALLCOLS, SS_ALLROWS, font, FALSE);
  for (int c = 1; c <= kChartColumns; ++c) SSSetValue(grid, c, SS_HEADER, GetMsg(33000 + c - 1));
  return grid;
}

void FillChartGrid(HWND grid) {
  SSSetBool(grid, SSB_REDRAW, FALSE);
  SSSetMaxRows(grid, 0);
  BuildChartRows(ChartFactors, ChartFactorCount, ChartFirstLabel, &Chart);
  SSSetMaxRows(grid, Chart.count);
  if (Chart.count > 0) {
    SS_CELLTYPE type;
    SSSetCellTypeRange(grid, 1, 1, 2, Chart.count,
                       SSSetTypeStaticText(grid, &type, SS_TEXT_WORDWRAP));
    for (int r = 1; r <= Chart.count; ++r) {
      SSSetValue(grid, 1, r, Chart.rows[r - 1].label);
      SSSetValue(grid, 2, r, Chart.rows[r - 1].valueText);
    }
  }
  FitGridRowHeights(grid);
  if (Chart.count > 0) {
    SS_CELLTYPE type;
    SSSetCellTypeRange(grid, 3, 1, 3, Chart.count, SSSetTypeOwnerDraw(grid, &type, 0));
  }
  SSSetBool(grid, SSB_REDRAW, TRUE);
  ShowWindow(grid, SW_SHOW);
}

void InitChart(HWND dialog) {
  // Where the sheet stands; without a position yet (the marker -5000) the dialog stays
  // centred on the screen.
  if (WindowRect.x > -4000 && WindowRect.y > -4000)
    SetWindowPos(dialog, nullptr, WindowRect.x, WindowRect.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ChartGrid = CreateChartGrid(dialog);
  if (ChartGrid) FillChartGrid(ChartGrid);
}

}  // namespace

void DrawChartBarCell(const SS_DRAWCELL* cell) {
  const RECT& r = cell->Rect;
  HBRUSH white = CreateSolidBrush(kChartCellWhite);
  FillRect(cell->hDC, &r, white);
  DeleteObject(white);
  if (cell->Row < 1 || cell->Row > Chart.count) return;
  const ChartRow& row = Chart.rows[cell->Row - 1];
  ChartBar bar = LayoutChartBar(r.left, r.right - r.left, row.barValue, Chart.max);
  HBRUSH fill = CreateSolidBrush(bar.colour);
  RECT filled = {r.left, r.top, bar.right, r.bottom};
  FillRect(cell->hDC, &filled, fill);
  DeleteObject(fill);
  HPEN pen = CreatePen(PS_SOLID, kChartLimitPenWidth, kChartLimitYellow);
  HGDIOBJ old = SelectObject(cell->hDC, pen);
  MoveToEx(cell->hDC, bar.limitX, r.top, nullptr);
  LineTo(cell->hDC, bar.limitX, r.bottom);
  SelectObject(cell->hDC, old);
  DeleteObject(pen);
}

INT_PTR CALLBACK DlgChart(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      InitChart(dialog);
      return TRUE;
    case SSN_FITROWHEIGHTS:
      if (ChartGrid) FitGridRowHeights(ChartGrid);
      return TRUE;
    case SSN_DRAWCELL:
      if (lparam) DrawChartBarCell(reinterpret_cast<const SS_DRAWCELL*>(lparam));
      return TRUE;
    case WM_SYSCOMMAND:
      if ((wparam & 0xFFF0) == SC_CLOSE) {
        // The close box ends the program once the sheet that opened the chart closes,
        // unless a mode switch sets another command first.
        NextCommand = kEndCommand;
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      return FALSE;
    case WM_COMMAND:
      if (LOWORD(wparam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      return FALSE;
    case WM_DESTROY:
      ChartGrid = nullptr;
      return FALSE;
  }
  return FALSE;
}

void ShowChart(const double* factors, int count, int firstLabel) {
  // The factors may lie unaligned in a packed record: they are read byte by byte.
  std::vector<double> copy(factors && count > 0 ? static_cast<std::size_t>(count) : 0);
  if (!copy.empty()) std::memcpy(copy.data(), factors, copy.size() * sizeof(double));
  ChartFactors = copy.data();
  ChartFactorCount = static_cast<int>(copy.size());
  ChartFirstLabel = firstLabel;
  DialogBoxParamA(ResourceModule, "Chart", GetActiveWindow(), DlgChart, 0);
  ChartFactors = nullptr;
  ChartFactorCount = 0;
}
