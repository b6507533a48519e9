// The reference-table modes: their launchers and page procedures.
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <cstdio>

#include "frame/app.h"
#include "frame/config.h"
#include "frame/launchers.h"
#include "frame/messages.h"
#include "frame/sheet_kit.h"
#include "grid/spread.h"
#include "tables/reference_tables.h"
#include "tables/table_grids.h"
#include "tables/page_frame.h"
#include "tables/table_pages.h"
#include "tables/tables_ids.h"

namespace {

// ---- "Beton" pages ----

void ActivateBeton(HWND page, int number) {
  // The table is loaded before the active cell is read, so the button is set for the cell that is
  // active once the grid is filled.
  LoadBetonTable(page, number);
  SS_COORD column = 0, row = 0;
  SSGetActiveCell(GetDlgItem(page, IDC_TABLE_GRID), &column, &row);
  UpdateBetonCalcButton(column, row);
}
void ActivateBeton1(HWND page) { ActivateBeton(page, 1); }
void ActivateBeton2(HWND page) { ActivateBeton(page, 2); }

INT_PTR BetonPage(HWND page, UINT message, WPARAM wparam, LPARAM lparam, int number) {
  // Page numbers count from 1 and sheet positions from 0, so number 2 becomes index 1. The last
  // entry is the function that loads the table and refreshes the button.
  const PageRole role = {number - 1, 2, true, true, number == 1 ? ActivateBeton1 : ActivateBeton2};
  switch (message) {
    case WM_INITDIALOG:
      // Work that concerns the whole sheet, such as captioning the shared Calculate button, is
      // done by the first page alone.
      if (number == 1) {
        InitFirstPage(page, 21107);
        if (CalcButton) {
          char caption[80];
          std::snprintf(caption, sizeof caption, "%s", GetMsg(16));
          SetWindowTextA(CalcButton, caption);
        }
      }
      // Only layout and label are prepared here; the numbers are loaded by the activation function
      // in the role.
      LayoutBetonGrid(page);
      ShowBetonUnitLabel(page);
      return TRUE;
    case SSN_LEAVECELL: {
      auto* cell = reinterpret_cast<SS_LEAVECELL*>(lparam);
      if (cell) UpdateBetonCalcButton(cell->Col, cell->Row);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wparam)) {
        case IDC_TABLE_OPTION:
          // Other notifications from the box end here, so the table is not read again for them.
          if (HIWORD(wparam) != BN_CLICKED) return FALSE;
          // Label and table change together, because each reads the check box for itself.
          ShowBetonUnitLabel(page);
          LoadBetonTable(page, number);
          return TRUE;
        case kCalcCommand: {
          SS_COORD column = 0, row = 0;
          // Nothing is stored when the grid reports no active cell.
          if (SSGetActiveCell(GetDlgItem(page, IDC_TABLE_GRID), &column, &row))
            StoreBetonChoice(column, row, IniPath());
          return TRUE;
        }
        case 21102:
          ShowPreferences(page, 0);
          // The preferences may change the user's units. They affect the numbers only while the
          // box is checked, so otherwise the reload is skipped.
          if (IsDlgButtonChecked(page, IDC_TABLE_OPTION) == BST_CHECKED) {
            ShowBetonUnitLabel(page);
            LoadBetonTable(page, number);
          }
          return TRUE;
      }
      break;
  }
  INT_PTR answer;
  // answer has no initial value and is read only when HandlePageFrame reports the message as
  // handled.
  return HandlePageFrame(page, message, wparam, lparam, role, &answer) ? answer : FALSE;
}

// ---- "OBeton" pages ----

void ActivateOBeton1(HWND page) { LoadOBetonTable(page, 1); }
// Same loader as the first page with the other file, so both pages fill the one OBetonTable.
void ActivateOBeton2(HWND page) { LoadOBetonTable(page, 2); }
// This page reads no data file; its rows come from an array in memory.
void ActivateOBeton3(HWND page) { FillConcreteGradeTable(page); }

