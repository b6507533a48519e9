// The bar input of the reinforced section: the three grids of "SRGenD" (main bars, second
// rows, transverse bars) and the dialogs "Square", "MultLine" and "SqTableSR".
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

#include "frame/app.h"
#include "frame/bad_value_box.h"
#include "frame/grid_tools.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/sheet_kit.h"
#include "frame/units.h"
#include "grid/spread.h"
#include "output/report_helpers.h"
#include "output/rtf_message_box.h"
#include "resistance/asec_res_bar_rows.h"
#include "resistance/asec_res_ids.h"
#include "resistance/asec_res_input.h"
#include "resistance/asec_res_messages.h"
#include "resistance/asec_res_mode.h"
#include "resistance/sec_res_records.h"
#include "section/bar_set_services.h"
#include "section/grid_combo_win32.h"
#include "section/member_ranges.h"
#include "section/section_input.h"

namespace {

HWND MainGrid, RowGrid, TransGrid;

bool Spatial() { return ASecRes.Planar != 1 && ASecRes.Section.type != kSectionRing; }

// The record holds the stirrup spacing in cm and the second rows' clear gaps in mm; the
// grids show both in the page's section unit.
double SpacingShown() { return 0.01 / UnitFactor(UnitSettings.section.factor); }
double GapShown() { return 0.1 * SpacingShown(); }

HFONT ButtonFont() {
  return CalcButton ? reinterpret_cast<HFONT>(SendMessageA(CalcButton, WM_GETFONT, 0, 0)) : nullptr;
}

void Dress(HWND grid) {
  SSSetGrayAreaColor(grid, GetSysColor(COLOR_BTNFACE), SS_COLOR_UNCHANGED);
  SetGridStandardTextTip(grid);
  SSSetGridColor(grid, 0x808080);
  SSSetUserResize(grid, SS_USERRESIZE_COLS);
  if (HFONT font = ButtonFont()) SSSetFontRange(grid, SS_ALLCOLS, SS_ALLROWS, SS_ALLCOLS, SS_ALLROWS, font, FALSE);
  SSSetRowHeaderDisplay(grid, SS_HEADERDISPLAY_BLANK);
  SSSetBool(grid, SSB_NOBEEP, TRUE);
  SSSetBool(grid, SSB_ARROWSEXITGRID, FALSE);
  SSSetBool(grid, SSB_KEEPSELECTION, TRUE);
  SSSetBool(grid, SSB_MOVEONENTER, TRUE);
  SSSetBool(grid, SSB_AUTOGROW, FALSE);
  SSSetBool(grid, SSB_TABCELLS, TRUE);
  // The cells fill the grid: no row numbers, no scroll bars.
  SSSetBool(grid, SSB_SCROLLBARS, FALSE);
  SSShowCol(grid, 0, FALSE);
}

// Equal columns across the grid's client width.
void FitColumns(HWND grid, int shown, int cols) {
  RECT client;
  GetClientRect(grid, &client);
  const int width = shown > 0 ? client.right / shown : 0;
  for (int c = 1; c <= cols; ++c) SSSetColWidthInPixels(grid, c, width);
}

// The grid over its placeholder, which it replaces under the same id.
HWND CreateOver(HWND page, int id, int cols, int rows) {
  HWND placeholder = GetDlgItem(page, id);
  if (!placeholder) return nullptr;
  RECT r;
  GetWindowRect(placeholder, &r);
  MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&r), 2);
  DestroyWindow(placeholder);
  HWND grid = CreateWindowExA(0, SS_CLASSNAME, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER,
                              r.left - 5, r.top, r.right - r.left + 10, r.bottom - r.top, page,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), AppInstance, nullptr);
  if (!grid) return nullptr;
  Dress(grid);
  SSSetMaxCols(grid, cols);
  SSSetMaxRows(grid, rows);
  SS_CELLTYPE text, combo;
  SSSetTypeStaticText(grid, &text, SS_TEXT_CENTER);
  SSSetCellTypeRange(grid, 1, 1, cols, 1, &text);
  SSSetColorRange(grid, 1, 1, cols, 1, GetSysColor(COLOR_BTNFACE), SS_COLOR_UNCHANGED);
  SSSetTypeComboBox(grid, &combo, 0);
  SSSetCellTypeRange(grid, 1, 2, cols, rows, &combo);
  FitColumns(grid, cols, cols);
  return grid;
}

