// Filling the grids of the reference-table pages from their data files.
#include "tables/table_grids_win32.h"

#include <cstdio>

#include "frame/config.h"
#include "frame/grid_tools.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/sheet_kit.h"
#include "frame/units.h"
#include "grid/spread.h"
#include "tables/reference_tables.h"
#include "tables/tables_ids.h"
#include "tables/tables_messages.h"

namespace {

// Fills the Spread grids of the reference pages. A grid is first laid out with its columns and
// widths; a loader then opens the data file, makes room for its lines and lets the reader deliver
// fields one at a time through PutFieldInGrid, with a GridFill carrying the grid and the number
// format. Afterwards the loader cuts the grid to the rows shown, styles it and fits the row
// heights. The coefficient and limit-deflection loaders do their own layout, while the concrete
// grade table is filled from an array in memory. The stress loaders also pass the reader the
// shared BetonTable or OBetonTable.
enum : int { kMsgConcreteClassHeading = 52, kMsgConcreteGradeHeading = 53 };

// Travels through the reader as an untyped context pointer. Each loader keeps it on its own stack,
// so it is valid only while that loader's read call runs.
struct GridFill {
  HWND grid;
  int quantity_type;  // format of numbers
  double divisor;     // what a number is divided by to be shown
};

void PutFieldInGrid(void* context, const RefField& field) {
  auto* fill = static_cast<GridFill*>(context);
  // A heading ignores field.row and goes to the header row. Any kind other than heading or number
  // is written as plain text.
  if (field.kind == kRefHeading) {
    SSSetValue(fill->grid, field.column, SS_HEADER, field.text);
  } else if (field.kind == kRefNumber) {
    // Scaling is done here, at display time, and the reader knows nothing of it: with a divisor of
    // 10, a value of 145 reaches FormatQuantity as 14.5.
    SSSetValue(fill->grid, field.column, field.row,
               FormatQuantity(field.value / fill->divisor, fill->quantity_type));
  } else {
    SSSetValue(fill->grid, field.column, field.row, field.text);
  }
}

void SetCellStyle(HWND grid, SS_COORD first_column, SS_COORD last_column, long style) {
  SS_CELLTYPE type;
  SSSetTypeStaticText(grid, &type, style);
  // The same cell type is applied twice because the header row is addressed apart from the body
  // rows.
  SSSetCellTypeRange(grid, first_column, SS_ALLROWS, last_column, SS_ALLROWS, &type);
  SSSetCellTypeRange(grid, first_column, SS_HEADER, last_column, SS_HEADER, &type);
}

void FitRowHeights(HWND grid, int last_row) {
  // Row 0 is the header and the bound is inclusive, so a last_row of 11 measures twelve rows.
  for (int row = 0; row <= last_row; ++row) {
    double height = 0.0;
    // A row that cannot be measured, or measures zero, keeps the height it had.
    if (SSGetMaxTextRowHeight(grid, row, &height) && height > 0.0) SSSetRowHeight(grid, row, height);
  }
}

// Empties the columns and makes room for every line the reader may deliver; the grid is
// given the rows it shows once it is filled.
void PrepareRows(HWND grid, int columns, const RefTableFormat& format) {
  // One row fewer than the lines: a format with 12 lines gets 11 rows.
  SSSetMaxRows(grid, format.lines_read - 1);
  for (int column = 1; column <= columns; ++column) SSClearData(grid, column, SS_ALLROWS);
}

// Opens the table's data file, or says on the page which file is missing.
std::FILE* OpenTableFile(HWND page, const RefTableFormat& format) {
  std::FILE* file = std::fopen(MakeAppPath(format.file_name, -1), "r");
  HWND missing = GetDlgItem(page, IDC_TABLE_MISSING);
  // The label is optional; a page without it still gets its file. When the file opens, the label
  // is hidden again, so a message from an earlier failed load disappears.
  if (missing) {
    if (!file) {
      char text[256];
      FormatMissingTableFile(text, sizeof text, format.file_name);
      SetWindowTextA(missing, text);
    }
    ShowWindow(missing, file ? SW_HIDE : SW_SHOW);
  }
  // The caller owns the handle and must close it; null means the file could not be opened.
  return file;
}

// The check box is read at each load, so a change of the box or of the unit settings shows in the
// grid only after the table is loaded again.
double StressDivisor(HWND page) {
  bool user_units = IsDlgButtonChecked(page, IDC_TABLE_OPTION) == BST_CHECKED;
  return StressDisplayDivisor(user_units, UnitSettings.force.factor, UnitSettings.section.factor);
}

// Reads a stress table into its grid: the common road of the "Beton" and "OBeton" pages.
void LoadStressGrid(HWND page, const RefTableFormat& format, double (*table)[kStressRows],
                    int columns) {
  HWND grid = GetDlgItem(page, IDC_TABLE_GRID);
  std::FILE* file = OpenTableFile(page, format);
  // Both exits come before redrawing is switched off, so a failed load cannot leave the grid
  // frozen.
  if (!file || !grid) {
    ReadStressTableFile(nullptr, format, table, nullptr, nullptr);
    // Reached with an open file when the page has no grid.
    if (file) std::fclose(file);
    return;
  }
  GiveTableTextTips(grid);
  ShowWindow(grid, SW_SHOW);
  SSSetBool(grid, SSB_REDRAW, FALSE);
  PrepareRows(grid, columns, format);
  GridFill fill = {grid, QuantityOther, StressDivisor(page)};
  // One pass over the file serves both targets: the reader gets the table array directly and the
  // grid through the callback.
  ReadStressTableFile(file, format, table, PutFieldInGrid, &fill);
  std::fclose(file);
  // The spare rows made by PrepareRows are cut off only now that the reader has finished writing.
  SSSetMaxRows(grid, format.grid_rows);
  // Wrapping has to be set before the heights are measured, or long texts would be measured as
  // single lines. Centring from column 3 on comes last and leaves the first two columns uncentred.
  SetCellStyle(grid, SS_ALLCOLS, SS_ALLCOLS, SS_TEXT_WORDWRAP);
  FitRowHeights(grid, 11);
  SetCellStyle(grid, 3, columns, SS_TEXT_WORDWRAP | SS_TEXT_CENTER);
  SSSetBool(grid, SSB_REDRAW, TRUE);
}

// The common settings of every grid of these pages.
void SetupGrid(HWND grid, int columns, int rows) {
  SSSetGrayAreaColor(grid, GetSysColor(COLOR_BTNFACE), 0x8000000B);
  SSSetRowHeaderDisplay(grid, SS_HEADERDISPLAY_BLANK);
  SSSetColHeaderDisplay(grid, SS_HEADERDISPLAY_LETTERS);
  SSSetMaxCols(grid, columns);
  // A row count of 0 leaves the rows alone; the loaders set them for each table.
  if (rows > 0) SSSetMaxRows(grid, rows);
  SSSetBool(grid, SSB_NOBEEP, TRUE);
  SSSetBool(grid, SSB_ARROWSEXITGRID, FALSE);
  SSSetBool(grid, SSB_SCROLLBARS, TRUE);
  SSSetBool(grid, SSB_KEEPSELECTION, TRUE);
  SSSetBool(grid, SSB_AUTOGROW, FALSE);
  // The grid borrows the Calculate button's font to match the sheet. Without the button, or when
  // it reports no font, the grid keeps its own.
  HFONT font = CalcButton ? reinterpret_cast<HFONT>(SendMessageA(CalcButton, WM_GETFONT, 0, 0))
                          : nullptr;
  if (font) SSSetFontRange(grid, SS_ALLCOLS, SS_ALLROWS, SS_ALLCOLS, SS_ALLROWS, font, FALSE);
  SSSetUserResize(grid, SS_USERRESIZE_COLS | SS_USERRESIZE_ROWS);
  SSSetEditMode(grid, TRUE);
  SSSetSelBlockOptions(grid, SS_SELBLOCK_ROWS);
}

// Width left for the columns: the client width less the row-header column.
int AvailableWidth(HWND grid) {
  RECT client = {};
  SSGetClientRect(grid, &client);
  int header = 0;
  // Column 0 is the row header.
  SSGetColWidthInPixels(grid, 0, &header);
  return (client.right - client.left) - header;
}

// The share is worked out once and given whole to each column from first to last, not divided
// among them. The width is that of the grid at the time of the call.
void SetShares(HWND grid, int first, int last, int share) {
  int width = GridShareWidth(AvailableWidth(grid), share);
  for (int column = first; column <= last; ++column) SSSetColWidthInPixels(grid, column, width);
}

// The text-only tables of the coefficient and limit-deflection pages.
void LoadTextGrid(HWND page, HWND grid, const RefTableFormat& format, bool tips,
                  int centred_first, int centred_last) {
  std::FILE* file = OpenTableFile(page, format);
  // Without a file the grid keeps its contents and visibility; only the label on the page changes.
  if (!file) return;
  if (tips) GiveTableTextTips(grid);
  PrepareRows(grid, format.field_count, format);
  // A divisor of 1.0 shows numbers as the reader delivers them.
  GridFill fill = {grid, QuantityOther, 1.0};
  ReadRefTableFile(file, format, PutFieldInGrid, &fill);
  std::fclose(file);
  SSSetMaxRows(grid, format.grid_rows);
  SetCellStyle(grid, SS_ALLCOLS, SS_ALLCOLS, SS_TEXT_WORDWRAP);
  // Replaces the plain wrapping style in these columns; SS_ALLCOLS for both bounds centres the
  // whole grid.
  SetCellStyle(grid, centred_first, centred_last, SS_TEXT_WORDWRAP | SS_TEXT_CENTER);
  FitGridRowHeights(grid);
  ShowWindow(grid, SW_SHOW);
}

}  // namespace

