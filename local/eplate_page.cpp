// The plate mode's launcher, its first page "PlateGen" with the bar grid, the behaviour of
// its input pages, the results page binding and the dialog "PlateSq".
#include "local/eplate_mode.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "frame/app.h"
#include "frame/controls.h"
#include "frame/grid_tools.h"
#include "frame/messages.h"
#include "frame/mode_numbers.h"
#include "frame/number_format.h"
#include "frame/units.h"
#include "grid/spread.h"
#include "frame/expert_res_ids.h"
#include "local/eplate_ids.h"
#include "local/eplate_messages.h"
#include "local/eplate_report.h"
#include "local/eplate_scheme.h"
#include "frame/expert_res_page.h"
#include "output/gdi_canvas.h"
#include "output/report_context.h"
#include "output/report_helpers.h"
#include "output/rtf_message_box.h"
#include "output/rtf_picture.h"
#include "output/rtf_writer.h"
#include "section/grid_combo_win32.h"

// Runs the plate mode on one global record, EPlate, which the pages fill, CalculateEPlate computes
// from, and the pictures, report and results page read back. Picked values (plate type, edge
// states, steel classes, diameters) go into the record at once, while the first page's typed
// numbers go in together, after the last of them is accepted. Calculate therefore runs the page's
// read function first and goes on when it returns 0. The results page is added to the sheet after
// a calculation that was not refused.
EPlateState EPlate;
PlateWork EPlateWork;
WarningLines EPlateWarnings;
SheetAddedPage EPlateResultsPage;

namespace {

constexpr int kModeCommand = kEPlateCommand;
constexpr int kHelpContext = 2004;
constexpr int kGridRows = 7;  // row 1 the second heading, rows 2..7 Fx, Fy, Fa..Fd
// Indexed by row - 2. UpdatePlateGenControls replaces the first label with "F" for a strip.
const char* const kRowLabels[] = {"Fx", "Fy", "Fa", "Fb", "Fc", "Fd"};

// Declared ahead because the page table below needs their addresses.
int ReadPlateGenPage(HWND page);
void ShowPlateGenValues(HWND page);

void SetDefaults() { SetEPlateDefaults(&EPlate); }
// Forgets the handle of an added results page, so a new run does not take a page of an earlier
// sheet for its own.
void ResetRunState() { EPlateResultsPage = {}; }

// The order is the tab order. ShowPlateProblem passes a problem's page number straight to the
// sheet as a tab index, so the numbers used by the check must follow this table.
const SheetPageTemplate kPages[] = {{"PlateGen", DlgPlateGen, 0, 0},
                                    {"PlateLoad", DlgPlateLoad, 0, 0},
                                    {"PlateBet", DlgPlateBet, 0, 0},
                                    {"PlateTr", DlgPlateTr, 0, kMsgEPlateCrackPageTitle}};
// Kept apart from the input pages because the sheet opens without it; AddEPlateResultsPage adds it
// after a calculation.
const SheetPageTemplate kResultsTemplate = {"ExpertRes", DlgEPlateExpertRes, 0, 0};

constexpr ModeSheet MakeEPlateSheet() {
  ModeSheet sheet = MakeModeSheet(kEPlateSheetCaption, kModeCommand, kPages);
  sheet.record = &EPlate;
  sheet.recordSize = sizeof EPlate;
  sheet.recordName = "EPlate";
  sheet.check = CheckEPlateRecord;
  sheet.setDefaults = SetDefaults;
  sheet.resetRunState = ResetRunState;
  return sheet;
}
constexpr ModeSheet kMode = MakeEPlateSheet();
// Indexed by the PLATE_PAGE_ constants, so the rows must stay in their order. Each row ends with
// the page's read and show functions; where the read function is null, Calculate goes ahead
// without reading.
const SheetPage kSheetPages[] = {
    {&kMode, PLATE_PAGE_GEN, kHelpContext, ReadPlateGenPage, ShowPlateGenValues},
    {&kMode, PLATE_PAGE_LOAD, kHelpContext, ReadLoadRow, ShowLoadPage},
    {&kMode, PLATE_PAGE_BET, kHelpContext, ReadPlateBetPage, nullptr},
    {&kMode, PLATE_PAGE_TR, kHelpContext, ReadCrackLimit, ShowCrackLimit},
    {&kMode, PLATE_PAGE_RESULTS, kHelpContext, nullptr, nullptr}};

// What the check found, on the page of its field: errors in the error box, warnings in a
// box each. The plate asks no question: the check goes on after every warning.
ProblemAnswer ShowPlateProblem(void* context, const FieldProblem& problem) {
  HWND page = static_cast<HWND>(context);
  char text[1024], caption[100];
  FormatFieldProblem(problem, text, sizeof text);
  // A warning has no field to go to: its box opens over the active window, or over the page when
  // there is none, and the current tab stays.
  if (problem.kind == kProblemWarning) {
    std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgWarningTitle));
    ShowRtfText(GetActiveWindow() ? GetActiveWindow() : page, text, caption, -1);
    return kProblemGoOn;
  }
  HWND sheet = GetSheetWindow();
  // The tab is switched before the current page is asked for, so that the error box belongs to the
  // page holding the field and can be given that field's control.
  if (sheet && ActivePage != problem.page) PropSheet_SetCurSel(sheet, nullptr, problem.page);
  HWND current = sheet ? PropSheet_GetCurrentPageHwnd(sheet) : page;
  std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgInputErrorTitle));
  ShowRtfText(current ? current : page, text, caption, problem.field);
  // The answer is the same after an error. CalculateEPlate learns of a refusal from what
  // CalcEPlate returns, not from this value.
  return kProblemGoOn;
}