// The headings, each pair of columns of one heading under one cell.
void Headings(HWND grid, std::initializer_list<int> headings, std::initializer_list<int> labels) {
  int c = 1, previous = 0;
  for (int m : headings) {
    SSSetValue(grid, c, SS_HEADER, GetMsg(m));
    if (m == previous) AddGridCellSpan(grid, c - 1, SS_HEADER, 2, 1);
    previous = m;
    ++c;
  }
  c = 1;
  for (int m : labels) SSSetValue(grid, c++, 1, GetMsg(m));
}

void PlainCells(HWND grid, int col1, int col2, int row) {
  SS_CELLTYPE edit;
  SSSetTypeEdit(grid, &edit, 0, 16);
  SSSetCellTypeRange(grid, col1, row, col2, row, &edit);
}

void LayoutTransverse() {
  if (!TransGrid) return;
  const bool spatial = Spatial();
  // The spacing's label names the page's unit.
  char spacing[64];
  FormatMsg(spacing, sizeof spacing, kMsgSpacingHeading, UnitSettings.section.name);
  for (int c : {2, 5}) SSSetValue(TransGrid, c, 1, spacing);
  for (int c = 1; c <= 3; ++c)
    SSSetValue(TransGrid, c, SS_HEADER,
               GetMsg(spatial ? kMsgStirrupsZHeading : kMsgStirrupsHeading));
  for (int c = 4; c <= 6; ++c) {
    SSSetValue(TransGrid, c, SS_HEADER, GetMsg(kMsgStirrupsYHeading));
    SSShowCol(TransGrid, c, spatial);
  }
  FitColumns(TransGrid, spatial ? 6 : 3, 6);
}

