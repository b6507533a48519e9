// The shared results page: a grid of label, factor and bar for each factor computed.
#include "frame/expert_res_page.h"

#include <algorithm>
#include <cstdio>
#include <string>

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

int TextColumns(const ExpertResBinding& b) { return b.textColumns > 0 ? b.textColumns : 1; }

void SetupGrid(HWND page, const ExpertResBinding& b) {
  HWND grid = ResultsGrid(page);
  SSSetGrayAreaColor(grid, GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNTEXT));
  SetGridStandardTextTip(grid);
  const int columns = TextColumns(b) + 2;
  SSSetMaxCols(grid, columns);
  SSSetRowHeaderDisplay(grid, 0);
  static const int kHeadings[] = {11601, 11602, 11603};
  static const int kWidths[] = {7, 3, 10};
  const int* headings = b.headings ? b.headings : kHeadings;
  const int* widths = b.widths ? b.widths : kWidths;
  for (int col = 1; col <= columns; ++col) SSSetValue(grid, col, 0, GetMsg(headings[col - 1]));
  RECT client;
  SSGetClientRect(grid, &client);
  int header = 0;
  SSGetColWidthInPixels(grid, 0, &header);
  int width = client.right - client.left - header;
  for (int col = 1; col <= columns; ++col)
    SSSetColWidthInPixels(grid, col, width * widths[col - 1] / 20);
  HFONT font = reinterpret_cast<HFONT>(SendMessageA(page, WM_GETFONT, 0, 0));
  if (font) SSSetFontRange(grid, -1, -1, -1, -1, font, FALSE);
  SSSetOperationMode(grid, 1);
}

double LargestResult(const ExpertResBinding& b) {
  double largest = 0;
  for (int i = 0; i < b.count; ++i) largest = std::max(largest, b.results[i]);
  return largest;
}

// A bar of the factor against the largest one (4 pixels where it would be thinner), red
// above 1, and a yellow line at 1 (at the left edge when no factor is above 0). The line's
// place is kept within the cell in floating point: a tiny largest factor puts it far
// beyond what an int holds.
void DrawFactorBar(const SS_DRAWCELL& cell, const ExpertResBinding& b) {
  HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  FillRect(cell.hDC, &cell.Rect, white);
  if (cell.Row < 1 || cell.Row > b.count) return;
  const FactorBar bar =
      MeasureFactorBar(cell.Rect.left, cell.Rect.right, b.results[cell.Row - 1], LargestResult(b));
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
  // A mode without a report of its results keeps the button off.
  if (ReportButton) EnableWindow(ReportButton, b.report ? TRUE : FALSE);
  if (DebugMode) {
    HMENU menu = GetMenu(GetSheetWindow());
    EnableMenuItem(menu, CmdOpenState, MF_BYCOMMAND | MF_GRAYED);
    EnableMenuItem(menu, CmdSaveState, MF_BYCOMMAND | MF_GRAYED);
  }
  // The grid was filled as the page was made: every calculation makes the page anew.
  HWND handover = GetDlgItem(page, IDC_RESULTS_HANDOVER);
  const bool offered = b.handover != nullptr;
  if (offered && b.handoverMessage != 0) SetWindowTextA(handover, GetMsg(b.handoverMessage));
  EnableWindow(handover, offered ? TRUE : FALSE);
  ShowWindow(handover, offered ? SW_SHOW : SW_HIDE);
  if (b.failing && b.failing()) {
    char caption[128];
    std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgWarningTitle));
    AppMessageBox(page, GetMsg(b.failingMessage), caption, MB_OK | MB_ICONEXCLAMATION);
  }
}

}  // namespace

// A label "name!clauses" (the library's check labels) as "name (clauses)".
static std::string ShownLabel(const char* message) {
  std::string label = message;
  const std::size_t mark = label.find('!');
  if (mark != std::string::npos) label = label.substr(0, mark) + " (" + label.substr(mark + 1) + ")";
  return label;
}

void FillExpertResGrid(HWND page, const ExpertResBinding& b) {
  HWND grid = ResultsGrid(page);
  const int texts = TextColumns(b), factorColumn = texts + 1, barColumn = texts + 2;
  SSSetBool(grid, SSB_REDRAW, FALSE);
  SSClearDataRange(grid, 1, 1, barColumn, -1);
  SSSetMaxRows(grid, b.count + 1);
  SS_CELLTYPE text, drawn;
  SSSetTypeStaticText(grid, &text, SS_TEXT_WORDWRAP);
  SSSetCellTypeRange(grid, 1, 1, factorColumn, b.count + 1, &text);
  for (int i = 0; i < b.count; ++i) {
    if (b.rowText) {
      for (int col = 1; col <= texts; ++col) {
        char cell[1024] = "";
        b.rowText(i, col, cell, sizeof cell);
        SSSetValue(grid, col, i + 1, cell);
      }
    } else {
      SSSetValue(grid, 1, i + 1, ShownLabel(GetMsg(b.firstLabel + i)).c_str());
    }
    SSSetValue(grid, factorColumn, i + 1, FormatQuantity(b.results[i], QuantityCoefficient));
  }
  for (int i = 0; i < b.count; ++i)
    SSShowRow(grid, i + 1, b.rowShown ? b.rowShown(i) : b.results[i] >= kShownAtLeast);
  SSSetTypeOwnerDraw(grid, &drawn, 0);
  SSSetCellTypeRange(grid, barColumn, 1, barColumn, b.count + 1, &drawn);
  // Last: fitting the rows turns the redraw on again, and the grid is drawn once, whole.
  FitGridRowHeights(grid);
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
    case SSN_DRAWCELL:
      if (const SS_DRAWCELL* cell = reinterpret_cast<const SS_DRAWCELL*>(lparam))
        DrawFactorBar(*cell, b);
      return TRUE;
    case SSN_FITROWHEIGHTS:
      FitGridRowHeights(ResultsGrid(page));
      return TRUE;
    case SSN_CLICK:
      if (const SS_CELLCOORD* cell = reinterpret_cast<const SS_CELLCOORD*>(lparam))
        if (b.click && cell->Row >= 1 && cell->Row <= b.count) b.click(page, cell->Row - 1);
      return TRUE;
    case SSN_DBLCLK:
      if (const SS_CELLCOORD* cell = reinterpret_cast<const SS_CELLCOORD*>(lparam))
        if (b.doubleClick && cell->Row >= 1 && cell->Row <= b.count) b.doubleClick(page, cell->Row - 1);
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
      if (LOWORD(wparam) == IDC_RESULTS_HANDOVER && b.handover) {
        b.handover(page);
        return TRUE;
      }
      break;
  }
  INT_PTR result = FALSE;
  if (HandleSheetPageMessage(page, message, wparam, lparam, *b.page, &result)) return result;
  return FALSE;
}