// `context`: the report's.
void WriteReportScheme(void* context, int variant) {
  HDC reference = nullptr;
  HDC dc = BeginRtfPicture(600, 300, &reference);
  // Without a device context this picture is left out, and the report goes on.
  if (!dc) return;
  {
    // The inner block ends the canvas's life before EndRtfPicture takes the device context back.
    GdiCanvas canvas(dc);
    DrawPlateScheme(&canvas, CanvasRect{0, 0, 600, 300},
                    *static_cast<const ReportContext*>(context), EPlate, variant);
  }
  EndRtfPicture(dc, reference, 600, 300, 6000, 2500, 0, 4);
}

int WriteReport(HWND) {
  ReportContext context = CurrentReportContext(true);
  // The callback gets the address of the local context, which lives until the report is written.
  // The report is shown only if writing it succeeded.
  if (WriteEPlateReport(context, EPlate, {WriteReportScheme, &context})) ShowRtfReport();
  return 0;
}

// The limit itself passes: 1.0 holds and 1.0001 fails. Crack width and deflection don't count as
// strength.
bool StrengthFails() { return EPlate.results[kPlateBending] > 1.0 || EPlate.results[kPlateShear] > 1.0; }

const ExpertResBinding& ResultsBinding() {
  // The binding below is built once and keeps a pointer to this array, so the array must outlive
  // the call. Copying on every call brings the latest results to it, and the copy is properly
  // aligned, which a pointer into a packed record need not be.
  static double shown[kPlateResultCount];
  std::memcpy(shown, EPlate.results, sizeof shown);  // the record is packed
  static const ExpertResBinding binding = {&kSheetPages[PLATE_PAGE_RESULTS],
                                           &EPlateResultsPage,
                                           shown,
                                           kPlateResultCount,
                                           kPlateFirstLabel,
                                           WriteReport,
                                           StrengthFails,
                                           kMsgEPlateStrengthFailsPage};
  return binding;
}

// ---- the bar grid ----------------------------------------------------------------------

HWND PlateGrid(HWND page) { return GetDlgItem(page, IDC_PLATE_GRID); }

// Rows of the grid: 2 Fx, 3 Fy, 4..7 the edges A..D.
struct RowBars {
  int steelClass;
  // `d2` belongs to an edge's second set of bars; the span rows Fx and Fy have none and report 0.
  double d, s, d2;
};
RowBars ReadRow(int row) {
  if (row == 2) return {EPlate.Fx.steelClass, EPlate.Fx.d, EPlate.Fx.s, 0};
  if (row == 3) return {EPlate.Fy.steelClass, EPlate.Fy.d, EPlate.Fy.s, 0};
  // Takes rows 4..7 to edges 0..3. A row outside 2..7 would index past the array, so callers check
  // the row first.
  const PlateEdge& e = EPlate.edges[row - 4];
  return {e.steelClass, e.d, e.s, e.d2};
}
void StoreClass(int row, int steelClass) {
  if (row == 2) EPlate.Fx.steelClass = steelClass;
  else if (row == 3) EPlate.Fy.steelClass = steelClass;
  else EPlate.edges[row - 4].steelClass = steelClass;
}
void StoreDiameter(int row, int column, double d) {
  // Column 5 is tested before the row, so it may be passed for rows 4..7 alone; row 2 would give
  // index -2. The grid has lists in that column from row 4 on.
  if (column == 5) EPlate.edges[row - 4].d2 = d;
  else if (row == 2) EPlate.Fx.d = d;
  else if (row == 3) EPlate.Fy.d = d;
  else EPlate.edges[row - 4].d = d;
}