INT_PTR OBetonPage(HWND page, UINT message, WPARAM wparam, LPARAM lparam, int index,
                   void (*activate)(HWND)) {
  // The caller supplies the sheet position and the activation function, which is all that sets the
  // three pages apart.
  const PageRole role = {index, 2001, true, true, activate};
  switch (message) {
    case WM_INITDIALOG:
      // Only the page at position 0 prepares the sheet and hides the Calculate button.
      if (index == 0) {
        InitFirstPage(page, 21115);
        HideCalcButton();
      }
      // All three pages start with 19 columns; FillConcreteGradeTable later cuts the third page's
      // grid to two.
      LayoutOBetonGrid(page, 19);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wparam) == 21102) {
        ShowPreferences(page, 0);
        return TRUE;
      }
      break;
  }
  INT_PTR answer;
  return HandlePageFrame(page, message, wparam, lparam, role, &answer) ? answer : FALSE;
}

// ---- "Coef" and "LimDef" pages ----

void HideCalcOnActivate(HWND) { HideCalcButton(); }

// Shared by six pages. init runs once, on WM_INITDIALOG, and may do more than the function in the
// role, which is meant for repeated use: the LimDef pages set their texts in init and only reload
// the grid through the role.
INT_PTR TextTablePage(HWND page, UINT message, WPARAM wparam, LPARAM lparam,
                      const PageRole& role, void (*init)(HWND)) {
  switch (message) {
    case WM_INITDIALOG:
      init(page);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wparam) == 21102) {
        ShowPreferences(page, 0);
        return TRUE;
      }
      break;
  }
  INT_PTR answer;
  return HandlePageFrame(page, message, wparam, lparam, role, &answer) ? answer : FALSE;
}

void InitCoef1(HWND page) {
  InitFirstPage(page, 21109);
  HideCalcButton();
  // Loading also lays out this grid, so no separate layout call is needed.
  LoadCoefTable1(page);
}

void SetItemMessage(HWND page, int item, int message_id) {
  char text[512];
  // The message goes through "%s", so a percent sign in it is printed as it stands; text beyond
  // 511 characters is cut.
  std::snprintf(text, sizeof text, "%s", GetMsg(message_id));
  SetDlgItemTextA(page, item, text);
}

void InitLimDef1(HWND page) {
  InitFirstPage(page, 21114);
  HideCalcButton();
  SetItemMessage(page, IDC_TABLE_LABEL, 7610);
  // On these pages the item named for an option holds a note below the table's title text, not a
  // unit choice.
  SetItemMessage(page, IDC_TABLE_OPTION, 7620);
  LoadLimDefTable1(page);
}
// The sheet was prepared by the first page, so this one sets only its own texts and grid.
void InitLimDef2(HWND page) {
  SetItemMessage(page, IDC_TABLE_LABEL, 7611);
  SetItemMessage(page, IDC_TABLE_OPTION, 7621);
  LoadLimDefTable2(page);
}
void InitLimDef3(HWND page) {
  SetItemMessage(page, IDC_TABLE_LABEL, 7612);
  SetItemMessage(page, IDC_TABLE_OPTION, 7622);
  LoadLimDefTable3(page);
}

}  // namespace

// Does nothing while there is no Calculate button. Otherwise the button is enabled exactly when
// IsBetonCellSelectable accepts the cell.
void UpdateBetonCalcButton(int column, int row) {
  if (CalcButton) EnableWindow(CalcButton, IsBetonCellSelectable(column, row) ? TRUE : FALSE);
}

INT_PTR CALLBACK DlgBeton1(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  return BetonPage(page, message, wparam, lparam, 1);
}
INT_PTR CALLBACK DlgBeton2(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  return BetonPage(page, message, wparam, lparam, 2);
}
INT_PTR CALLBACK DlgOBeton1(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  return OBetonPage(page, message, wparam, lparam, 0, ActivateOBeton1);
}
INT_PTR CALLBACK DlgOBeton2(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  return OBetonPage(page, message, wparam, lparam, 1, ActivateOBeton2);
}
INT_PTR CALLBACK DlgOBeton3(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  return OBetonPage(page, message, wparam, lparam, 2, ActivateOBeton3);
}