int ComboNumber(HWND grid, int col, int row, bool* selected) {
  char text[SS_ITEMBUFFER] = "";
  const LRESULT index = SSComboBoxSendMessage(grid, col, row, CB_GETCURSEL, 0, 0);
  *selected = index != CB_ERR;
  if (!*selected) return 0;
  SSComboBoxSendMessage(grid, col, row, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
  return std::atoi(text);
}
int ComboIndex(HWND grid, int col, int row) {
  const LRESULT index = SSComboBoxSendMessage(grid, col, row, CB_GETCURSEL, 0, 0);
  return index == CB_ERR ? 0 : static_cast<int>(index);  // no selection: no bars
}
void ReadDiameter(HWND grid, int col, int row, double* d) {
  bool selected = false;
  const int v = ComboNumber(grid, col, row, &selected);
  if (selected) *d = v;
}

// What a gap, spacing or distance cell holds: its field's name for the refusal, its range
// as the record keeps it, how many of the grid's units one of the record's makes, and the
// grid's unit.
struct LengthCell {
  std::string name;
  double high;
  double shownPerStored;
  std::string unit;
};

// No clear gap or distance between rows exceeds the largest section (mm).
constexpr double kLargestRowGapMm = 10.0 * kSectionSizeMaxCm;

std::string CellText(HWND grid, int col, int row) {
  char text[SS_ITEMBUFFER] = "";
  SSGetValue(grid, col, row, text, sizeof text);
  return text;
}

// The stirrups' heading of the spacing's column with the word "шаг" of its label.
LengthCell SpacingCell(int col) {
  return {CellText(TransGrid, col, SS_HEADER) + ", " + GetMsg(kMsgSpacingWord),
          kUserSpacingRange.high, SpacingShown(), UnitSettings.section.name};
}
LengthCell GapCell(int col) {
  return {CellText(RowGrid, col, SS_HEADER), kLargestRowGapMm, GapShown(), UnitSettings.section.name};
}
// The distance column's heading reads "<name>, <unit>": the record keeps the grid's mm.
LengthCell DistanceCell(HWND grid) {
  const std::string heading = CellText(grid, 5, SS_HEADER);
  const std::size_t comma = heading.rfind(", ");
  if (comma == std::string::npos) return {heading, kLargestRowGapMm, 1.0, ""};
  return {heading.substr(0, comma), kLargestRowGapMm, 1.0, heading.substr(comma + 2)};
}

// A gap, spacing or distance in the grid's unit: false for a text that is no number or
// outside the cell's range, after the box that names the field and its range, the cell
// active; quietly the number, or 0, is taken.
bool ReadLength(HWND page, HWND grid, int col, int row, bool quiet, const LengthCell& cell,
                double* value) {
  const std::string text = CellText(grid, col, row);
  int bad = 0;
  double v = text[0] ? ParseDouble(text.c_str(), &bad) : 0.0;
  if (bad || !(v >= 0 && v / cell.shownPerStored <= cell.high)) {
    if (quiet) {
      *value = bad || !(v >= 0) ? 0.0 : v;
      return true;
    }
    SetFocus(grid);
    SSSetActiveCell(grid, col, row);
    ShowFieldRangeMessage(page, -1, cell.name.c_str(),
                          FieldRange{0.0, cell.high, 1.0 / cell.shownPerStored,
                                     QuantitySection, cell.unit.c_str()});
    return false;
  }
  *value = v;
  return true;
}

void SetLength(HWND grid, int col, int row, double v) {
  SSSetValue(grid, col, row, FormatQuantity(v, QuantitySection));
}

}  // namespace

void CreateSRGenGrids(HWND page) {
  if (!ASecResDetailed()) return;
  MainGrid = CreateOver(page, IDC_ASR_MAIN_GRID, 8, 3);
  RowGrid = CreateOver(page, IDC_ASR_ROW2_GRID, 6, 2);
  TransGrid = CreateOver(page, IDC_ASR_TRANS_GRID, 6, 2);
  if (MainGrid) {
    Headings(MainGrid,
             {kMsgBottomFaceHeading, kMsgBottomFaceHeading, kMsgTopFaceHeading, kMsgTopFaceHeading,
              kMsgSideFacesHeading, kMsgSideFacesHeading, kMsgFlangeSidesHeading,
              kMsgFlangeSidesHeading},
             {kMsgBarDiameterLabel, kMsgBarCountLabel, kMsgBarDiameterLabel, kMsgBarCountLabel,
              kMsgBarDiameterLabel, kMsgBarCountLabel, kMsgBarDiameterLabel, kMsgBarCountLabel});
    for (int row = 2; row <= 3; ++row)
      for (int c = 2; c <= 8; c += 2) FillCountCombo(MainGrid, c, row, 0, 41);
  }
  if (RowGrid) {
    Headings(RowGrid,
             {kMsgBottomFaceHeading, kMsgBottomFaceHeading, kMsgTopFaceHeading, kMsgTopFaceHeading,
              kMsgBottomGapHeading, kMsgTopGapHeading},
             {kMsgBarDiameterLabel, kMsgBarCountLabel, kMsgBarDiameterLabel, kMsgBarCountLabel,
              kMsgGapUnitLabel, kMsgGapUnitLabel});
    PlainCells(RowGrid, 5, 6, 2);
    for (int c : {2, 4}) FillCountCombo(RowGrid, c, 2, 0, 41);
  }
  if (TransGrid) {
    Headings(TransGrid, {},
             {kMsgBarDiameterLabel, kMsgSpacingWord, kMsgBarCountLabel, kMsgBarDiameterLabel,
              kMsgSpacingWord, kMsgBarCountLabel});
    PlainCells(TransGrid, 2, 2, 2);
    PlainCells(TransGrid, 5, 5, 2);
    for (int c : {3, 6}) FillDigitCombo(TransGrid, c, 2, 0);
    // Each direction's three columns under one heading.
    AddGridCellSpan(TransGrid, 1, SS_HEADER, 3, 1);
    AddGridCellSpan(TransGrid, 4, SS_HEADER, 3, 1);
    LayoutTransverse();
  }
}