void FillSteelClassCell(HWND grid, int column, int row, int selection) {
  // Emptied first, so filling the cell again doesn't double the list. The position in the list is
  // the class number kept in the record.
  SSComboBoxSendMessage(grid, column, row, CB_RESETCONTENT, 0, 0);
  for (int i = 0; i < 9; ++i)
    SSComboBoxSendMessage(grid, column, row, CB_ADDSTRING, 0,
                          reinterpret_cast<LPARAM>(GetMsg(kMsgEPlateSteelClasses + i)));
  SSComboBoxSendMessage(grid, column, row, CB_SETCURSEL, selection, 0);
}

// Refills a diameter list for the row's class: the stored diameter selected when offered,
// otherwise the filling's choice stored.
void FillDiameterCell(HWND grid, int column, int row) {
  // The class comes from the record and not from the cell, so a newly picked class must be stored
  // before this is called.
  RowBars bars = ReadRow(row);
  double stored = column == 5 ? bars.d2 : bars.d;
  double first = FillBarDiameterCombo(grid, column, row, bars.steelClass, 0);
  if (stored > 0)
    SelectComboNumber(grid, column, row, static_cast<int>(stored));
  else
    StoreDiameter(row, column, first);
}

void CreatePlateGrid(HWND page) {
  // The dialog template holds a placeholder that gives the grid its place. Its rectangle is read
  // before it is destroyed, and the grid takes over its id, so PlateGrid finds the new control.
  HWND place = GetDlgItem(page, IDC_PLATE_GRID);
  RECT r;
  GetWindowRect(place, &r);
  // A RECT is two points, so a count of 2 converts both corners from screen to page coordinates.
  MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&r), 2);
  DestroyWindow(place);
  // Starting 5 pixels further left and being 10 wider, the grid overhangs its placeholder by 5
  // pixels on both sides.
  HWND grid = CreateWindowExA(0, SS_CLASSNAME, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP,
                              r.left - 5, r.top, r.right - r.left + 10, r.bottom - r.top, page,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_PLATE_GRID)),
                              AppInstance, nullptr);
  // Takes over the Calculate button's font so the grid matches the sheet; without the button the
  // grid keeps its own.
  if (CalcButton)
    if (HFONT font = reinterpret_cast<HFONT>(SendMessageA(CalcButton, WM_GETFONT, 0, 0)))
      SSSetFontRange(grid, -1, -1, -1, -1, font, FALSE);
  SSSetMaxCols(grid, 5);
  SSSetMaxRows(grid, kGridRows);
  SSSetRowHeaderDisplay(grid, 0);
  SSSetGridColor(grid, RGB(0, 0, 0));
  SetGridStandardTextTip(grid);
  SS_CELLTYPE text, list;
  SSSetTypeStaticText(grid, &text, SS_TEXT_CENTER | SS_TEXT_WORDWRAP);
  SSSetTypeComboBox(grid, &list, SS_CB_AUTOWIDTH);
  SSSetCellTypeRange(grid, 1, 1, 5, 1, &text);
  SSSetCellTypeRange(grid, 1, 2, 1, kGridRows, &text);
  for (int col = 1; col <= 5; ++col) {
    // The two heading rows come from consecutive messages: column 1 takes 14010 and 14020, column
    // 5 takes 14014 and 14024.
    SSSetValue(grid, col, 0, GetMsg(14009 + col));
    SSSetValue(grid, col, 1, GetMsg(14019 + col));
  }
  SSSetColorRange(grid, 1, 1, 5, 1, GetSysColor(COLOR_BTNFACE), SS_COLOR_UNCHANGED);
  SSSetColorRange(grid, 1, 2, 1, kGridRows, GetSysColor(COLOR_BTNFACE), SS_COLOR_UNCHANGED);
  // Class and diameter are lists for each set of bars, and the second diameter is a list for the
  // edges. Column 4, the spacing, gets no list because it is typed.
  SSSetCellTypeRange(grid, 2, 2, 3, kGridRows, &list);
  SSSetCellTypeRange(grid, 5, 4, 5, kGridRows, &list);
  SSSetFreeze(grid, 1, 1);
  RECT client;
  SSGetClientRect(grid, &client);
  int header = 0;
  SSGetColWidthInPixels(grid, 0, &header);
  int width = client.right - client.left - header;
  for (int col = 1; col <= 4; ++col) SSSetColWidthInPixels(grid, col, width / 5);
  // The last column takes what the division by 5 left over, less one pixel. A width of 503 gives
  // four columns of 100 and a last one of 503 - 400 - 1 = 102.
  SSSetColWidthInPixels(grid, 5, width - 4 * (width / 5) - 1);
  for (int row = 2; row <= kGridRows; ++row) {
    SSSetValue(grid, 1, row, kRowLabels[row - 2]);
    // The class list is filled before the diameter lists of the same row, whose content depends on
    // the class.
    FillSteelClassCell(grid, 2, row, ReadRow(row).steelClass);
    FillDiameterCell(grid, 3, row);
    if (row >= 4) FillDiameterCell(grid, 5, row);
  }
  // Done last, because the height of wrapped text depends on the column widths and texts set
  // above.
  FitGridRowHeights(grid);
}

