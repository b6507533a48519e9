// The reference-table modes: their launchers and page procedures.
#include "tables/table_pages_win32.h"

#include <prsht.h>

#include <cstdio>

#include "frame/app.h"
#include "frame/config.h"
#include "frame/grid_tools.h"
#include "frame/launchers.h"
#include "frame/messages.h"
#include "frame/sheet_kit.h"
#include "grid/spread.h"
#include "tables/page_frame_win32.h"
#include "tables/reference_tables.h"
#include "tables/table_grids_win32.h"
#include "tables/tables_ids.h"
#include "tables/tables_messages.h"

namespace {

// Runs the Beton, OBeton, Coef and LimDef sheets and answers the messages of their pages. Each
// sheet is a constant ModeSheet built from a page array, which its Run function hands to
// RunModeSheet. The exported dialog procedures are thin: they pass a page index and a show or init
// function to a shared procedure, which handles what is special to its pages and leaves the rest
// to FinishPageMessage. The index in a SheetPage has to match the page's place in its array. Beton
// and OBeton pages only lay out their grids at initialisation and leave loading to the show
// function; the others load at once.
constexpr int kMsgRemember = 16;  // the caption of the box that keeps a choice

// The array must have static storage: the constexpr sheet below is built from it at compile time,
// which needs a fixed address.
const SheetPageTemplate kBetonPages[] = {{"Beton1", DlgBeton1, 0}, {"Beton2", DlgBeton2, 0}};
constexpr ModeSheet kBetonSheet = MakeModeSheet(kBetonSheetCaption, kBetonCommand, kBetonPages);

const SheetPageTemplate kOBetonPages[] = {
    {"OBeton1", DlgOBeton1, 0}, {"OBeton2", DlgOBeton2, 0}, {"OBeton3", DlgOBeton3, 0}};
constexpr ModeSheet kOBetonSheet = MakeModeSheet(kOBetonSheetCaption, kOBetonCommand, kOBetonPages);

// One template, three pages: the procedures and the last numbers tell them apart. The order also
// matters to DlgCoef1, whose links select pages by position.
const SheetPageTemplate kCoefPages[] = {
    {"Coef", DlgCoef1, 0, 7500}, {"Coef", DlgCoef2, 0, 7501}, {"Coef", DlgCoef3, 0, 7502}};
constexpr ModeSheet kCoefSheet = MakeModeSheet(kCoefSheetCaption, kCoefCommand, kCoefPages);

const SheetPageTemplate kLimDefPages[] = {
    {"LimDef", DlgLimDef1, 0, 7600}, {"LimDef", DlgLimDef2, 0, 7601},
    {"LimDef", DlgLimDef3, 0, 7602}};
constexpr ModeSheet kLimDefSheet = MakeModeSheet(kLimDefSheetCaption, kLimDefCommand, kLimDefPages);

// The messages every page hands to the kit, and the grids' request to refit row heights.
INT_PTR FinishPageMessage(HWND page, UINT message, WPARAM wparam, LPARAM lparam,
                          const SheetPage& info) {
  // Handled before the kit sees the message, and for every page that ends up here, whichever sheet
  // it belongs to.
  if (message == SSN_FITROWHEIGHTS) {
    FitGridRowHeights(GetDlgItem(page, IDC_TABLE_GRID));
    return TRUE;
  }
  INT_PTR result = FALSE;
  // The kit's result counts only when it reports the message as handled; otherwise FALSE leaves it
  // to the dialog's default handling.
  return HandleSheetPageMessage(page, message, wparam, lparam, info, &result) ? result : FALSE;
}

// ---- "Beton" pages ----

void ShowBeton(HWND page, int number) {
  // Loading comes first, so the button is judged by the active cell of the filled grid. If no cell
  // is reported, column and row stay 0.
  LoadBetonTable(page, number);
  SS_COORD column = 0, row = 0;
  SSGetActiveCell(GetDlgItem(page, IDC_TABLE_GRID), &column, &row);
  UpdateBetonCalcButton(column, row);
}
void ShowBeton1(HWND page) { ShowBeton(page, 1); }
void ShowBeton2(HWND page) { ShowBeton(page, 2); }

INT_PTR BetonPage(HWND page, UINT message, WPARAM wparam, LPARAM lparam, int number) {
  // Number 1 becomes index 0 and number 2 index 1, the places of these pages in kBetonPages.
  const SheetPage info = {&kBetonSheet, number - 1, 2, nullptr,
                          number == 1 ? ShowBeton1 : ShowBeton2};
  switch (message) {
    case WM_INITDIALOG:
      // The sheet and its shared button are set up once, by the first page.
      if (number == 1) {
        InitFirstSheetPage(page, info, 1, 0, 0, 0);
        if (CalcButton) {
          char caption[80];
          std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgRemember));
          SetWindowTextA(CalcButton, caption);
        }
      }
      // Layout must precede the first load, which relies on the columns set here.
      LayoutBetonGrid(page);
      ShowBetonUnitLabel(page);
      return TRUE;
    case SSN_LEAVECELL:
      if (lparam) {
        auto* cell = reinterpret_cast<const SS_LEAVECELL*>(lparam);
        UpdateBetonCalcButton(cell->Col, cell->Row);
      }
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wparam) == IDC_TABLE_OPTION) {
        // Every notification from the box is answered, but only a click changes the unit, so only
        // a click rewrites the label and reads the file again.
        if (HIWORD(wparam) == BN_CLICKED) {
          ShowBetonUnitLabel(page);
          LoadBetonTable(page, number);
        }
        return TRUE;
      }
      if (LOWORD(wparam) == CalcButtonId) {
        SS_COORD column = 0, row = 0;
        // The choice is the active cell's position; without an active cell nothing is written.
        if (SSGetActiveCell(GetDlgItem(page, IDC_TABLE_GRID), &column, &row))
          StoreBetonChoice(column, row, IniPath());
        return TRUE;
      }
      break;
  }
  return FinishPageMessage(page, message, wparam, lparam, info);
}

