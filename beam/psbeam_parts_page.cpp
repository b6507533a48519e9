// The single-span beam's bar page "PSBeamParts": the two groups of bar rows and the
// stirrups in two grids, the four stresses, the section with its laid-out rows, the
// preview of it and the table of bar areas.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "beam/beam_ids.h"
#include "beam/beam_page_kit.h"
#include "beam/beam_sqtable.h"
#include "beam/psbeam_calc.h"
#include "beam/psbeam_ids.h"
#include "beam/psbeam_messages.h"
#include "beam/psbeam_pages.h"
#include "beam/psbeam_section.h"
#include "frame/app.h"
#include "frame/bad_value_box.h"
#include "frame/controls.h"
#include "frame/grid_tools.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/units.h"
#include "grid/spread.h"
#include "output/gdi_canvas.h"
#include "output/preview_dialog.h"
#include "output/report_helpers.h"
#include "section/grid_combo_win32.h"
#include "section/stored_records.h"

namespace {

// Carries the reinforcement and the four stresses between the record PSBeam and the page.
// InitParts puts two spreadsheet grids in place of the template's placeholders, ShowParts fills
// the controls from the record, and ReadParts writes them back. The section drawing, the preview
// and the area table take their data from the record and not from the grids, so ReadParts has to
// run before them; it does so on grid changes as well as ahead of the commands.
constexpr int kRowColumns = 6;  // label, main d, main n, second d, second n, distance
// The two groups stand one below the other in a single grid, barRows1 first.
constexpr int kRowCount = 2 * kPSBeamRowsPerGroup;

// The grid takes over its placeholder's control id, so the same lookup finds it; the result is
// null if the grid could not be created, and callers test for that.
HWND RowsGrid(HWND page) { return GetDlgItem(page, IDC_PSPARTS_ROWS); }
HWND TransGrid(HWND page) { return GetDlgItem(page, IDC_PSPARTS_TRANS); }

// Grid rows count from 1, array rows from 0. With N rows per group, grid row N is barRows1[N - 1]
// and grid row N + 1 is barRows2[0]. The result refers to the record itself, so writing through it
// changes PSBeam; gridRow must lie in 1 to kRowCount.
PSBeamBarRow& RowOf(int gridRow) {
  return gridRow <= kPSBeamRowsPerGroup ? PSBeam.barRows1[gridRow - 1]
                                        : PSBeam.barRows2[gridRow - 1 - kPSBeamRowsPerGroup];
}

// Classes whose bars come in one kind: the second kind's column shows 0.
bool SecondBarsOff() {
  const int c = PSBeam.longSteelClass;
  return c == 0 || c == 1 || c == 7 || c == 8;
}

// Composed from the names of the chosen units, so force in kN and section in cm give "kN/cm^2". It
// must follow the same two settings as StressFactor.
std::string StressUnit() {
  return std::string(UnitSettings.force.name) + "/" + UnitSettings.section.name + "^2";
}

// Size of one displayed stress unit in the stored unit. With a force factor of 1 and a section
// factor of 0.01 it is 1 / 0.0001 = 10000. ShowParts divides by it and ReadParts hands it to the
// field reader, so both directions share one scale.
double StressFactor() {
  const double section = UnitFactor(UnitSettings.section.factor);
  return UnitFactor(UnitSettings.force.factor) / (section * section);
}

// A grid over its placeholder, a little wider, with the page's look.
HWND CreateBarGrid(HWND page, int placeholder) {
  HWND holder = GetDlgItem(page, placeholder);
  if (!holder) return nullptr;
  RECT r;
  // The rectangle has to be taken before the placeholder is destroyed. It comes in screen
  // coordinates, and the mapping of its two corners turns it into the page's own, which
  // CreateWindowExA needs for a child.
  GetWindowRect(holder, &r);
  MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&r), 2);
  DestroyWindow(holder);
  // Five pixels are added on either side: a placeholder from x = 20 to 220 gives a grid at 15 with
  // a width of 210. The placeholder's id is reused so that GetDlgItem and the page's code find the
  // grid under it.
  HWND grid = CreateWindowExA(0, "fpSpread60", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | 0x1000,
                              r.left - 5, r.top, r.right - r.left + 10, r.bottom - r.top, page,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(placeholder)),
                              GetModuleHandleA(nullptr), nullptr);
  if (!grid) return nullptr;
  SSSetGrayAreaColor(grid, GetSysColor(COLOR_BTNFACE), SS_COLOR_UNCHANGED);
  SetGridStandardTextTip(grid);
  SSSetGridColor(grid, 0);
  SSSetUserResize(grid, SS_USERRESIZE_COLS);
  if (CalcButton) {
    // The grid borrows the font of the Calculate button to match the rest of the sheet; without
    // that button it keeps its own.
    HFONT font = reinterpret_cast<HFONT>(SendMessageA(CalcButton, WM_GETFONT, 0, 0));
    if (font) SSSetFontRange(grid, SS_ALLCOLS, SS_ALLROWS, SS_ALLCOLS, SS_ALLROWS, font, FALSE);
  }
  SSSetRowHeaderDisplay(grid, SS_HEADERDISPLAY_BLANK);
  SSSetColHeaderDisplay(grid, SS_HEADERDISPLAY_LETTERS);
  SSSetBool(grid, SSB_NOBEEP, TRUE);
  SSSetBool(grid, SSB_KEEPSELECTION, TRUE);
  // Enter and Tab step from cell to cell, and the arrow keys stay inside the grid instead of
  // leaving it at the edge.
  SSSetBool(grid, SSB_MOVEONENTER, TRUE);
  SSSetBool(grid, SSB_TABCELLS, TRUE);
  SSSetBool(grid, SSB_ARROWSEXITGRID, FALSE);
  SSSetBool(grid, SSB_AUTOGROW, FALSE);
  return grid;
}

