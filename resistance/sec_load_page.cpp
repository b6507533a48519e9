// The load-table page of the section modes.
#include "resistance/sec_load_page.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "frame/app.h"
#include "frame/bad_value_box.h"
#include "frame/controls.h"
#include "frame/file_dialog.h"
#include "frame/grid_tools.h"
#include "frame/message_box.h"
#include "frame/messages.h"
#include "frame/state_file.h"
#include "frame/units.h"
#include "grid/spread.h"
#include "output/chart.h"
#include "output/factor_indicator.h"
#include "output/report_context.h"
#include "output/rtf_message_box.h"
#include "resistance/force_file.h"
#include "resistance/resistance_ids.h"
#include "resistance/sec_load_grid.h"
#include "resistance/sec_res_records.h"

namespace {

// Grid column, counted from 1, that FillSecLoadGrid shows or hides by the binding's showTorsion;
// it is touched in the spatial layout only.
constexpr int kTorsionColumn = 6;
// FillSecLoadGrid posts this message to the page, and HandleSecLoadPage answers it by fitting the
// row heights.
constexpr UINT kFitRows = SSN_FITROWHEIGHTS;

bool AskForceFileName(HWND owner, char* path, std::size_t size) {
  const FileDialogSpec spec = {owner, kMsgForceFileFilter, kMsgForceFileTitle, false,
                               OFN_FILEMUSTEXIST, "RSU", nullptr};
  // ImportForces passes an uninitialised buffer, so the text is made empty before the dialog reads
  // it as a start name.
  path[0] = 0;
  return AskFileName(spec, path, size);
}
// ImportForces asks through this pointer, so a replacement set by SetForceFileAsker takes effect
// at the next import.
ForceFileAsker AskForceFile = AskForceFileName;

// Callback through which ReadSecLoadCells fetches cell texts; `context` is the grid's window. The
// text lives in one static buffer that the next call overwrites, so a caller needing two cells at
// once must copy the first. A cell that cannot be read counts as empty.
const char* GridCell(void* context, int column, int row) {
  static char text[SS_MAXTEXT + 1];
  if (SSGetValue(static_cast<HWND>(context), column, row, text, sizeof text) < 0) text[0] = 0;
  return text;
}

// The binding holds the address of each bitmap handle, so the handle is read at the moment of
// showing. A null address leaves the control's picture as it is.
void ShowLayoutPicture(HWND page, const SecLoadBinding& b) {
  HBITMAP* slot = b.planarLayout() ? b.planarPicture : b.spatialPicture;
  if (slot) SetStaticPicture(page, IDC_SECLOAD_PICTURE, *slot);
}

// Delete clears the force columns of the selected block; the share is never cleared so.
void ClearSelectedForces(HWND page, const SecLoadBinding& b) {
  HWND grid = GetDlgItem(page, IDC_SECLOAD_GRID);
  SS_CELLCOORD first, last;
  if (!grid || !SSGetSelectBlock(grid, &first, &last)) return;
  // Both layouts keep the share in their last column, so the force columns end one before it.
  const int lastForce = b.planarLayout() ? kPlanarLoadColumns - 1 : kSpatialLoadColumns - 1;
  // A selection that lies wholly in the share column clears nothing.
  if (first.Col > lastForce) return;
  if (first.Col < 1) first.Col = 1;
  // A last column below 1, as a selection of whole rows can give, stands for all force columns.
  // Otherwise the block is cut at the last force: with lastForce 3, a selection of columns 2 to 4
  // clears 2 and 3.
  if (last.Col > lastForce || last.Col < 1) last.Col = lastForce;
  SSClearDataRange(grid, first.Col, first.Row, last.Col, last.Row);
}

// The file is read into SecResLoads, not into the grid; the grid is then refilled from the record.
// Cancelling the dialog leaves both alone.
void ImportForces(HWND page, const SecLoadBinding& b) {
  char path[MAX_PATH];
  if (!AskForceFile(page, path, sizeof path)) return;
  ForceFileNote note;
  const FieldProblem problem = ImportForceFile(path, &SecResLoads, &note);
  char text[1024];
  // Formatted before the outcome is tested, because the same text serves as the error or as the
  // warning after a successful import.
  FormatForceFileMessage(problem.message, note, text, sizeof text);
  if (problem.message) {
    ShowRtfText(page, text, nullptr, -1);
    return;
  }
  FillSecLoadGrid(page, b);
  // The factor on show was calculated for the loads just replaced.
  HideFactorIndicator();
  // The first hundred cases are in the table; the rest of the file is told, not dropped unseen.
  if (text[0]) AppMessageBox(page, text, GetMsg(kMsgProgramTitle), MB_OK | MB_ICONWARNING);
}

}  // namespace