// ---- "OBeton" pages ----

void ShowOBeton1(HWND page) { LoadOBetonTable(page, 1); }
void ShowOBeton2(HWND page) { LoadOBetonTable(page, 2); }
void ShowOBeton3(HWND page) { FillConcreteGradeTable(page); }

INT_PTR OBetonPage(HWND page, UINT message, WPARAM wparam, LPARAM lparam, int index,
                   void (*show)(HWND)) {
  // index is the page's place in kOBetonPages, and show is the one function that differs in what
  // it puts in the grid.
  const SheetPage info = {&kOBetonSheet, index, 2001, nullptr, show};
  if (message == WM_INITDIALOG) {
    if (index == 0) {
      InitFirstSheetPage(page, info, 1, 0, 0, 0);
      HideCalcButton();
    }
    // The third page gets this column count too, and FillConcreteGradeTable reduces it to two when
    // it fills the grid.
    LayoutOBetonGrid(page, kT11Format.field_count);
    return TRUE;
  }
  // The Calculate command that OK posts does nothing here.
  if (message == WM_COMMAND && LOWORD(wparam) == CalcButtonId) return TRUE;
  return FinishPageMessage(page, message, wparam, lparam, info);
}

// ---- "Coef" and "LimDef" pages ----

INT_PTR TextTablePage(HWND page, UINT message, WPARAM wparam, LPARAM lparam,
                      const SheetPage& info, void (*init)(HWND)) {
  // init runs once per page and may add sheet setup or texts; the show function in info is the
  // plain loader.
  if (message == WM_INITDIALOG) {
    init(page);
    return TRUE;
  }
  // These tables have nothing to calculate, so the command is swallowed here before it can reach
  // the kit.
  if (message == WM_COMMAND && LOWORD(wparam) == CalcButtonId) return TRUE;
  return FinishPageMessage(page, message, wparam, lparam, info);
}

void InitCoef1(HWND page) {
  // This SheetPage is a temporary that lives only for the call. It repeats the sheet, index and
  // number used in DlgCoef1 but names no show function, as the table is loaded directly below.
  InitFirstSheetPage(page, {&kCoefSheet, 0, 9, nullptr, nullptr}, 1, 0, 0, 0);
  HideCalcButton();
  LoadCoefTable1(page);
}

void SetItemMessage(HWND page, int item, int message_id) {
  char text[512];
  // Copied through "%s" so that percent signs in the message stay literal; the buffer limits the
  // text to 511 characters.
  std::snprintf(text, sizeof text, "%s", GetMsg(message_id));
  SetDlgItemTextA(page, item, text);
}