// Sets up what does not depend on the record: headings, widths, cell types, row labels and the
// count lists. The diameter lists are left to ShowDiameter because they change with the steel
// class.
void InitRowsGrid(HWND grid) {
  SSSetMaxCols(grid, kRowColumns);
  SSSetMaxRows(grid, kRowCount);
  // The four header rows hold, from the top, the table's heading, the kind of bars, the column's
  // name and its unit. ReadParts refers to two of them by number for its range messages, so moving
  // a text here means changing it there too.
  SetGridHeaderRows(grid, 4);
  SSSetColHeaderDisplay(grid, SS_HEADERDISPLAY_BLANK);
  AddGridCellSpan(grid, 1, SS_HEADER, kRowColumns, 1);
  SSSetValue(grid, 1, SS_HEADER, GetMsg(kMsgPSBeamLongBarsHeading));
  AddGridCellSpan(grid, 1, SS_HEADER + 1, 1, 3);
  // Two rows high only, which leaves the last header row free for the distance's unit.
  AddGridCellSpan(grid, 6, SS_HEADER + 1, 1, 2);
  SSSetValue(grid, 6, SS_HEADER + 1, GetMsg(kMsgPSBeamRowDistance));
  AddGridCellSpan(grid, 2, SS_HEADER + 1, 2, 1);
  SSSetValue(grid, 2, SS_HEADER + 1, GetMsg(kMsgPSBeamMainBars));
  AddGridCellSpan(grid, 4, SS_HEADER + 1, 2, 1);
  SSSetValue(grid, 4, SS_HEADER + 1, GetMsg(kMsgPSBeamSecondBars));
  for (int c : {2, 4}) {
    SSSetValue(grid, c, SS_HEADER + 2, "D");
    SSSetValue(grid, c + 1, SS_HEADER + 2, GetMsg(kMsgPSBeamBarCount));
    SSSetValue(grid, c, SS_HEADER + 3, GetMsg(kMsgPSBeamMillimetres));
    SSSetValue(grid, c + 1, SS_HEADER + 3, " ");
  }
  SSSetValue(grid, 6, SS_HEADER + 3, GetMsg(kMsgPSBeamMillimetres));
  const int widths[kRowColumns] = {66, 70, 58, 70, 58, 84};
  for (int c = 1; c <= kRowColumns; ++c) SSSetColWidthInPixels(grid, c, widths[c - 1]);
  SS_CELLTYPE type;
  // The one type variable serves each range in turn: it is filled while the call's arguments are
  // evaluated and applied by that same call.
  SSSetCellTypeRange(grid, 1, 1, 1, kRowCount, SSSetTypeStaticText(grid, &type, 0));
  SSSetLockRange(grid, 1, 1, 1, kRowCount, TRUE);
  SSSetColorRange(grid, 1, 1, 1, kRowCount, GetSysColor(COLOR_BTNFACE), SS_COLOR_UNCHANGED);
  SSSetCellTypeRange(grid, 2, 1, 5, kRowCount, SSSetTypeComboBox(grid, &type, SS_CB_AUTOWIDTH));
  SSSetCellTypeRange(grid, 6, 1, 6, kRowCount, SSSetTypeEdit(grid, &type, 0, 12));
  char label[64];
  for (int r = 1; r <= kRowCount; ++r) {
    // The numbering starts again in the second group: with N rows per group, grid row N + 1 is
    // labelled as row 1 of the top bars.
    FormatMsg(label, sizeof label, r <= kPSBeamRowsPerGroup ? kMsgPSBeamBottomRow : kMsgPSBeamTopRow,
              r <= kPSBeamRowsPerGroup ? r : r - kPSBeamRowsPerGroup);
    SSSetValue(grid, 1, r, label);
    FillCountCombo(grid, 3, r, 0, kPSBeamMaxMainCount + 1);
    FillCountCombo(grid, 5, r, 0, kPSBeamMaxSecondCount + 1);
  }
}