bool StripWithFreeEnd() {
  // A strip spans between edges A and B, so the states of C and D don't matter here.
  return EPlate.type == kPlateStrip &&
         (EPlate.edges[0].state == kEdgeFree || EPlate.edges[1].state == kEdgeFree);
}

void GreyRow(HWND grid, int row, int fromColumn, int toColumn, bool grey) {
  // Colour and lock change together, so a cell that looks grey can't be edited either.
  SSSetColorRange(grid, fromColumn, row, toColumn, row,
                  grey ? GetSysColor(COLOR_BTNFACE) : RGB(255, 255, 255), SS_COLOR_UNCHANGED);
  SSSetLockRange(grid, fromColumn, row, toColumn, row, grey);
}

// Brings the page into line with the record. It is called after each change of type, edge state or
// flag, and starts from the record alone, so the change must be stored before the call.
void UpdatePlateGenControls(HWND page) {
  HWND grid = PlateGrid(page);
  bool strip = EPlate.type == kPlateStrip;
  for (int e = 0; e < kPlateEdgeCount; ++e) {
    PlateEdge& edge = EPlate.edges[e];
    bool fixed = edge.state == kEdgeFixed;
    int row = 4 + e;
    // The strip's support bars are Fa whatever the states, while neither end is free.
    bool open = strip ? (e == 0) : fixed;
    GreyRow(grid, row, 2, 4, !open);
    // A flag left from the time the edge was fixed is cleared in the record itself, so it can't
    // take effect while its box is disabled.
    if (!fixed) edge.secondFlag = 0;
    // The second diameter opens for a plate on its contour whose edge is fixed and flagged. With C
    // fixed but not flagged, for example, row 6 has columns 2..4 open and column 5 grey.
    GreyRow(grid, row, 5, 5, strip || !fixed || edge.secondFlag == 0);
    HWND box = GetDlgItem(page, IDC_PLATE_FLAG_A + e);
    EnableWindow(box, fixed);
    CheckDlgButton(page, IDC_PLATE_FLAG_A + e, edge.secondFlag ? BST_CHECKED : BST_UNCHECKED);
  }
  GreyRow(grid, 2, 5, 5, true);
  GreyRow(grid, 3, 5, 5, true);
  SSShowCol(grid, 5, !strip);
  SSShowRow(grid, 3, !strip);
  for (int row = 5; row <= 7; ++row) SSShowRow(grid, row, !strip);
  // A cantilever strip has one set of bars, so its support row goes too and row 2 alone remains
  // below the headings.
  SSShowRow(grid, 4, !StripWithFreeEnd());
  SSSetValue(grid, 1, 2, strip ? "F" : "Fx");
  int stripHidden[] = {IDC_PLATE_EDGE_C, IDC_PLATE_EDGE_C + 1, IDC_PLATE_EDGE_C + 2,
                       IDC_PLATE_EDGE_D, IDC_PLATE_EDGE_D + 1, IDC_PLATE_EDGE_D + 2,
                       IDC_PLATE_FLAG_A, IDC_PLATE_FLAG_A + 1, IDC_PLATE_FLAG_A + 2,
                       IDC_PLATE_FLAG_A + 3, IDC_PLATE_EDGE_LABEL, IDC_PLATE_EDGE_LABEL_C,
                       IDC_PLATE_EDGE_LABEL_D};
  for (int id : stripHidden) ShowWindow(GetDlgItem(page, id), strip ? SW_HIDE : SW_SHOW);
  // ReadPlateGenPage looks at this enabled state to decide whether the top cover is read.
  EnableWindow(GetDlgItem(page, IDC_PLATE_TOP_COVER), !StripWithFreeEnd());
  bool freeEnd = StripWithFreeEnd();
  SetDlgItemTextA(page, IDC_PLATE_LABEL_ENDS,
                  GetMsg(freeEnd ? kMsgEPlateCantileverBars : kMsgEPlateBarsBottomTop));
  // A free end turns the bending over: the main bars lie at the top, so the two labels swap their
  // texts.
  SetDlgItemTextA(page, IDC_PLATE_LABEL_BOTTOM,
                  GetMsg(freeEnd ? kMsgEPlateTopBars : kMsgEPlateBottomBars));
  SetDlgItemTextA(page, IDC_PLATE_LABEL_TOP,
                  GetMsg(freeEnd ? kMsgEPlateBottomBars : kMsgEPlateTopBars));
  if (!strip) FitGridRowHeights(grid);
  // The pictures are owner-drawn from the record, and invalidating them makes DlgPlateGen draw
  // them again with the new state.
  for (int id : {IDC_PLATE_PICTURE_PLAN, IDC_PLATE_PICTURE_BOTTOM, IDC_PLATE_PICTURE_TOP})
    InvalidateRect(GetDlgItem(page, id), nullptr, TRUE);
}