// Null brings back the standard file dialog.
void SetForceFileAsker(ForceFileAsker asker) { AskForceFile = asker ? asker : AskForceFileName; }

// Writes the record as it stands. Edits still in the grid are not included unless ReadSecLoadGrid
// has taken them over first.
void SaveSecLoadTable(const char* loadStateName) {
  SaveStateFile(&SecResLoads, sizeof SecResLoads, loadStateName);
}

// Can be called again at any time: columns, headings, cells and widths are all set anew from the
// binding's layout and SecResLoads. Cell edits not yet read by ReadSecLoadGrid are overwritten.
void FillSecLoadGrid(HWND page, const SecLoadBinding& b) {
  HWND grid = GetDlgItem(page, IDC_SECLOAD_GRID);
  if (!grid) return;
  const bool planar = b.planarLayout();
  const SecLoadColumn* columns;
  const int count = GetSecLoadColumns(planar, &columns);
  SSSetGrayAreaColor(grid, GetSysColor(COLOR_BTNFACE), SS_COLOR_UNCHANGED);
  SetGridStandardTextTip(grid);
  // The grid takes the font of the Calculate button, when there is one, to match the dialog's
  // controls.
  if (CalcButton) {
    HFONT font = reinterpret_cast<HFONT>(SendMessageA(CalcButton, WM_GETFONT, 0, 0));
    if (font) SSSetFontRange(grid, SS_ALLCOLS, SS_ALLROWS, SS_ALLCOLS, SS_ALLROWS, font, FALSE);
  }
  SSSetMaxCols(grid, count);
  if (!planar) SSShowCol(grid, kTorsionColumn, b.showTorsion());
  SSSetBool(grid, SSB_NOBEEP, TRUE);
  SSSetBool(grid, SSB_SCROLLBARS, TRUE);
  SSSetBool(grid, SSB_KEEPSELECTION, TRUE);
  SSSetBool(grid, SSB_MOVEONENTER, TRUE);
  SSSetBool(grid, SSB_TABCELLS, TRUE);
  SSSetBool(grid, SSB_AUTOGROW, FALSE);
  // One row for each case of the record: grid row r shows Cases[r - 1].
  SSSetMaxRows(grid, kSecResCaseCount);
  for (int c = 0; c < count; ++c) {
    char heading[256];
    // A coefficient has no unit, so its heading is copied as plain text; the other headings are
    // formats that take the name of the force or moment unit.
    const int type = columns[c].quantityType;
    if (type == QuantityCoefficient)
      std::snprintf(heading, sizeof heading, "%s", GetMsg(columns[c].headingMessage));
    else
      FormatMsg(heading, sizeof heading, columns[c].headingMessage,
                type == QuantityForce ? UnitSettings.force.name : UnitSettings.moment.name);
    SSSetValue(grid, c + 1, SS_HEADER, heading);
  }
  // ReadSecLoadGrid obtains its context by the same call, so cells are read back in the units they
  // were shown in.
  const ReportContext shown = CurrentReportContext(false);
  for (int row = 0; row < kSecResCaseCount; ++row)
    for (int c = 0; c < count; ++c)
      SSSetValue(grid, c + 1, row + 1,
                 FormatSecLoadCell(shown, SecResLoads.Cases[row], columns[c]).c_str());
  RECT client;
  int headerWidth = 0;
  // If either size cannot be had, the columns keep their widths.
  if (SSGetClientRect(grid, &client) && SSGetColWidthInPixels(grid, 0, &headerWidth)) {
    const int usable = client.right - client.left - headerWidth;
    // A column gets 5/20 of the usable width in the planar layout and 3/20 in the spatial one: of
    // 400 pixels, 100 or 60. The product is formed before the integer division, as 5 / 20 alone
    // would give 0.
    const int width = usable * (planar ? 5 : 3) / 20;
    for (int c = 1; c <= count; ++c) SSSetColWidthInPixels(grid, c, width);
  }
  // Posted, not sent, so the heights are fitted after the current message is done and the new
  // texts and widths are in place.
  PostMessageA(page, kFitRows, 0, 0);
}