void InitTransGrid(HWND grid) {
  SSSetMaxCols(grid, 3);
  SSSetMaxRows(grid, 1);
  // One header row fewer than in the rows grid, so the units stand at SS_HEADER + 2 here;
  // ReadParts names that row for the spacing.
  SetGridHeaderRows(grid, 3);
  SSSetColHeaderDisplay(grid, SS_HEADERDISPLAY_BLANK);
  AddGridCellSpan(grid, 1, SS_HEADER, 3, 1);
  SSSetValue(grid, 1, SS_HEADER, GetMsg(kMsgPSBeamTransBarsHeading));
  SSSetValue(grid, 1, SS_HEADER + 1, "D");
  SSSetValue(grid, 2, SS_HEADER + 1, GetMsg(kMsgPSBeamSpacing));
  SSSetValue(grid, 3, SS_HEADER + 1, GetMsg(kMsgPSBeamLegs));
  SSSetValue(grid, 1, SS_HEADER + 2, GetMsg(kMsgPSBeamMillimetres));
  SSSetValue(grid, 2, SS_HEADER + 2, UnitSettings.section.name);
  SSSetValue(grid, 3, SS_HEADER + 2, " ");
  for (int c = 1; c <= 3; ++c) SSSetColWidthInPixels(grid, c, 70);
  SS_CELLTYPE type;
  SSSetCellType(grid, 1, 1, SSSetTypeComboBox(grid, &type, SS_CB_AUTOWIDTH));
  SSSetCellType(grid, 2, 1, SSSetTypeEdit(grid, &type, 0, 12));
  SSSetCellType(grid, 3, 1, SSSetTypeComboBox(grid, &type, SS_CB_AUTOWIDTH));
  FillCountCombo(grid, 3, 1, 0, kPSBeamMaxLegs + 1);
}