// Lengths in cm go through the section unit, spans through the length unit.
double SectionFactor() { return UnitFactor(UnitSettings.section.factor) * 100; }
double LengthFactor() { return UnitFactor(UnitSettings.length.factor); }

// Pairs a control with the record member it shows, so one loop can serve the fields kept in
// centimetres.
struct CmField {
  int control;
  double EPlateState::*member;
};
const CmField kCmFields[] = {{IDC_PLATE_THICKNESS, &EPlateState::t},
                             {IDC_PLATE_TOP_COVER, &EPlateState::topCover},
                             {IDC_PLATE_BOTTOM_COVER, &EPlateState::bottomCover},
                             {IDC_PLATE_FLIM, &EPlateState::fLim}};

void ShowPlateGenValues(HWND page) {
  for (int id : {IDC_PLATE_UNIT_THICKNESS, IDC_PLATE_UNIT_TOP_COVER, IDC_PLATE_UNIT_BOTTOM_COVER,
                 IDC_PLATE_UNIT_FLIM})
    SetDlgItemTextA(page, id, UnitSettings.section.name);
  for (int id : {IDC_PLATE_UNIT_LX, IDC_PLATE_UNIT_LY})
    SetDlgItemTextA(page, id, UnitSettings.length.name);
  // Showing divides by the factor and reading multiplies by the same one. With a section factor of
  // 0.1 a stored 15 is shown as 150, and a typed 150 is read back as 15.
  for (const CmField& f : kCmFields)
    SetItemQuantity(page, f.control, EPlate.*f.member / SectionFactor(), QuantitySection);
  SetItemQuantity(page, IDC_PLATE_LX, EPlate.Lx / LengthFactor(), QuantityLength);
  SetItemQuantity(page, IDC_PLATE_LY, EPlate.Ly / LengthFactor(), QuantityLength);
  SetItemQuantity(page, IDC_PLATE_GAMMA_S, EPlate.gammaS, QuantityMoment);
  // The grid must exist by now. Spacings pass through no unit factor, neither here nor when they
  // are read.
  HWND grid = PlateGrid(page);
  for (int row = 2; row <= kGridRows; ++row)
    SSSetValue(grid, 4, row, FormatQuantity(ReadRow(row).s, QuantitySection));
}


int ReadPlateGenPage(HWND page) {
  // Values are read into a copy and put into the record at the very end, so a refused field leaves
  // the record as it was. Starting from the record keeps what is skipped below, as well as the
  // classes and diameters picked earlier.
  EPlateState read = EPlate;
  struct Field { int control; double factor; double EPlateState::*member; bool always; };
  const Field fields[] = {
      {IDC_PLATE_THICKNESS, SectionFactor(), &EPlateState::t, true},
      {IDC_PLATE_LX, LengthFactor(), &EPlateState::Lx, true},
      {IDC_PLATE_LY, LengthFactor(), &EPlateState::Ly, true},
      {IDC_PLATE_TOP_COVER, SectionFactor(), &EPlateState::topCover, false},
      {IDC_PLATE_BOTTOM_COVER, SectionFactor(), &EPlateState::bottomCover, true},
      {IDC_PLATE_FLIM, SectionFactor(), &EPlateState::fLim, true},
      {IDC_PLATE_GAMMA_S, 1.0, &EPlateState::gammaS, true}};
  for (const Field& f : fields) {
    // The top cover is skipped while its field is disabled and keeps its former value, so an
    // unused entry can't block the page.
    if (!f.always && !IsWindowEnabled(GetDlgItem(page, f.control))) continue;
    if (!ReadPlateField(page, &read, f.control, f.member, f.factor)) return 1;
  }
  HWND grid = PlateGrid(page);
  for (int row = 2; row <= kGridRows; ++row) {
    // Rows hidden or greyed for the present type are not checked. The order of the tests matters:
    // rows 2 and 3 are settled before `row - 4` is used as an index, which would be negative for
    // them.
    bool used = row == 2 || (EPlate.type == kPlateStrip ? row == 4
                                                        : row == 3 || EPlate.edges[row - 4].state == kEdgeFixed);
    if (!used) continue;
    char text[64] = "";
    SSGetValue(grid, 4, row, text, sizeof text);
    int error = 0;
    double s = ParseDouble(text, &error);
    // Written as a negation so that NaN is refused together with negative numbers; `s < 0` would
    // let it through.
    if (error || !(s >= 0)) {
      // Named by the set in the row's first cell, with the spacing's range.
      char label[16] = "", shown[512];
      // The label is taken from the cell, so the message names the set as the user sees it, "F"
      // for a strip and "Fx" otherwise.
      SSGetValue(grid, 1, row, label, sizeof label);
      const std::string mm = GetMsg(kMsgMillimetres);
      FormatMsg(shown, sizeof shown, kMsgEPlateBarSpacingRange, label, "1", mm.c_str(), "2000",
                mm.c_str());
      SSSetActiveCell(grid, 4, row);
      ShowRtfText(page, shown, GetMsg(kMsgInputErrorTitle), -1);
      return 1;
    }
    if (row == 2) read.Fx.s = s;
    else if (row == 3) read.Fy.s = s;
    else read.edges[row - 4].s = s;
  }
  // Reached when each field and each used row was accepted.
  EPlate = read;
  return 0;
}