INT_PTR CALLBACK DlgTable4(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  // The role's function only hides the Calculate button. The table is loaded once, at
  // initialisation, and returning to the page does not read the file again.
  const PageRole role = {1, 3, true, true, HideCalcOnActivate};
  switch (message) {
    case WM_INITDIALOG:
      // Layout comes first: it sets the columns that the loader then fills.
      LayoutTable4Grid(page);
      LoadAnnex4Table(page);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wparam) == 21102) {
        ShowPreferences(page, 0);
        return TRUE;
      }
      break;
  }
  INT_PTR answer;
  return HandlePageFrame(page, message, wparam, lparam, role, &answer) ? answer : FALSE;
}

INT_PTR CALLBACK DlgCoef1(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  // Clicks are taken before the shared procedure sees them, because only this page has cells that
  // link to other pages.
  if (message == SSN_CLICK && lparam) {
    auto* cell = reinterpret_cast<SS_CELLCOORD*>(lparam);
    int target = CoefCrossLinkPage(cell->Col, cell->Row);
    // A negative target means the cell is no link. The request is posted, not sent, so the page
    // changes after the grid's click notification has returned.
    if (target >= 0) PostMessageA(GetSheetWindow(), PSM_SETCURSEL, static_cast<WPARAM>(target), 0);
    return TRUE;
  }
  const PageRole role = {0, 9, true, false, LoadCoefTable1};
  return TextTablePage(page, message, wparam, lparam, role, InitCoef1);
}
INT_PTR CALLBACK DlgCoef2(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  const PageRole role = {1, 9, false, false, LoadCoefTable2};
  // The loader serves as both init and activation function, since this page has no texts or sheet
  // setup of its own to add.
  return TextTablePage(page, message, wparam, lparam, role, LoadCoefTable2);
}
INT_PTR CALLBACK DlgCoef3(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  const PageRole role = {2, 9, false, false, LoadCoefTable3};
  return TextTablePage(page, message, wparam, lparam, role, LoadCoefTable3);
}
INT_PTR CALLBACK DlgLimDef1(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  const PageRole role = {0, 19, true, false, LoadLimDefTable1};
  return TextTablePage(page, message, wparam, lparam, role, InitLimDef1);
}
INT_PTR CALLBACK DlgLimDef2(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  const PageRole role = {1, 19, false, false, LoadLimDefTable2};
  return TextTablePage(page, message, wparam, lparam, role, InitLimDef2);
}
INT_PTR CALLBACK DlgLimDef3(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  const PageRole role = {2, 19, false, false, LoadLimDefTable3};
  return TextTablePage(page, message, wparam, lparam, role, InitLimDef3);
}

void RunBeton() {
  // The order matters: each entry's place must match the index in its procedure's role. The count
  // passed below must match the number of entries.
  const PageSpec pages[] = {{"Beton1", DlgBeton1, 0}, {"Beton2", DlgBeton2, 0}};
  RunReferenceSheet(17000, pages, 2);
}

void RunOBeton() {
  const PageSpec pages[] = {
      {"OBeton1", DlgOBeton1, 0}, {"OBeton2", DlgOBeton2, 0}, {"OBeton3", DlgOBeton3, 0}};
  RunReferenceSheet(17008, pages, 3);
}

void RunCoef() {
  // The three pages share one dialog template and differ in procedure and in the last number.
  // CoefCrossLinkPage targets are positions in this order.
  const PageSpec pages[] = {
      {"Coef", DlgCoef1, 7500}, {"Coef", DlgCoef2, 7501}, {"Coef", DlgCoef3, 7502}};
  RunReferenceSheet(17002, pages, 3);
}

void RunLimDef() {
  // One template again serves three pages; the texts that differ are set by the InitLimDef
  // functions.
  const PageSpec pages[] = {
      {"LimDef", DlgLimDef1, 7600}, {"LimDef", DlgLimDef2, 7601}, {"LimDef", DlgLimDef3, 7602}};
  RunReferenceSheet(17007, pages, 3);
}