void FillSRGenDiameterLists(HWND) {
  if (!ASecResDetailed()) return;
  const BarSet& b = ASecRes.Bars;
  // Each list selects the stored diameter when its class offers it, else its first one.
  struct { HWND grid; int col, row; double d; bool tie; } cells[] = {
      {MainGrid, 1, 2, b.dBottom, false},   {MainGrid, 3, 2, b.dTop, false},
      {MainGrid, 5, 2, b.dSide1, false},    {MainGrid, 7, 2, b.dSide2, false},
      {MainGrid, 1, 3, b.dAddBottom, false}, {MainGrid, 3, 3, b.dAddTop, false},
      {MainGrid, 5, 3, b.dAddSide1, false},  {MainGrid, 7, 3, b.dAddSide2, false},
      {RowGrid, 1, 2, b.dRow2Bottom, false}, {RowGrid, 3, 2, b.dRow2Top, false},
      {TransGrid, 1, 2, b.dTrans1, true},    {TransGrid, 4, 2, b.dTrans2, true}};
  for (const auto& c : cells) {
    if (!c.grid) continue;
    FillBarDiameterCombo(c.grid, c.col, c.row, c.tie ? ASecRes.TieClass : ASecRes.BarClass, 0);
    SelectComboNumber(c.grid, c.col, c.row, static_cast<int>(c.d));
  }
}

void FillSRGenGrids(HWND page) {
  if (!ASecResDetailed() || !MainGrid) return;
  FillSRGenDiameterLists(page);
  const BarSet& b = ASecRes.Bars;
  const int counts[2][4] = {{b.nBottom, b.nTop, b.nSide1, b.nSide2},
                            {b.nAddBottom, b.nAddTop, b.nAddSide1, b.nAddSide2}};
  for (int r = 0; r < 2; ++r)
    for (int k = 0; k < 4; ++k) SelectComboNumber(MainGrid, 2 + 2 * k, 2 + r, counts[r][k]);
  if (RowGrid) {
    SelectComboNumber(RowGrid, 2, 2, b.nRow2Bottom);
    SelectComboNumber(RowGrid, 4, 2, b.nRow2Top);
    SetLength(RowGrid, 5, 2, b.gapBottom * GapShown());
    SetLength(RowGrid, 6, 2, b.gapTop * GapShown());
  }
  if (TransGrid) {
    SelectComboNumber(TransGrid, 3, 2, b.legsTrans1);
    SetLength(TransGrid, 2, 2, b.sTrans1 * SpacingShown());
    if (Spatial()) {
      SelectComboNumber(TransGrid, 6, 2, b.legsTrans2);
      SetLength(TransGrid, 5, 2, b.sTrans2 * SpacingShown());
    }
  }
  LayoutSRGenGrids(page);
}

void LayoutSRGenGrids(HWND) {
  if (!MainGrid) return;
  const int type = ASecRes.Section.type;
  const bool ring = type == kSectionRing;
  // A ring's bars lie at its one face, not at a bottom one.
  const std::string face = ring ? GetMsg(kMsgRingBarsHeading) : GetMsg(kMsgBottomFaceHeading);
  for (HWND grid : {MainGrid, RowGrid})
    if (grid)
      for (int c : {1, 2}) SSSetValue(grid, c, SS_HEADER, face.c_str());
  for (int c = 3; c <= 8; ++c) SSShowCol(MainGrid, c, !ring && !(type == kSectionRect && c >= 7));
  FitColumns(MainGrid, ring ? 2 : type == kSectionRect ? 6 : 8, 8);
  if (RowGrid) {
    for (int c : {5, 6}) SSSetValue(RowGrid, c, 1, UnitSettings.section.name);
    for (int c : {3, 4, 6}) SSShowCol(RowGrid, c, !ring);
    FitColumns(RowGrid, ring ? 3 : 6, 6);
  }
  LayoutTransverse();
}

