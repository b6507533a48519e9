#include "frame/grid_tools.h"

#include "grid/spread.h"

const char* GridLibraryName = SS_LIBRARY;

namespace {

// Calls the numbered function `ordinal` of the grid library with `args`.
template <class Fn, class... Args>
int CallGridOrdinal(int ordinal, Args... args) {
  HMODULE lib = LoadLibraryA(GridLibraryName);
  if (lib == nullptr) return 0;
  int result = 0;
  FARPROC proc = GetProcAddress(lib, MAKEINTRESOURCEA(ordinal));
  if (proc != nullptr) result = reinterpret_cast<Fn>(reinterpret_cast<void*>(proc))(args...);
  FreeLibrary(lib);
  return result;
}

using TextTipFn = BOOL(WINAPI*)(HWND, short, long, const LOGFONT*, COLORREF, COLORREF);
using CellTipFn = BOOL(WINAPI*)(HWND, SS_COORD, SS_COORD, LPCSTR);
using RangeTipFn = BOOL(WINAPI*)(HWND, SS_COORD, SS_COORD, SS_COORD, SS_COORD, LPCSTR);
using HeaderRowsFn = BOOL(WINAPI*)(HWND, SS_COORD);
using SpanFn = BOOL(WINAPI*)(HWND, SS_COORD, SS_COORD, SS_COORD, SS_COORD);

}  // namespace

int SetGridTextTip(HWND grid, short status, long delay, const LOGFONT* font, COLORREF background,
                   COLORREF text_color) {
  return CallGridOrdinal<TextTipFn>(SS_ORD_SETTEXTTIP, grid, status, delay, font, background, text_color);
}

int SetGridStandardTextTip(HWND grid) {
  NONCLIENTMETRICSA ncm = {};
  ncm.cbSize = sizeof ncm;
  SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0);
  return SetGridTextTip(grid, SS_TEXTTIP_FLOATING, 0, &ncm.lfMenuFont, GetSysColor(COLOR_INFOBK),
                        GetSysColor(COLOR_INFOTEXT));
}

int SetGridCellTip(HWND grid, int col, int row, const char* text) {
  SetGridStandardTextTip(grid);
  return CallGridOrdinal<CellTipFn>(SS_ORD_SETCELLTIP, grid, col, row, text);
}

int SetGridRangeTip(HWND grid, int col1, int row1, int col2, int row2, const char* text) {
  SetGridStandardTextTip(grid);
  return CallGridOrdinal<RangeTipFn>(SS_ORD_SETRANGETIP, grid, col1, row1, col2, row2, text);
}

int SetGridHeaderRows(HWND grid, int rows) {
  return CallGridOrdinal<HeaderRowsFn>(SS_ORD_SETCOLHEADERROWS, grid, rows);
}

int AddGridCellSpan(HWND grid, int col, int row, int cols, int rows) {
  return CallGridOrdinal<SpanFn>(SS_ORD_ADDCELLSPAN, grid, col, row, cols, rows);
}

void FitGridRowHeights(HWND grid) {
  SSSetBool(grid, SSB_REDRAW, FALSE);
  SS_COORD last = SSGetMaxRows(grid);
  for (SS_COORD row = 0; row <= last; ++row) {
    double height = 0;
    if (SSGetMaxTextRowHeight(grid, row, &height)) SSSetRowHeight(grid, row, height);
  }
  SSSetBool(grid, SSB_REDRAW, TRUE);
}