void DrawPicture(const DRAWITEMSTRUCT* item, int variant) {
  GdiCanvas canvas(item->hDC);
  DrawPlateScheme(&canvas, CanvasRect{item->rcItem.left, item->rcItem.top, item->rcItem.right,
                                      item->rcItem.bottom},
                  CurrentReportContext(false), EPlate, variant);
}

void InitPlateGen(HWND page) {
  InitFirstSheetPage(page, kSheetPages[PLATE_PAGE_GEN], 1, 1, 0, 0);
  const int controls[] = {IDC_PLATE_TOP_COVER, IDC_PLATE_BOTTOM_COVER, IDC_PLATE_GAMMA_S};
  const int messages[] = {kMsgEPlateCoverToFaceTip, kMsgEPlateCoverToFaceTip, kMsgEPlateGammaSTip};
  AddControlTips(page, 3, controls, messages);
  CheckRadioButton(page, IDC_PLATE_STRIP, IDC_PLATE_CONTOUR,
                   EPlate.type == kPlateStrip ? IDC_PLATE_STRIP : IDC_PLATE_CONTOUR);
  const int radios[] = {IDC_PLATE_EDGE_A, IDC_PLATE_EDGE_B, IDC_PLATE_EDGE_C, IDC_PLATE_EDGE_D};
  for (int e = 0; e < kPlateEdgeCount; ++e)
    CheckRadioButton(page, radios[e], radios[e] + 2, radios[e] + EPlate.edges[e].state);
  // The order counts: the grid must exist before its rows are greyed and hidden, and before the
  // spacings are written into it.
  CreatePlateGrid(page);
  UpdatePlateGenControls(page);
  ShowPlateGenValues(page);
}

bool HandleGridMessage(HWND page, UINT message, LPARAM lparam) {
  if (message == SSN_FITROWHEIGHTS) {
    FitGridRowHeights(PlateGrid(page));
    return true;
  }
  if (message != SSN_COMBOSELCHANGE || !lparam) return false;
  const SS_CELLCOORD* cell = reinterpret_cast<const SS_CELLCOORD*>(lparam);
  HWND grid = PlateGrid(page);
  int row = cell->Row, col = cell->Col;
  // The heading rows hold no bars. The message still counts as handled, and no row below 2 reaches
  // the index `row - 4`.
  if (row < 2 || row > kGridRows) return true;
  if (col == 2) {
    int selection = static_cast<int>(SSComboBoxSendMessage(grid, 2, row, CB_GETCURSEL, 0, 0));
    // An empty selection comes back as a negative number and is not stored. The class is stored
    // before the diameter lists are refilled, since they read it from the record.
    if (selection >= 0 && selection < 9) StoreClass(row, selection);
    FillDiameterCell(grid, 3, row);
    if (row >= 4) FillDiameterCell(grid, 5, row);
  } else if (col == 3 || col == 5) {
    char text[64] = "";
    SSGetValue(grid, col, row, text, sizeof text);
    int error = 0;
    double d = ParseDouble(text, &error);
    if (!error) StoreDiameter(row, col, d);
  }
  return true;
}