int ReadSRGenGrids(HWND page, bool quiet) {
  if (!ASecResDetailed() || !MainGrid) return 0;
  BarSet& b = ASecRes.Bars;
  double d[2][4] = {{b.dBottom, b.dTop, b.dSide1, b.dSide2},
                    {b.dAddBottom, b.dAddTop, b.dAddSide1, b.dAddSide2}};
  int n[2][4];
  for (int r = 0; r < 2; ++r)
    for (int k = 0; k < 4; ++k) {
      ReadDiameter(MainGrid, 1 + 2 * k, 2 + r, &d[r][k]);
      n[r][k] = ComboIndex(MainGrid, 2 + 2 * k, 2 + r);
    }
  b.dBottom = d[0][0]; b.dTop = d[0][1]; b.dSide1 = d[0][2]; b.dSide2 = d[0][3];
  b.dAddBottom = d[1][0]; b.dAddTop = d[1][1]; b.dAddSide1 = d[1][2]; b.dAddSide2 = d[1][3];
  b.nBottom = n[0][0]; b.nTop = n[0][1]; b.nSide1 = n[0][2]; b.nSide2 = n[0][3];
  b.nAddBottom = n[1][0]; b.nAddTop = n[1][1]; b.nAddSide1 = n[1][2]; b.nAddSide2 = n[1][3];
  // Side bars take part when a side group has any.
  b.useSide = (b.nSide1 + b.nSide2 + b.nAddSide1 + b.nAddSide2) > 0 ? 1 : 0;
  double v = 0;
  if (b.secondRows == 1 && RowGrid) {
    double dr = b.dRow2Bottom, dt = b.dRow2Top;
    ReadDiameter(RowGrid, 1, 2, &dr);
    ReadDiameter(RowGrid, 3, 2, &dt);
    b.dRow2Bottom = dr;
    b.dRow2Top = dt;
    b.nRow2Bottom = ComboIndex(RowGrid, 2, 2);
    b.nRow2Top = ComboIndex(RowGrid, 4, 2);
    if (!ReadLength(page, RowGrid, 5, 2, quiet, GapCell(5), &v)) return 1;
    b.gapBottom = v / GapShown();
    if (ASecRes.Section.type != kSectionRing) {
      if (!ReadLength(page, RowGrid, 6, 2, quiet, GapCell(6), &v)) return 1;
      b.gapTop = v / GapShown();
    }
  }
  if (!TransGrid) return 0;
  double dt1 = b.dTrans1;
  ReadDiameter(TransGrid, 1, 2, &dt1);
  b.dTrans1 = dt1;
  bool selected = false;
  b.legsTrans1 = ComboNumber(TransGrid, 3, 2, &selected);
  if (!ReadLength(page, TransGrid, 2, 2, quiet, SpacingCell(2), &v)) return 1;
  b.sTrans1 = v / SpacingShown();
  if (!Spatial()) return 0;
  double dt2 = b.dTrans2;
  ReadDiameter(TransGrid, 4, 2, &dt2);
  b.dTrans2 = dt2;
  b.legsTrans2 = ComboNumber(TransGrid, 6, 2, &selected);
  if (!ReadLength(page, TransGrid, 5, 2, quiet, SpacingCell(5), &v)) return 1;
  b.sTrans2 = v / SpacingShown();
  return 0;
}

void ActivateSRGenSpacingCell(int direction) {
  if (!TransGrid) return;
  SetFocus(TransGrid);
  SSSetActiveCell(TransGrid, direction == 2 ? 5 : 2, 2);
}