// Each handle is set before its file is opened, so it is valid even when the data file is missing.
HWND CoefGrid1, CoefGrid2, CoefGrid3, LimDefGrid1, LimDefGrid2, LimDefGrid3;

void GiveTableTextTips(HWND grid) { SetGridStandardTextTip(grid); }

void LayoutBetonGrid(HWND page) {
  HWND grid = GetDlgItem(page, IDC_TABLE_GRID);
  SetupGrid(grid, kStressColumns, 0);
  SetShares(grid, 1, 2, 4);
  // Two frozen columns and no frozen rows: the first two columns stay in view while the rest
  // scroll sideways.
  SSSetFreeze(grid, 2, 0);
  GiveTableTextTips(grid);
}

void LayoutOBetonGrid(HWND page, int columns) {
  HWND grid = GetDlgItem(page, IDC_TABLE_GRID);
  SetupGrid(grid, columns, 0);
  SetShares(grid, 1, 2, 4);
  SSSetFreeze(grid, 2, 0);
  GiveTableTextTips(grid);
}

void LayoutTable4Grid(HWND page) {
  HWND grid = GetDlgItem(page, IDC_TABLE_GRID);
  SetupGrid(grid, kAnnex4Format.field_count, 0);
  SetShares(grid, 1, 10, 3);
  SSSetFreeze(grid, 1, 0);
  GiveTableTextTips(grid);
}