void InitLimDef1(HWND page) {
  InitFirstSheetPage(page, {&kLimDefSheet, 0, 19, nullptr, nullptr}, 1, 0, 0, 0);
  HideCalcButton();
  // The texts are set only at initialisation. Showing the page again reloads the grid through
  // LoadLimDefTable1 and leaves them as they are.
  SetItemMessage(page, IDC_TABLE_LABEL, kMsgLimDefVerticalTitle);
  SetItemMessage(page, IDC_TABLE_OPTION, kMsgLimDefVerticalNote);
  LoadLimDefTable1(page);
}
// No sheet setup here: that belongs to the page at index 0.
void InitLimDef2(HWND page) {
  SetItemMessage(page, IDC_TABLE_LABEL, kMsgLimDefCraneTitle);
  SetItemMessage(page, IDC_TABLE_OPTION, kMsgLimDefCraneNote);
  LoadLimDefTable2(page);
}
void InitLimDef3(HWND page) {
  SetItemMessage(page, IDC_TABLE_LABEL, kMsgLimDefWindTitle);
  SetItemMessage(page, IDC_TABLE_OPTION, kMsgLimDefWindNote);
  LoadLimDefTable3(page);
}

// Ignores its page, since the Calculate button belongs to the sheet as a whole.
void ShowTable4(HWND) { HideCalcButton(); }

}  // namespace

// Safe to call before the button exists, when it simply does nothing.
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
  return OBetonPage(page, message, wparam, lparam, 0, ShowOBeton1);
}
INT_PTR CALLBACK DlgOBeton2(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  return OBetonPage(page, message, wparam, lparam, 1, ShowOBeton2);
}
INT_PTR CALLBACK DlgOBeton3(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  return OBetonPage(page, message, wparam, lparam, 2, ShowOBeton3);
}

INT_PTR CALLBACK DlgTable4(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  // This page belongs to ArmInfoSheet, not to a sheet defined here, and takes index 1 in it. Its
  // table is read once at initialisation, because ShowTable4 does not load anything.
  const SheetPage info = {&ArmInfoSheet, 1, 3, nullptr, ShowTable4};
  if (message == WM_INITDIALOG) {
    LayoutTable4Grid(page);
    LoadAnnex4Table(page);
    return TRUE;
  }
  if (message == WM_COMMAND && LOWORD(wparam) == CalcButtonId) return TRUE;
  return FinishPageMessage(page, message, wparam, lparam, info);
}

INT_PTR CALLBACK DlgCoef1(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  // A click is always answered here, with or without cell data, and never reaches the shared
  // procedure.
  if (message == SSN_CLICK) {
    if (lparam) {
      auto* cell = reinterpret_cast<const SS_CELLCOORD*>(lparam);
      int target = CoefCrossLinkPage(cell->Col, cell->Row);
      // Negative means the cell links nowhere. Posting lets the grid finish its click notification
      // before the sheet changes page.
      if (target >= 0)
        PostMessageA(GetSheetWindow(), PSM_SETCURSEL, static_cast<WPARAM>(target), 0);
    }
    return TRUE;
  }
  return TextTablePage(page, message, wparam, lparam,
                       {&kCoefSheet, 0, 9, nullptr, LoadCoefTable1}, InitCoef1);
}
INT_PTR CALLBACK DlgCoef2(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  // The same loader is both show function and init: it sets up the grid, title and contents each
  // time, so repeating it is harmless.
  return TextTablePage(page, message, wparam, lparam,
                       {&kCoefSheet, 1, 9, nullptr, LoadCoefTable2}, LoadCoefTable2);
}
INT_PTR CALLBACK DlgCoef3(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  return TextTablePage(page, message, wparam, lparam,
                       {&kCoefSheet, 2, 9, nullptr, LoadCoefTable3}, LoadCoefTable3);
}
INT_PTR CALLBACK DlgLimDef1(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  // The show function and init differ here: InitLimDef1 also prepares the sheet and sets the
  // texts, which must not be repeated on each showing.
  return TextTablePage(page, message, wparam, lparam,
                       {&kLimDefSheet, 0, 19, nullptr, LoadLimDefTable1}, InitLimDef1);
}
INT_PTR CALLBACK DlgLimDef2(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  return TextTablePage(page, message, wparam, lparam,
                       {&kLimDefSheet, 1, 19, nullptr, LoadLimDefTable2}, InitLimDef2);
}
INT_PTR CALLBACK DlgLimDef3(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  return TextTablePage(page, message, wparam, lparam,
                       {&kLimDefSheet, 2, 19, nullptr, LoadLimDefTable3}, InitLimDef3);
}

// The sheet constants have static storage, so what RunModeSheet receives stays valid however long
// the sheet is open.
void RunBeton() { RunModeSheet(kBetonSheet); }
void RunOBeton() { RunModeSheet(kOBetonSheet); }
void RunCoef() { RunModeSheet(kCoefSheet); }
void RunLimDef() { RunModeSheet(kLimDefSheet); }