// ---- "Square" ------------------------------------------------------------------------

namespace {

int SquareDiameter = 0, SquareCount = 0;
char* SquareBuffer = nullptr;

void ShowSquareArea(HWND dialog) {
  SetDlgItemTextA(dialog, IDC_SQUARE_AREA,
                  FormatQuantity(GetBarsArea(SquareDiameter, SquareCount), QuantityOther));
}

}  // namespace

INT_PTR CALLBACK DlgSquare(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG: {
      SquareBuffer = reinterpret_cast<char*>(lparam);
      char text[16];
      for (int d : kSquareDiameters) {
        std::snprintf(text, sizeof text, "%d", d);
        SendDlgItemMessageA(dialog, IDC_SQUARE_DIAMETERS, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
      }
      for (int n = 1; n <= kSquareCountCount; ++n) {
        std::snprintf(text, sizeof text, "%d", n);
        SendDlgItemMessageA(dialog, IDC_SQUARE_COUNTS, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
      }
      SendDlgItemMessageA(dialog, IDC_SQUARE_DIAMETERS, LB_SETCURSEL, SquareDiameter, 0);
      SendDlgItemMessageA(dialog, IDC_SQUARE_COUNTS, LB_SETCURSEL, SquareCount, 0);
      ShowSquareArea(dialog);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wparam)) {
        case IDC_SQUARE_DIAMETERS:
        case IDC_SQUARE_COUNTS:
          if (HIWORD(wparam) == LBN_SELCHANGE) {
            const LRESULT d = SendDlgItemMessageA(dialog, IDC_SQUARE_DIAMETERS, LB_GETCURSEL, 0, 0);
            const LRESULT n = SendDlgItemMessageA(dialog, IDC_SQUARE_COUNTS, LB_GETCURSEL, 0, 0);
            if (d != LB_ERR && n != LB_ERR) {
              SquareDiameter = static_cast<int>(d);
              SquareCount = static_cast<int>(n);
              ShowSquareArea(dialog);
            }
          }
          return TRUE;
        case IDOK:
          if (SquareBuffer) GetDlgItemTextA(dialog, IDC_SQUARE_AREA, SquareBuffer, 256);
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 2);
          return TRUE;
      }
      break;
  }
  return FALSE;
}

// ---- "MultLine" ----------------------------------------------------------------------