// The grid's cells go into SecResLoads through GridCell and ReadSecLoadCells. A missing grid
// returns 0, the same as a good read, and the record then keeps its values.
int ReadSecLoadGrid(HWND page, const SecLoadBinding& b, bool quiet) {
  HWND grid = GetDlgItem(page, IDC_SECLOAD_GRID);
  if (!grid) return 0;
  int badColumn = 0, badRow = 0;
  const ReportContext units = CurrentReportContext(false);
  if (ReadSecLoadCells(units, b.planarLayout(), GridCell, grid, &SecResLoads, &badColumn, &badRow))
    return 0;
  // Quiet mode suppresses only the box and the move to the bad cell; the result is still 1.
  if (!quiet) {
    const SecLoadColumn* columns;
    GetSecLoadColumns(b.planarLayout(), &columns);
    // The cell is made active first: the box names its column's heading and range.
    SetFocus(grid);
    SSSetActiveCell(grid, badColumn, badRow);
    char heading[256] = "";
    SSGetValue(grid, badColumn, SS_HEADER, heading, sizeof heading);
    // Grid columns count from 1 and the column table from 0, hence the - 1.
    ShowFieldRangeMessage(page, -1, heading, SecLoadColumnRange(units, columns[badColumn - 1]));
  }
  return 1;
}

// Messages that return TRUE here end here. Those that break out of the switch, such as
// PSN_SETACTIVE and Exit, go on to the sheet kit, which does the rest of their work.
INT_PTR HandleSecLoadPage(HWND page, UINT message, WPARAM wparam, LPARAM lparam,
                          const SecLoadBinding& b) {
  switch (message) {
    case WM_INITDIALOG:
      AddPageTips(page);
      SetButtonIcon(page, IDC_SECLOAD_IMPORT, 5150);
      return TRUE;
    case kFitRows:
      if (HWND grid = GetDlgItem(page, IDC_SECLOAD_GRID)) FitGridRowHeights(grid);
      // A dialog procedure hands back a message's result through DWLP_MSGRESULT; the TRUE returned
      // only says that the message was handled.
      SetWindowLongPtrA(page, DWLP_MSGRESULT, 0);
      return TRUE;
    case SSN_DATACHANGE:
      // An edited cell makes the factor on show out of date.
      HideFactorIndicator();
      return TRUE;
    case SSN_KEYDOWN: {
      const SS_KEYDOWN* key = reinterpret_cast<const SS_KEYDOWN*>(lparam);
      if (key && key->Key == VK_DELETE) ClearSelectedForces(page, b);
      return TRUE;
    }
    case WM_NOTIFY:
      if (reinterpret_cast<const NMHDR*>(lparam)->code == PSN_SETACTIVE) {
        // The kit fills the grid (the page's show) and answers; the layout's controls here.
        ShowWindow(GetDlgItem(page, IDC_SECLOAD_PLANAR_NOTE), b.planarLayout() ? SW_SHOW : SW_HIDE);
        ShowLayoutPicture(page, b);
      }
      break;
    case WM_COMMAND: {
      const int id = LOWORD(wparam);
      switch (id) {
        case IDC_SECLOAD_CLEAR:
          // The record is reset first, since the grid is filled from it.
          SetSecResLoadDefaults(&SecResLoads);
          FillSecLoadGrid(page, b);
          HideFactorIndicator();
          return TRUE;
        case IDC_SECLOAD_IMPORT:
          ImportForces(page, b);
          return TRUE;
        case CalcButtonId:
        case ReportButtonId:
          // Calculation runs on SecResLoads, so the grid must be read first. After a bad cell the
          // user has already seen the box, and nothing is calculated.
          if (ReadSecLoadGrid(page, b) == 0) b.calculate(page, id == ReportButtonId);
          return TRUE;
        case ChartButtonId:
          // Draws the maxima as they are stored; neither the grid is read nor anything calculated
          // here.
          ShowChart(b.chartFactors, kSecResFactorCount, kSecResFirstCheckId);
          return TRUE;
        case CmdExit:
          // The table as the grid shows it, when it reads whole; the kit then saves the
          // record and ends the program.
          ReadSecLoadGrid(page, b, true);
          // Saved whatever the quiet read returned: with a bad cell in the grid, the file gets the
          // last table that was read whole.
          SaveSecLoadTable(b.loadStateName);
          break;
      }
      break;
    }
  }
  INT_PTR result = FALSE;
  if (HandleSheetPageMessage(page, message, wparam, lparam, *b.page, &result)) return result;
  return FALSE;
}