// Reads the same check box as StressDivisor, so call it together with the loader, or the label and
// the numbers may disagree about the unit.
void ShowBetonUnitLabel(HWND page) {
  char label[64];
  bool user_units = IsDlgButtonChecked(page, IDC_TABLE_OPTION) == BST_CHECKED;
  FormatStressUnitLabel(label, sizeof label, user_units, UnitSettings.force.name,
                        UnitSettings.section.name);
  SetDlgItemTextA(page, IDC_TABLE_LABEL, label);
}

// Both table numbers load into the one BetonTable, so it belongs to whichever page was loaded
// last.
void LoadBetonTable(HWND page, int number) {
  LoadStressGrid(page, number == 1 ? kSnip12Format : kSnip13Format, BetonTable, kStressColumns);
}

void LoadOBetonTable(HWND page, int number) {
  // The column count comes from the first table's format for both tables.
  LoadStressGrid(page, number == 1 ? kT11Format : kT13Format, OBetonTable,
                 kT11Format.field_count);
}

void FillConcreteGradeTable(HWND page) {
  HWND grid = GetDlgItem(page, IDC_TABLE_GRID);
  GiveTableTextTips(grid);
  ShowWindow(grid, SW_SHOW);
  SSSetBool(grid, SSB_REDRAW, FALSE);
  SSSetMaxRows(grid, kConcreteGradeRows);
  for (int column = 1; column <= 2; ++column) SSClearData(grid, column, SS_ALLROWS);
  SetCellStyle(grid, SS_ALLCOLS, SS_ALLCOLS, SS_TEXT_WORDWRAP);
  char heading[256];
  std::snprintf(heading, sizeof heading, "%s", GetMsg(kMsgConcreteClassHeading));
  SSSetValue(grid, 1, SS_HEADER, heading);
  std::snprintf(heading, sizeof heading, "%s", GetMsg(kMsgConcreteGradeHeading));
  SSSetValue(grid, 2, SS_HEADER, heading);
  for (int row = 1; row <= kConcreteGradeRows; ++row) {
    // Grid rows count from 1 and the array from 0, so row 1 shows entry [0].
    SSSetValue(grid, 1, row, ConcreteClassGradeTable[row - 1][0]);
    SSSetValue(grid, 2, row, ConcreteClassGradeTable[row - 1][1]);
  }
  SSSetMaxRows(grid, kConcreteGradeRows);
  // The page's layout may have given the grid more columns; this table keeps just two.
  SSSetMaxCols(grid, 2);
  SetCellStyle(grid, SS_ALLCOLS, SS_ALLCOLS, SS_TEXT_WORDWRAP);
  FitRowHeights(grid, kConcreteGradeRows);
  SetCellStyle(grid, SS_ALLCOLS, SS_ALLCOLS, SS_TEXT_WORDWRAP | SS_TEXT_CENTER);
  SSSetBool(grid, SSB_REDRAW, TRUE);
}