namespace {

HBITMAP MultLinePicture = nullptr;

void FillMultLineGrid(HWND grid, int face) {
  if (!grid) return;
  if (HFONT font = ButtonFont()) SSSetFontRange(grid, SS_ALLCOLS, SS_ALLROWS, SS_ALLCOLS, SS_ALLROWS, font, FALSE);
  SSSetMaxCols(grid, 5);
  SSSetMaxRows(grid, kMultLineRows);
  SSSetBool(grid, SSB_NOBEEP, TRUE);
  SSSetBool(grid, SSB_MOVEONENTER, TRUE);
  SSSetBool(grid, SSB_AUTOGROW, FALSE);
  SSSetBool(grid, SSB_TABCELLS, TRUE);
  SSSetValue(grid, 0, SS_HEADER, GetMsg(kMsgRowHeading));
  const int heads[5] = {49202, 49204, 49203, 49204, 49205};
  for (int c = 0; c < 5; ++c) SSSetValue(grid, c + 1, SS_HEADER, GetMsg(heads[c]));
  SS_CELLTYPE combo;
  SSSetTypeComboBox(grid, &combo, 0);
  SSSetCellTypeRange(grid, 1, 1, 4, kMultLineRows, &combo);
  // Five equal columns beside the row numbers, clear of a vertical scroll bar.
  RECT client;
  GetClientRect(grid, &client);
  const int width = (client.right - 40 - GetSystemMetrics(SM_CXVSCROLL)) / 5;
  for (int c = 1; c <= 5; ++c) SSSetColWidthInPixels(grid, c, width);
  for (int r = 0; r < kMultLineRows; ++r) {
    const MultLineRow& row = MultLineRows[face - 1][r];
    FillBarDiameterCombo(grid, 1, r + 1, ASecRes.BarClass, 0);
    FillBarDiameterCombo(grid, 3, r + 1, ASecRes.BarClass, 0);
    SelectComboNumber(grid, 1, r + 1, row.diameter1);
    SelectComboNumber(grid, 3, r + 1, row.diameter2);
    FillCountCombo(grid, 2, r + 1, row.count1, 41);
    FillCountCombo(grid, 4, r + 1, row.count2, 41);
    SSSetValue(grid, 5, r + 1, row.distance != 0 ? FormatQuantity(row.distance, QuantitySection) : "");
  }
  SetGridCellTip(grid, 5, 1, GetMsg(kMsgFirstRowDistanceTip));
  SetGridRangeTip(grid, 5, 2, 5, kMultLineRows, GetMsg(kMsgRowDistanceTip));
}

// The face's grid into its rows and, when it holds bars, into the record: 0 when valid,
// 1 after a message (the dialog stays open).
int ReadMultLineGrid(HWND dialog, HWND grid, int face) {
  MultLineRow rows[kMultLineRows];
  for (int r = 0; r < kMultLineRows; ++r) {
    MultLineRow& row = rows[r];
    row = MultLineRows[face - 1][r];
    bool selected = false;
    int d = ComboNumber(grid, 1, r + 1, &selected);
    if (selected) row.diameter1 = d;
    row.count1 = ComboIndex(grid, 2, r + 1);
    d = ComboNumber(grid, 3, r + 1, &selected);
    if (selected) row.diameter2 = d;
    row.count2 = ComboIndex(grid, 4, r + 1);
    double v = 0;
    if (!ReadLength(dialog, grid, 5, r + 1, false, DistanceCell(grid), &v)) return 1;
    row.distance = v;
  }
  double area = 0, centroid = 0;
  int bad = 0;
  switch (ComputeMultLineFace(rows, &area, &centroid, &bad)) {
    case kMultLineGapBeforeBars: {
      char text[512];
      FormatMsg(text, sizeof text,
                face == kMultLineBottom ? kMsgBottomRowGapBeforeBars : kMsgTopRowGapBeforeBars,
                bad);
      ShowRtfText(dialog, text, nullptr, -1);
      return 1;
    }
    case kMultLineNoFirstDistance:
      SSSetActiveCell(grid, 5, 1);
      ShowRtfMessage(
          dialog, -1,
          face == kMultLineBottom ? kMsgBottomFirstRowDistance : kMsgTopFirstRowDistance);
      return 1;
    case kMultLineEmpty:
      std::memcpy(MultLineRows[face - 1], rows, sizeof rows);
      return 0;
    case kMultLineStored:
      break;
  }
  std::memcpy(MultLineRows[face - 1], rows, sizeof rows);
  if (face == kMultLineBottom) {
    ASecRes.Areas.areaBottom = area;
    ASecRes.Section.a = centroid;
  } else {
    ASecRes.Areas.areaTop = area;
    ASecRes.Section.a2 = centroid;
  }
  return 0;
}

void EndMultLine(HWND dialog, int result) {
  if (MultLinePicture) DeleteObject(MultLinePicture);
  MultLinePicture = nullptr;
  EndDialog(dialog, result);
}

}  // namespace