bool HandleGenCommand(HWND page, int id) {
  if (id == IDC_PLATE_STRIP || id == IDC_PLATE_CONTOUR) {
    int type = id == IDC_PLATE_STRIP ? kPlateStrip : kPlateContour;
    // Clicking the type already chosen changes nothing, which spares the refresh and the flicker
    // of the pictures.
    if (EPlate.type == type) return true;
    EPlate.type = type;
    CheckRadioButton(page, IDC_PLATE_STRIP, IDC_PLATE_CONTOUR, id);
    UpdatePlateGenControls(page);
    return true;
  }
  const int radios[] = {IDC_PLATE_EDGE_A, IDC_PLATE_EDGE_B, IDC_PLATE_EDGE_C, IDC_PLATE_EDGE_D};
  for (int e = 0; e < kPlateEdgeCount; ++e) {
    // Each edge owns three consecutive ids, and the distance from the first is its new state.
    if (id < radios[e] || id > radios[e] + 2) continue;
    if (EPlate.edges[e].state != id - radios[e]) {
      EPlate.edges[e].state = id - radios[e];
      CheckRadioButton(page, radios[e], radios[e] + 2, id);
      UpdatePlateGenControls(page);
    }
    return true;
  }
  if (id >= IDC_PLATE_FLAG_A && id < IDC_PLATE_FLAG_A + kPlateEdgeCount) {
    EPlate.edges[id - IDC_PLATE_FLAG_A].secondFlag = IsDlgButtonChecked(page, id) == BST_CHECKED;
    UpdatePlateGenControls(page);
    return true;
  }
  if (id == IDC_PLATE_AREAS) {
    // The areas are computed from the record, so the typed spacings must be read into it first.
    // When one is refused, its message has been shown and the dialog doesn't open.
    if (ReadPlateGenPage(page) == 0)
      DialogBoxParamA(ResourceModule, "PlateSq", page, DlgPlateSq, 0);
    return true;
  }
  return false;
}

// ---- "PlateSq" --------------------------------------------------------------------------

void FillPlateSqGrid(HWND grid) {
  SSSetGrayAreaColor(grid, GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNTEXT));
  SetGridStandardTextTip(grid);
  SSSetMaxCols(grid, 2);
  SSSetMaxRows(grid, 6);
  SSSetRowHeaderDisplay(grid, 0);
  SSSetValue(grid, 1, 0, " ");
  SSSetValue(grid, 2, 0, GetMsg(kMsgEPlateAreaColumn));
  RECT client;
  SSGetClientRect(grid, &client);
  int header = 0;
  SSGetColWidthInPixels(grid, 0, &header);
  int width = client.right - client.left - header;
  // The captions get three quarters of the width and the areas one quarter: 300 and 100 of 400
  // pixels.
  SSSetColWidthInPixels(grid, 1, width * 15 / 20);
  SSSetColWidthInPixels(grid, 2, width * 5 / 20);
  if (CalcButton)
    if (HFONT font = reinterpret_cast<HFONT>(SendMessageA(CalcButton, WM_GETFONT, 0, 0)))
      SSSetFontRange(grid, -1, -1, -1, -1, font, FALSE);
  SSSetOperationMode(grid, 1);
  SS_CELLTYPE text;
  SSSetTypeStaticText(grid, &text, SS_TEXT_WORDWRAP);
  SSSetCellTypeRange(grid, 1, 1, 2, 6, &text);
  // Rows 1-4 the edges A-D, 5 Fx, 6 Fy.
  double d[6], s[6];
  for (int e = 0; e < kPlateEdgeCount; ++e) {
    d[e] = EPlate.edges[e].d;
    s[e] = EPlate.edges[e].s;
  }
  d[4] = EPlate.Fx.d;
  s[4] = EPlate.Fx.s;
  d[5] = EPlate.Fy.d;
  s[5] = EPlate.Fy.s;
  bool strip = EPlate.type == kPlateStrip;
  for (int i = 0; i < 6; ++i) {
    // The captions are consecutive messages in the order of the rows, edges first and the span
    // bars after them.
    SSSetValue(grid, 1, i + 1, GetMsg(kMsgEPlateEdgeBarsA + i));
    // A spacing of 0 leaves the cell empty and avoids dividing by it. One bar has the area pi d² /
    // 4 and a metre holds 1000 / s bars, so with d and s in mm the factor 10 gives cm² per metre:
    // d = 10 and s = 200 give about 3.93.
    if (s[i] > 0)
      SSSetValue(grid, 2, i + 1,
                 FormatQuantity(10 * 3.14159265358979 * d[i] * d[i] / (4 * s[i]), QuantityOther));
    // A strip shows its span bars and, unless an end is free, the support bars kept under edge A.
    // Otherwise both span rows and the fixed edges are shown.
    bool shown = strip ? (i == 4 || (i == 0 && !StripWithFreeEnd()))
                       : (i >= 4 || EPlate.edges[i].state == kEdgeFixed);
    SSShowRow(grid, i + 1, shown);
  }
  // Comes after the loop, which has just written the captions of the edge and of Fx into these two
  // rows.
  if (strip) {
    SSSetValue(grid, 1, 5, GetMsg(kMsgEPlateStripSpanBars));
    SSSetValue(grid, 1, 1, GetMsg(kMsgEPlateStripSupportBars));
  }
}

}  // namespace