void LoadAnnex4Table(HWND page) {
  HWND grid = GetDlgItem(page, IDC_TABLE_GRID);
  std::FILE* file = OpenTableFile(page, kAnnex4Format);
  if (!file) return;
  GiveTableTextTips(grid);
  ShowWindow(grid, SW_SHOW);
  SSSetBool(grid, SSB_REDRAW, FALSE);
  PrepareRows(grid, kAnnex4Format.field_count, kAnnex4Format);
  GridFill fill = {grid, QuantityCoefficient, 1.0};
  ReadRefTableFile(file, kAnnex4Format, PutFieldInGrid, &fill);
  std::fclose(file);
  SSSetMaxRows(grid, kAnnex4Format.grid_rows);
  SetCellStyle(grid, SS_ALLCOLS, SS_ALLCOLS, SS_TEXT_WORDWRAP);
  // Measures the header and rows 1 to 24.
  FitRowHeights(grid, 24);
  SetCellStyle(grid, 1, kAnnex4Format.field_count, SS_TEXT_WORDWRAP | SS_TEXT_CENTER);
  SSSetBool(grid, SSB_REDRAW, TRUE);
}

// Layout and loading are joined here, so the function can serve both to initialise the page and to
// refresh it.
void LoadCoefTable1(HWND page) {
  HWND grid = CoefGrid1 = GetDlgItem(page, IDC_TABLE_GRID);
  SetupGrid(grid, kSnip15Format.field_count, 0);
  SetShares(grid, 1, 1, 10);
  SetShares(grid, 2, 3, 5);
  LoadTextGrid(page, grid, kSnip15Format, false, 2, 3);
}

void LoadCoefTable2(HWND page) {
  HWND grid = CoefGrid2 = GetDlgItem(page, IDC_TABLE_GRID);
  SetupGrid(grid, kSnip16Format.field_count, 0);
  SetShares(grid, 1, 1, 2);
  SetShares(grid, 2, 2, 5);
  char title[256];
  std::snprintf(title, sizeof title, "%s", GetMsg(kMsgCoefRepeatedTableTitle));
  // The title is set before the file is opened, so it appears even if the table cannot be loaded.
  SetDlgItemTextA(page, IDC_TABLE_LABEL, title);
  LoadTextGrid(page, grid, kSnip16Format, false, SS_ALLCOLS, SS_ALLCOLS);
}

void LoadCoefTable3(HWND page) {
  HWND grid = CoefGrid3 = GetDlgItem(page, IDC_TABLE_GRID);
  SetupGrid(grid, kSnip17Format.field_count, 0);
  SetShares(grid, 1, 4, 5);
  LoadTextGrid(page, grid, kSnip17Format, false, SS_ALLCOLS, SS_ALLCOLS);
}

void LoadLimDefTable1(HWND page) {
  HWND grid = LimDefGrid1 = GetDlgItem(page, IDC_TABLE_GRID);
  SetupGrid(grid, kDef19Format.field_count, 0);
  SetShares(grid, 1, 4, 5);
  // Only the two middle columns are centred; columns 1 and 4 keep the plain wrapping style.
  LoadTextGrid(page, grid, kDef19Format, true, 2, 3);
}

void LoadLimDefTable2(HWND page) {
  HWND grid = LimDefGrid2 = GetDlgItem(page, IDC_TABLE_GRID);
  SetupGrid(grid, kDef21Format.field_count, 0);
  SetShares(grid, 1, 4, 5);
  LoadTextGrid(page, grid, kDef21Format, true, SS_ALLCOLS, SS_ALLCOLS);
}

void LoadLimDefTable3(HWND page) {
  HWND grid = LimDefGrid3 = GetDlgItem(page, IDC_TABLE_GRID);
  SetupGrid(grid, kDef22Format.field_count, 0);
  SetShares(grid, 1, 1, 10);
  SetShares(grid, 2, 3, 5);
  LoadTextGrid(page, grid, kDef22Format, true, 2, 3);
}