INT_PTR CALLBACK DlgMultLine(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      MultLinePicture = ResourceModule ? static_cast<HBITMAP>(LoadImageA(
                                             ResourceModule, MAKEINTRESOURCEA(32200), IMAGE_BITMAP,
                                             0, 0, LR_LOADMAP3DCOLORS))
                                       : nullptr;
      if (MultLinePicture)
        SendDlgItemMessageA(dialog, IDC_MULTLINE_PICTURE, STM_SETIMAGE, IMAGE_BITMAP,
                            reinterpret_cast<LPARAM>(MultLinePicture));
      FillMultLineGrid(GetDlgItem(dialog, IDC_MULTLINE_BOTTOM), kMultLineBottom);
      FillMultLineGrid(GetDlgItem(dialog, IDC_MULTLINE_TOP), kMultLineTop);
      PostMessageA(dialog, SSN_FITROWHEIGHTS, 0, 0);
      return TRUE;
    case SSN_FITROWHEIGHTS:
      FitGridRowHeights(GetDlgItem(dialog, IDC_MULTLINE_BOTTOM));
      FitGridRowHeights(GetDlgItem(dialog, IDC_MULTLINE_TOP));
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wparam)) {
        case IDOK:
          if (ReadMultLineGrid(dialog, GetDlgItem(dialog, IDC_MULTLINE_BOTTOM), kMultLineBottom) == 0 &&
              ReadMultLineGrid(dialog, GetDlgItem(dialog, IDC_MULTLINE_TOP), kMultLineTop) == 0)
            EndMultLine(dialog, 1);
          return TRUE;
        case IDCANCEL:
          EndMultLine(dialog, 2);
          return TRUE;
      }
      break;
  }
  return FALSE;
}

// ---- "SqTableSR" ---------------------------------------------------------------------

namespace {

void FillSqTableSRGrid(HWND grid) {
  if (!grid) return;
  ShowWindow(grid, SW_HIDE);
  SSSetBool(grid, SSB_REDRAW, FALSE);
  SSSetMaxCols(grid, 5);
  SSSetMaxRows(grid, 2);
  SS_CELLTYPE text;
  SSSetTypeStaticText(grid, &text, SS_TEXT_CENTER);
  SSSetCellTypeRange(grid, 1, 1, 5, 2, &text);
  if (HFONT font = ButtonFont()) SSSetFontRange(grid, SS_ALLCOLS, SS_ALLROWS, SS_ALLCOLS, SS_ALLROWS, font, FALSE);
  RECT client;
  SSGetClientRect(grid, &client);
  for (int c = 1; c <= 5; ++c) {
    SSSetColWidthInPixels(grid, c, (client.right - 30) / 5);
    SSSetValue(grid, c, SS_HEADER, GetMsg(kMsgSqTableHeadingBase + c));
    SSSetValue(grid, c, 1, GetMsg(kMsgSqTableLabelBase + c));
  }
  BarSetAreas areas{};
  double bottomDiameter = 0, transDiameter = 0;
  const BarSet bars = ASecRes.Bars;
  const int type = ASecRes.Section.type;
  SumBarSetAreas(type, &bars, &areas, &bottomDiameter, &transDiameter);
  const double side = type == kSectionRect ? 2 * areas.areaSide1 : areas.areaSide1;
  const double values[5] = {areas.areaBottom, areas.areaTop, side, areas.areaSide2, areas.areaTrans1};
  for (int c = 0; c < 5; ++c) SSSetValue(grid, c + 1, 2, FormatQuantity(values[c], QuantityOther));
  if (type == kSectionRect) SSShowCol(grid, 4, FALSE);
  if (type == kSectionRing)
    for (int c : {2, 3, 4}) SSShowCol(grid, c, FALSE);
  SSSetBool(grid, SSB_REDRAW, TRUE);
  ShowWindow(grid, SW_SHOW);
}

}  // namespace

INT_PTR CALLBACK DlgSqTableSR(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      FillSqTableSRGrid(GetDlgItem(dialog, IDC_SQTABLESR_GRID));
      PostMessageA(dialog, SSN_FITROWHEIGHTS, 0, 0);
      return TRUE;
    case SSN_FITROWHEIGHTS:
      FitGridRowHeights(GetDlgItem(dialog, IDC_SQTABLESR_GRID));
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wparam) == IDCANCEL) {
        EndDialog(dialog, 2);
        return TRUE;
      }
      break;
  }
  return FALSE;
}