// A diameter combo shows the stored diameter; one of 0 (none) leaves it empty, so that a
// read keeps the 0. A stored diameter the list lacks is added to it and shown, never
// replaced by the list's first.
void ShowDiameter(HWND grid, int col, int row, int steelClass, double diameter) {
  // Filled again on each call, since the steel class decides which diameters are on offer.
  FillBarDiameterCombo(grid, col, row, steelClass, 0);
  const int stored = StoredBarDiameter(diameter);
  if (stored > 0) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", stored);
    // Starting at -1 searches the list from its beginning, and the exact comparison keeps a short
    // number from matching a longer one that merely starts with it, as 1 would match 12.
    if (SSComboBoxSendMessage(grid, col, row, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                              reinterpret_cast<LPARAM>(text)) == CB_ERR)
      SSComboBoxSendMessage(grid, col, row, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    SelectComboNumber(grid, col, row, stored);
    return;
  }
  // Both the selection and the text are cleared. ComboNumber then reports no number, and ReadParts
  // leaves the stored diameter as it is.
  SSComboBoxSendMessage(grid, col, row, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
  SSSetValue(grid, col, row, "");
}

// No conversion takes place: the stored number is shown as it stands, with the section's number
// format.
void SetCellNumber(HWND grid, int col, int row, double value) {
  SSSetValue(grid, col, row, FormatQuantity(value, QuantitySection));
}

void ShowParts(HWND page) {
  const PSBeamState& s = PSBeam;
  // The order 102, 108, 106, 109 is that of the stress fields 1 to 4, not of their numbers. The
  // units and values below and the two arrays in ReadParts must keep it, or a stress would land in
  // another one's field.
  const int stresses[4] = {IDC_PSPARTS_STRESS102, IDC_PSPARTS_STRESS108, IDC_PSPARTS_STRESS106,
                           IDC_PSPARTS_STRESS109};
  const int units[4] = {IDC_PSPARTS_UNIT102, IDC_PSPARTS_UNIT108, IDC_PSPARTS_UNIT106,
                        IDC_PSPARTS_UNIT109};
  const double values[4] = {s.stress102, s.stress108, s.stress106, s.stress109};
  const std::string unit = StressUnit();
  for (int k = 0; k < 4; ++k) {
    SetItemQuantity(page, stresses[k], values[k] / StressFactor(), QuantityOther);
    SetDlgItemTextA(page, units[k], unit.c_str());
  }
  if (HWND grid = RowsGrid(page)) {
    // Drawing is held back while the rows are filled and must be switched on again at the end,
    // otherwise the grid would stay frozen.
    SSSetBool(grid, SSB_REDRAW, FALSE);
    const bool off = SecondBarsOff();
    for (int r = 1; r <= kRowCount; ++r) {
      const PSBeamBarRow& row = RowOf(r);
      ShowDiameter(grid, 2, r, s.longSteelClass, row.mainDiameter);
      SelectComboNumber(grid, 3, r, row.mainCount);
      // The plus turns the packed record's member into a plain value for the conditional. With the
      // second kind off, 0 is passed, which leaves the cell empty until the zeros are written
      // further down.
      ShowDiameter(grid, 4, r, s.secondSteelClass, off ? 0.0 : +row.secondDiameter);
      SelectComboNumber(grid, 5, r, row.secondCount);
      SetCellNumber(grid, 6, r, row.rowDistance);
    }
    // Only the diameter column of the second kind is locked and greyed; its count column stays
    // open. Both states are set each time, so a change of class on the first page also unlocks it
    // again.
    SSSetLockRange(grid, 4, 1, 4, kRowCount, off ? TRUE : FALSE);
    SSSetColorRange(grid, 4, 1, 4, kRowCount, off ? GetSysColor(COLOR_BTNFACE) : RGB(255, 255, 255),
                    SS_COLOR_UNCHANGED);
    // Must follow the row loop, because ShowDiameter has just blanked these cells.
    if (off)
      for (int r = 1; r <= kRowCount; ++r) SSSetValue(grid, 4, r, "0");
    SSSetBool(grid, SSB_REDRAW, TRUE);
  }
  if (HWND grid = TransGrid(page)) {
    ShowDiameter(grid, 1, 1, s.transSteelClass, s.transDiameter);
    SetCellNumber(grid, 2, 1, s.transSpacing);
    SelectComboNumber(grid, 3, 1, s.transLegs);
  }
  // The picture is painted from the record, so it is refreshed along with the controls.
  InvalidateRect(GetDlgItem(page, IDC_PSPARTS_SECTION), nullptr, TRUE);
}

// A combo cell's number; false when it shows none.
bool ComboNumber(HWND grid, int col, int row, double* value) {
  // A combo without a selection answers with a negative index. On this and the other false returns
  // *value is untouched, so the caller keeps what it had.
  if (SSComboBoxSendMessage(grid, col, row, CB_GETCURSEL, 0, 0) < 0) return false;
  char text[64] = "";
  SSGetValue(grid, col, row, text, sizeof text);
  int error = 0;
  const double number = ParseDouble(text, &error);
  // Text that does not parse, and also infinity or NaN, counts as no number and cannot get into
  // the record.
  if (error != 0 || !std::isfinite(number)) return false;
  *value = number;
  return true;
}

// An edit cell's number within its range, or the box naming the column and the range with
// the cell made active.
bool CellDistance(HWND page, HWND grid, int col, int row, ValueRange range, BeamGridNames names,
                  double* value) {
  if (ReadBeamGridNumber(page, grid, col, row, range, QuantitySection, names, value)) return true;
  SetFocus(grid);
  return false;
}

// Returns 0 after a complete read and 1 at the first entry out of range, once its message has been
// shown. Entries are stored one by one, so those before the failing one are already in the record
// and those after it keep their old values.
int ReadParts(HWND page) {
  PSBeamState& s = PSBeam;
  const int stresses[4] = {IDC_PSPARTS_STRESS102, IDC_PSPARTS_STRESS108, IDC_PSPARTS_STRESS106,
                           IDC_PSPARTS_STRESS109};
  double* fields[4] = {&s.stress102, &s.stress108, &s.stress106, &s.stress109};
  for (int k = 0; k < 4; ++k) {
    double value = 0;
    // The fields' labels are bare numbers: the box names the stress.
    char name[128];
    // The stresses are named by position: k = 1 reads IDC_PSPARTS_STRESS108 and is reported as
    // stress field 2.
    FormatMsg(name, sizeof name, kMsgPSBeamStressName, k + 1);
    const std::string unit = StressUnit();
    if (!ReadFieldInRange(page, stresses[k], name,
                          FieldRange{kStressRange.low, kStressRange.high, StressFactor(),
                                     QuantityOther, unit.c_str()},
                          &value))
      return 1;
    // Copied as bytes because the fields belong to a packed record and may not be aligned for a
    // double.
    std::memcpy(fields[k], &value, sizeof value);
  }
  HWND grid = RowsGrid(page);
  if (grid) {
    const bool off = SecondBarsOff();
    for (int r = 1; r <= kRowCount; ++r) {
      PSBeamBarRow& row = RowOf(r);
      double value = 0;
      // The distance is read first, so a bad one leaves the rest of its row unchanged. The pair in
      // braces gives the header rows with the column's name and unit, as InitRowsGrid wrote them.
      if (!CellDistance(page, grid, 6, r, kRowDistanceRange, {SS_HEADER + 1, SS_HEADER + 3}, &value)) return 1;
      row.rowDistance = value;
      // A combo that shows no number changes nothing here, which is how an empty diameter keeps
      // its stored 0.
      if (ComboNumber(grid, 2, r, &value)) row.mainDiameter = value;
      if (ComboNumber(grid, 3, r, &value)) row.mainCount = static_cast<int32_t>(value);
      // A class of one kind of bars shows 0 for the second kind: so it is stored.
      if (off) row.secondDiameter = 0.0;
      else if (ComboNumber(grid, 4, r, &value)) row.secondDiameter = value;
      if (ComboNumber(grid, 5, r, &value)) row.secondCount = static_cast<int32_t>(value);
    }
  }
  if (HWND trans = TransGrid(page)) {
    double value = 0;
    if (ComboNumber(trans, 1, 1, &value)) s.transDiameter = value;
    if (ComboNumber(trans, 3, 1, &value)) s.transLegs = static_cast<int32_t>(value);
    // The legs and the diameter have been stored by now, so a spacing out of range holds back the
    // spacing alone.
    if (!CellDistance(page, trans, 2, 1, kTransSpacingRange, {SS_HEADER + 1, SS_HEADER + 2},
                      &value)) return 1;
    s.transSpacing = value;
  }
  if (grid) SetFocus(grid);
  return 0;
}

// Draws the record's state, not the grid's: an edit shows up once ReadParts has stored it and the
// item has been invalidated.
void DrawSectionItem(const DRAWITEMSTRUCT* item) {
  GdiCanvas canvas(item->hDC);
  const CanvasRect box{item->rcItem.left, item->rcItem.top, item->rcItem.right, item->rcItem.bottom};
  DrawPSBeamSection(&canvas, box, CurrentReportContext(false), PSBeam.section, PSBeam, 0);
}

void InitParts(HWND page) {
  AddPageTips(page);
  SetButtonIcon(page, IDC_PSPARTS_PREVIEW, 70);
  // Both grids must exist before ShowParts runs, which skips a grid it cannot find. Their setup
  // comes first as well, since ShowParts selects from the count lists filled there.
  if (HWND grid = CreateBarGrid(page, IDC_PSPARTS_ROWS)) InitRowsGrid(grid);
  if (HWND grid = CreateBarGrid(page, IDC_PSPARTS_TRANS)) InitTransGrid(grid);
  ShowParts(page);
}

// Each command begins with ReadParts and goes no further if that fails, because what follows works
// on the record. A true result means the command was consumed, even when nothing was opened.
bool HandlePartsCommand(HWND page, int id) {
  switch (id) {
    case CalcButtonId:
    case ReportButtonId:
      if (ReadParts(page) == 0) CalcPSBeam(page);
      return true;
    case IDC_PSPARTS_PREVIEW: {
      if (ReadParts(page)) return true;
      // The rows are checked against the section before they are previewed. The codes select
      // consecutive messages: code 2 shows kMsgPSBeamBarRows + 2.
      const PSBeamRowsCheck check = CheckPSBeamBarRows(PSBeam.section, PSBeam);
      if (check.code != 0) {
        ShowRtfMessage(page, -1, kMsgPSBeamBarRows + check.code);
        return true;
      }
      DialogBoxParamA(ResourceModule, "SecPreview", page, DlgPSBeamSecPreview, 0);
      return true;
    }
    case IDC_PSPARTS_AREAS:
      // The areas need diameters and counts only, so the fit of the rows in the section is not
      // checked here.
      if (ReadParts(page) == 0) DialogBoxParamA(ResourceModule, "SqTable", page, DlgPSBeamSqTable, 0);
      return true;
  }
  return false;
}

// Lays out one line of results: row 1 carries the units and row 2 the areas. Of the seven columns
// only 3, 4 and 7 stay visible, for the first group, the second group and the stirrups. The grid
// is hidden and its drawing stopped until the cells are complete.
void FillAreaTable(HWND grid) {
  ShowWindow(grid, SW_HIDE);
  SSSetBool(grid, SSB_REDRAW, FALSE);
  SSSetGrayAreaColor(grid, GetSysColor(COLOR_BTNFACE), SS_COLOR_UNCHANGED);
  SetGridStandardTextTip(grid);
  SSSetOperationMode(grid, SS_OPMODE_READONLY);
  SSSetMaxCols(grid, 7);
  SSSetMaxRows(grid, 2);
  SSSetFreeze(grid, 3, 1);
  RECT client = {};
  SSGetClientRect(grid, &client);
  int header = 0;
  SSGetColWidthInPixels(grid, 0, &header);
  // Each column gets 3/20 of the width left beside the row header: a client width of 640 with a
  // header of 40 gives 3 * 600 / 20 = 90 pixels.
  for (int c = 1; c <= 7; ++c) SSSetColWidthInPixels(grid, c, 3 * (client.right - client.left - header) / 20);
  for (int c = 3; c <= 7; ++c) {
    // Message numbers count columns from 0: column 3 takes its heading from 2002 and its unit from
    // 2102.
    SSSetValue(grid, c, SS_HEADER, GetMsg(kMsgPSBeamAreaHeadingFirst + c - 1));
    SSSetValue(grid, c, 1, GetMsg(kMsgPSBeamAreaUnitFirst + c - 1));
  }
  for (int c : {1, 2, 5, 6}) SSShowCol(grid, c, FALSE);
  SS_CELLTYPE type;
  SSSetCellTypeRange(grid, 1, 1, 7, 2, SSSetTypeStaticText(grid, &type, 0x44));
  SSSetColorRange(grid, 1, 1, 7, 1, GetSysColor(COLOR_BTNFACE), SS_COLOR_UNCHANGED);
  // Every row of a group counts, as the table sums them.
  auto groupArea = [](const PSBeamBarRow* rows) {
    const double pi = 3.14159265358979323846;
    // Each kind adds n * pi * d^2 / 4, with d in millimetres, and 0.01 turns mm^2 into cm^2. Four
    // bars of 20 mm give 4 * pi * 400 * 0.25 * 0.01 = 12.57. A row with count or diameter 0 adds
    // nothing.
    double area = 0;
    for (int i = 0; i < kPSBeamRowsPerGroup; ++i)
      area += rows[i].mainCount * pi * rows[i].mainDiameter * rows[i].mainDiameter * 0.25 * 0.01 +
              rows[i].secondCount * pi * rows[i].secondDiameter * rows[i].secondDiameter * 0.25 * 0.01;
    return area;
  };
  const double pi = 3.14159265358979323846;
  // Area of the legs of one stirrup, not per length: two legs of 8 mm give 2 * pi * 64 * 0.25 *
  // 0.01 = 1.01. The spacing serves only as a switch, and 0 means no stirrups, hence no area.
  const double trans = PSBeam.transSpacing > 0
                           ? PSBeam.transLegs * pi * PSBeam.transDiameter * PSBeam.transDiameter * 0.25 * 0.01
                           : 0.0;
  SSSetValue(grid, 3, 2, FormatQuantity(groupArea(PSBeam.barRows1), QuantityOther));
  SSSetValue(grid, 4, 2, FormatQuantity(groupArea(PSBeam.barRows2), QuantityOther));
  SSSetValue(grid, 7, 2, FormatQuantity(trans, QuantityOther));
  SSSetBool(grid, SSB_REDRAW, TRUE);
  ShowWindow(grid, SW_SHOW);
}

// The record's section with its bars, above the bottom the dialog hands in (if any).
void DrawPreviewedPSBeamSection(Canvas* canvas, const CanvasRect& box,
                                const ReportContext& context, const void* data) {
  CanvasRect room = box;
  // data points to the int that DlgPSBeamSecPreview keeps for the lower edge; null leaves the box
  // whole. The minimum only ever shortens the picture, so it cannot extend below the box it was
  // given.
  if (data) room.bottom = std::min(box.bottom, *static_cast<const int*>(data));
  DrawPSBeamSection(canvas, room, context, PSBeam.section, PSBeam, 0);
}

}  // namespace

