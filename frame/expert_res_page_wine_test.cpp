// The results page "ExpertRes" on a real sheet: Calculate adds it, its grid is filled once as
// the page is made (a row's texts asked for once per calculation), and it comes up with its
// factors, fitted rows and the redraw on.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "frame/expert_res_ids.h"
#include "frame/expert_res_page.h"
#include "frame/number_format.h"
#include "frame/sheet_kit.h"
#include "frame/units.h"
#include "frame/wine_harness.h"
#include "grid/spread.h"

namespace {

INT_PTR CALLBACK DlgProbeInput(HWND, UINT, WPARAM, LPARAM);
INT_PTR CALLBACK DlgProbeResults(HWND, UINT, WPARAM, LPARAM);

const SheetPageTemplate kProbePages[] = {{"KitTestPage2", DlgProbeInput, 0}};
ModeSheet ProbeMode() {
  ModeSheet sheet = MakeModeSheet(0, 21120, kProbePages);
  sheet.instance = GetModuleHandleA(nullptr);
  return sheet;
}
const ModeSheet kProbeMode = ProbeMode();

SheetAddedPage probeResults;
const SheetPage kProbeInputInfo = {&kProbeMode, 0, 2002, nullptr, nullptr};
const SheetPage kProbeResultsInfo = {&kProbeMode, 1, 2002, nullptr, nullptr};

// Four factors, the second 0 (its row hidden); the first label long enough to wrap.
const double kFactors[] = {0.5, 0, 1.25, 0.8};
int rowTextCalls = 0;
void ProbeRowText(int row, int, char* text, int size) {
  ++rowTextCalls;
  std::snprintf(text, size, row == 0 ? "A check whose name is long enough to wrap in its column, "
                                       "over two lines or more"
                                     : "Check %d", row + 1);
}

ExpertResBinding ProbeBinding() {
  ExpertResBinding b = {&kProbeResultsInfo, &probeResults, kFactors, 4, 11601,
                        nullptr, nullptr, 0};
  b.textColumns = 1;
  b.rowText = ProbeRowText;
  return b;
}
const ExpertResBinding kProbeBinding = ProbeBinding();

INT_PTR CALLBACK DlgProbeInput(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    InitFirstSheetPage(page, kProbeInputInfo, 1, 1, 0, 0);
    return TRUE;
  }
  if (message == WM_COMMAND && LOWORD(wparam) == CalcButtonId) {
    static const SheetPageTemplate results = {"ExpertRes", DlgProbeResults, 0, 0};
    if (AddSheetPage(&probeResults, results) >= 0)
      SendMessageA(GetSheetWindow(), PSM_SETCURSEL, kProbeResultsInfo.index, 0);
    return TRUE;
  }
  INT_PTR result = FALSE;
  if (HandleSheetPageMessage(page, message, wparam, lparam, kProbeInputInfo, &result)) return result;
  return FALSE;
}

INT_PTR CALLBACK DlgProbeResults(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  return HandleExpertResPage(page, message, wparam, lparam, kProbeBinding);
}

HWND Page() { return GetSheetWindow() ? CurrentSheetPage(GetSheetWindow()) : nullptr; }
HWND ResultsGrid() { return Page() ? GetDlgItem(Page(), IDC_RESULTS_GRID) : nullptr; }

TEST(ExpertResPage, FilledOnceAsThePageIsMadeAndShownWithItsFactors) {
  SetIniValue("GENERAL", "KeepLast", "0");
  int callsPerCalculation[2] = {-1, -1};
  std::string factor3;
  double wrapped = 0, single = 0;
  BOOL redraw = FALSE;
  int rows = 0;
  int calculation = 0;
  std::vector<std::function<bool()>> steps = {[] { return Page() != nullptr; }};
  for (int k = 0; k < 2; ++k) {
    steps.push_back([] {
      rowTextCalls = 0;
      // The sheet's Calculate button, pressed.
      SendMessageA(GetDlgItem(GetSheetWindow(), CalcButtonId), BM_CLICK, 0, 0);
      return true;
    });
    steps.push_back([&] {
      if (ActivePage != kProbeResultsInfo.index || !ResultsGrid()) return false;
      callsPerCalculation[calculation++] = rowTextCalls;
      HWND grid = ResultsGrid();
      factor3 = GridCellText(grid, 2, 3);
      SSGetRowHeight(grid, 1, &wrapped);
      SSGetRowHeight(grid, 4, &single);
      redraw = SSGetBool(grid, SSB_REDRAW);
      rows = SSGetMaxRows(grid);
      // Back to the input page: the results page takes itself out.
      PropSheet_SetCurSel(GetSheetWindow(), nullptr, 0);
      return true;
    });
    steps.push_back([] { return ActivePage == 0; });
  }
  steps.push_back([] {
    PostMessageA(GetSheetWindow(), WM_COMMAND, IDCANCEL, 0);
    return true;
  });
  RunModalWithSteps([] { RunModeSheet(kProbeMode); }, steps);
  // Each calculation makes the page anew and asks each of the four rows for its text once.
  EXPECT_EQ(callsPerCalculation[0], 4);
  EXPECT_EQ(callsPerCalculation[1], 4);
  EXPECT_EQ(rows, 5);
  EXPECT_EQ(factor3, FormatQuantity(1.25, QuantityCoefficient));
  EXPECT_GT(wrapped, single);  // the rows were fitted to their texts
  EXPECT_TRUE(redraw);
  SetIniValue("GENERAL", "KeepLast", nullptr);
}

}  // namespace