bool ReadPlateField(HWND page, EPlateState* read, int control, double EPlateState::*member,
                    double factor) {
  double value = 0;
  // An unreadable or infinite entry becomes NaN, which lets the range check below deal with it
  // like a value out of range instead of needing a message of its own.
  read->*member = GetItemDouble(page, control, &value) && std::isfinite(value)
                      ? value * factor
                      : std::numeric_limits<double>::quiet_NaN();
  FieldProblem problem;
  // The check is asked about this control alone, so fields of the copy not read yet can't be
  // reported here.
  if (!FindEPlateRangeProblem(*read, control, &problem)) return true;
  char text[1024];
  FormatFieldProblem(problem, text, sizeof text);
  ShowRtfText(page, text, GetMsg(kMsgInputErrorTitle), control);
  return false;
}

// The index is not checked; it must be one of the PLATE_PAGE_ constants.
const SheetPage& EPlatePage(int index) { return kSheetPages[index]; }

void AddEPlateResultsPage() {
  HWND sheet = GetSheetWindow();
  if (!sheet) return;
  int index = AddSheetPage(&EPlateResultsPage, kResultsTemplate);
  // A negative index means there is no page to select, and the current tab stays.
  if (index >= 0) PropSheet_SetCurSel(sheet, nullptr, index);
}

void RemoveEPlateResultsPage() { RemoveSheetPage(&EPlateResultsPage); }

int CalculateEPlate(HWND page) {
  // Problems found on the way are shown through the callback, which gets this page as its context,
  // so nothing is left to report when the input is refused.
  int refused = CalcEPlate(&EPlate, &EPlateWork, &EPlateWarnings, {page, ShowPlateProblem});
  if (refused) return 1;
  AddEPlateResultsPage();
  return 0;
}

bool HandlePlateInputMessage(HWND page, UINT message, WPARAM wparam, LPARAM lparam,
                             const SheetPage& info) {
  if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lparam)->code == PSN_SETACTIVE) {
    if (CalcButton) EnableWindow(CalcButton, TRUE);
    // The results may no longer match once an input page is open, so Report is shut off there.
    if (ReportButton) EnableWindow(ReportButton, FALSE);
    return false;  // the kit goes on with the page's index and values
  }
  if (message == WM_COMMAND && LOWORD(wparam) == CalcButtonId) {
    // A non-zero read means the user has already seen a message, so the calculation is not
    // started. The command counts as handled either way.
    if (!info.read || info.read(page) == 0) CalculateEPlate(page);
    return true;
  }
  return false;
}

INT_PTR CALLBACK DlgPlateGen(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  const SheetPage& info = kSheetPages[PLATE_PAGE_GEN];
  switch (message) {
    case WM_INITDIALOG:
      InitPlateGen(page);
      return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      // Any control other than the plan and the bottom picture is drawn as variant 2, the top
      // bars.
      int variant = item->CtlID == IDC_PLATE_PICTURE_PLAN ? 0
                    : item->CtlID == IDC_PLATE_PICTURE_BOTTOM ? 1 : 2;
      DrawPicture(item, variant);
      return TRUE;
    }
    case WM_COMMAND:
      // Commands this page doesn't know, Calculate among them, fall through to the shared handler
      // below.
      if (HandleGenCommand(page, LOWORD(wparam))) return TRUE;
      break;
    default:
      if (HandleGridMessage(page, message, lparam)) return TRUE;
  }
  // No return here: the same notification must still reach the shared handler, which sets the
  // buttons, and then the kit.
  if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lparam)->code == PSN_SETACTIVE)
    FitGridRowHeights(PlateGrid(page));
  if (HandlePlateInputMessage(page, message, wparam, lparam, info)) return TRUE;
  INT_PTR result = FALSE;
  if (HandleSheetPageMessage(page, message, wparam, lparam, info, &result)) return result;
  return FALSE;
}

INT_PTR CALLBACK DlgEPlateExpertRes(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  // The binding is fetched anew for each message, which also refreshes the copied results it
  // points to.
  return HandleExpertResPage(page, message, wparam, lparam, ResultsBinding());
}

INT_PTR CALLBACK DlgPlateSq(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      CenterWindow(GetParent(dialog), dialog);
      FillPlateSqGrid(GetDlgItem(dialog, IDC_PLATESQ_GRID));
      // Posted and not sent, so the row heights are fitted once the dialog's initialisation is
      // over.
      PostMessageA(dialog, SSN_FITROWHEIGHTS, 0, 0);
      return TRUE;
    case SSN_FITROWHEIGHTS:
      FitGridRowHeights(GetDlgItem(dialog, IDC_PLATESQ_GRID));
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wparam) == IDCANCEL) EndDialog(dialog, 2);
      return TRUE;
    case WM_CLOSE:
      EndDialog(dialog, 2);
      return TRUE;
  }
  return FALSE;
}

void RunEPlate() { RunModeSheet(kMode); }