INT_PTR CALLBACK DlgPSBeamParts(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  const SheetPage base = PSBeamPage(kPSBeamPartsPage);
  // The shared page row has no read or show function for this page, so a copy is completed with
  // the local pair before it goes to the common handling.
  const SheetPage info = {base.mode, base.index, base.helpContext, ReadParts, ShowParts};
  switch (message) {
    case WM_INITDIALOG:
      InitParts(page);
      return TRUE;
    case SSN_DATACHANGE:
    case SSN_COMBOSELCHANGE:
      // The result is ignored, since there is nothing to stop: a bad distance has already been
      // reported, and the entries stored up to then are drawn. Reading comes before the redraw
      // because the picture is taken from the record.
      ReadParts(page);
      InvalidateRect(GetDlgItem(page, IDC_PSPARTS_SECTION), nullptr, TRUE);
      return TRUE;
    case WM_DRAWITEM:
      if (wparam == IDC_PSPARTS_SECTION) {
        DrawSectionItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
        return TRUE;
      }
      break;
    case WM_COMMAND:
      if (HandlePartsCommand(page, LOWORD(wparam))) return TRUE;
      break;
  }
  return FinishPSBeamPageMessage(page, message, wparam, lparam, info);
}

INT_PTR CALLBACK DlgPSBeamSecPreview(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  static PreviewBinding kept;  // the dialog is modal: one shown at a time
  // Static because its address is handed on as lparam and read when the picture is drawn, which
  // can be after this call has returned.
  static int pictureBottom;    // the picture stands above the close button
  PreviewBinding binding{DrawPreviewedPSBeamSection, nullptr};
  binding.endResult = 2;
  if (message == WM_INITDIALOG) {
    // The template's own picture item gives way to the client area above the button.
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
      if (GetDlgCtrlID(child) != IDCANCEL) ShowWindow(child, SW_HIDE);
    lparam = 0;  // without a button the picture fills the client area
    if (HWND close = GetDlgItem(dialog, IDCANCEL)) {
      RECT button = {};
      GetWindowRect(close, &button);
      // The button's screen rectangle is mapped to the dialog's coordinates, in which the
      // picture's box is measured. A button top at 300 then ends the picture at 296, a gap of four
      // pixels.
      MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&button), 2);
      pictureBottom = button.top - 4;
      lparam = reinterpret_cast<LPARAM>(&pictureBottom);
    }
  }
  return PreviewMessage(dialog, message, wparam, lparam, binding, &kept);
}

INT_PTR CALLBACK DlgPSBeamSqTable(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  // The shared dialog code calls back with its grid, which is filled from PSBeam as it stands;
  // HandlePartsCommand has read the page into it before opening the dialog.
  return HandleAreaTableDialog(dialog, message, wparam, lparam,
                               [](HWND grid, LPARAM) { FillAreaTable(grid); });
}
