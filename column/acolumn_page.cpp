// The column reinforcement mode's sheet: the general page with its segment grid, the loads
// and concrete pages, the crack page of a planar column, and the launcher.
#include "column/acolumn_messages.h"
#include "column/acolumn_mode.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "beam/beam_material_pages.h"
#include "column/column_general_page.h"
#include "column/column_ids.h"
#include "column/column_load_page.h"
#include "column/column_parts_rules.h"
#include "column/column_material_pages_win32.h"
#include "column/column_state.h"
#include "frame/app.h"
#include "frame/bad_value_box.h"
#include "frame/controls.h"
#include "frame/grid_tools.h"
#include "frame/launchers.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/units.h"
#include "grid/spread.h"
#include "output/report_helpers.h"

namespace {

// Ties the AColumn record to the sheet's pages through binding structures that hand each page
// procedure the record and the callbacks for what is special to this mode. The segment callbacks
// move data both ways: ShowSegments writes the record into the grid and ReadSegments brings the
// typed lengths back. Lengths stay in the record's own unit, and percent is a way of showing and
// typing them. The crack page is added and removed while the sheet runs, so its state has to be
// reset before each run.
constexpr DWORD kAColumnHelp = 5;
constexpr int kCrackPageIndex = 3;

// Declared ahead because the page table needs their addresses, while the bindings name callbacks
// that are defined further down.
extern const ColumnGeneralBinding kGeneral;
extern const ColumnLoadBinding kLoads;
const BeamMaterialBinding& Materials();

const SheetPageTemplate kAColumnPages[] = {
    {"ColGen", DlgColumnGeneral, reinterpret_cast<LPARAM>(&kGeneral), 0},
    {"ColLoad", DlgColumnLoad, reinterpret_cast<LPARAM>(&kLoads), 0},
    {"BeamBet", DlgBeamBet, reinterpret_cast<LPARAM>(&Materials()), 0}};

const BeamMaterialBinding& Materials() {
  // Built on the first call, so the page table and AddCrackPage share one finished binding
  // whichever asks first.
  static const BeamMaterialBinding binding = MakeColumnMaterialBinding(
      &kAColumnSheet, &AColumn, true, kAColumnHelp, CalculateAColumn, kCrackPageIndex);
  return binding;
}

SheetAddedPage crackPage;
void AddCrackPage() {
  static const SheetPageTemplate crack = {"BeamTr", DlgBeamTr,
                                          reinterpret_cast<LPARAM>(&Materials()), 11632};
  AddSheetPage(&crackPage, crack);
}
void RemoveCrackPage() { RemoveSheetPage(&crackPage); }

// A ring keeps only the first result set.
void KeepResultSets(ColumnState* record) {
  // Setting the first flag every time also means CheckAColumnInput does not refuse the record for
  // having no result set.
  record->ResultSet1 = 1;
  record->ResultSet2 = record->Section.type == kSectionRing ? 0 : 1;
}

// ---- The segment grid ------------------------------------------------------------------

HWND Grid(HWND page) { return GetDlgItem(page, IDC_COLGEN_GRID); }
// Clamped to 1..kColumnMaxParts: a stored 0 counts as one segment, and loops over the segments
// cannot run past the maximum.
int Segments() { return AColumn.PartCount < 1 ? 1 : AColumn.PartCount > kColumnMaxParts ? kColumnMaxParts : AColumn.PartCount; }
double LengthFactor() { return UnitFactor(UnitSettings.length.factor); }

void InitSegments(HWND page) {
  HWND grid = Grid(page);
  SSSetGrayAreaColor(grid, GetSysColor(COLOR_BTNFACE), SS_COLOR_UNCHANGED);
  SetGridStandardTextTip(grid);
  if (CalcButton) {
    HFONT font = reinterpret_cast<HFONT>(SendMessageA(CalcButton, WM_GETFONT, 0, 0));
    if (font) SSSetFontRange(grid, SS_ALLCOLS, SS_ALLROWS, SS_ALLCOLS, SS_ALLROWS, font, FALSE);
  }
  SSSetMaxCols(grid, 2);
  // One row more than the segments: row 1 holds the unit, so segment i, counted from 0, sits in
  // row i + 2.
  SSSetMaxRows(grid, 1 + kColumnMaxParts);
  SSSetRowHeaderDisplay(grid, 0);
  RECT client = {};
  SSGetClientRect(grid, &client);
  int header = 0;
  SSGetColWidthInPixels(grid, 0, &header);
  const int width = client.right - client.left - header;
  // The two columns take 1/2 and 9/20 of the width, leaving 1/20 free: 200 pixels give 100 and 90.
  SSSetColWidthInPixels(grid, 1, width / 2);
  SSSetColWidthInPixels(grid, 2, width * 9 / 20);
  SS_CELLTYPE text;
  SSSetTypeStaticText(grid, &text, 0x44);
  // Static cells cover the unit row and the number column, which leaves column 2 from row 2 down
  // for typing.
  SSSetCellTypeRange(grid, 1, 1, 2, 1, &text);
  SSSetCellTypeRange(grid, 1, 1, 1, 1 + kColumnMaxParts, &text);
  SSSetColorRange(grid, 1, 1, 2, 1, GetSysColor(COLOR_BTNFACE), SS_COLOR_UNCHANGED);
  SSSetValue(grid, 1, SS_HEADER, GetMsg(kMsgAColumnSegment));
  SSSetValue(grid, 2, SS_HEADER, "L");
  for (int i = 1; i <= kColumnMaxParts; ++i) SSSetValue(grid, 1, i + 1, std::to_string(i).c_str());
  // Emptied first so that a second call does not double the list. Entry k must read k + 1, because
  // ShowSegments and SegmentCommand convert between index and count that way.
  SendDlgItemMessageA(page, IDC_COLGEN_SEGMENTS, CB_RESETCONTENT, 0, 0);
  for (int i = 1; i <= kColumnMaxParts; ++i)
    SendDlgItemMessageA(page, IDC_COLGEN_SEGMENTS, CB_ADDSTRING, 0,
                        reinterpret_cast<LPARAM>(std::to_string(i).c_str()));
}

void ShowSegments(HWND page) {
  HWND grid = Grid(page);
  const int n = Segments();
  // A single segment spans the whole height. Its grid is hidden below, so the length cannot be
  // typed.
  if (n == 1) AColumn.PartLengths[0] = AColumn.Height;
  SendDlgItemMessageA(page, IDC_COLGEN_SEGMENTS, CB_SETCURSEL, n - 1, 0);
  const bool percent = AColumn.LengthsInPercent != 0;
  CheckRadioButton(page, IDC_COLUMN_ABSOLUTE, IDC_COLUMN_PERCENT,
                   percent ? IDC_COLUMN_PERCENT : IDC_COLUMN_ABSOLUTE);
  SSSetValue(grid, 2, 1, percent ? "%" : UnitSettings.length.name);
  for (int i = 0; i < kColumnMaxParts; ++i) {
    // Rows past the count are hidden, but their lengths stay in the record and show again when the
    // count is raised.
    SSShowRow(grid, i + 2, i < n);
    if (i >= n) continue;
    const double length = AColumn.PartLengths[i];
    // A length of 1.5 in a height of 3 shows as 50 percent; a height of 0 shows "0" instead of
    // dividing by it.
    const char* shown =
        percent ? (AColumn.Height > 0 ? FormatQuantity(length / AColumn.Height * 100, QuantityCoefficient) : "0")
                : FormatQuantity(length / LengthFactor(), QuantityLength);
    SSSetValue(grid, 2, i + 2, shown);
  }
  const int show = n == 1 ? SW_HIDE : SW_SHOW;
  for (int id : {IDC_COLGEN_GRID, IDC_COLUMN_ABSOLUTE, IDC_COLUMN_PERCENT, IDC_COLGEN_GRID_LABEL})
    ShowWindow(GetDlgItem(page, id), show);
}

int ReadSegments(HWND page) {
  // The height comes from the page's field, not from AColumn.Height, so the lengths are judged
  // against what is typed now.
  double height = 0;
  if (!ReadFieldInRange(page, IDC_COLGEN_HEIGHT, nullptr, ColumnHeightRange(), &height)) return 1;
  const int n = Segments();
  if (n == 1) {
    AColumn.PartLengths[0] = height;
    return 0;
  }
  HWND grid = Grid(page);
  // Whether the parts make up the height is the sum's own rule.
  const bool percent = AColumn.LengthsInPercent != 0;
  const FieldRange range =
      ColumnPartLengthRange(percent, height, LengthFactor(), UnitSettings.length.name);
  for (int i = 0; i < n; ++i) {
    char text[64] = "";
    SSGetValue(grid, 2, i + 2, text, sizeof text);
    int error = 0;
    // Scaled before the comparison, so low and high are limits in the record's unit, the one the
    // length is stored in. The finite test is needed because NaN would pass both comparisons.
    const double v = ParseDouble(text, &error) * range.factor;
    if (error || !std::isfinite(v) || v < range.low || v > range.high) {
      SetFocus(grid);
      SSSetActiveCell(grid, 2, i + 2);
      char heading[64] = "";
      SSGetValue(grid, 2, SS_HEADER, heading, sizeof heading);
      ShowFieldRangeMessage(page, -1, heading, range);
      return 1;
    }
    // Stored one at a time: a refusal at segment 3 leaves 1 and 2 updated, and 3 onwards as the
    // record had them.
    AColumn.PartLengths[i] = v;
  }
  return 0;
}

bool SegmentCommand(HWND page, int id, int code) {
  if (id == IDC_COLGEN_SEGMENTS) {
    if (code == CBN_SELENDOK || code == CBN_SELCHANGE) {
      const LRESULT at = SendDlgItemMessageA(page, id, CB_GETCURSEL, 0, 0);
      // CB_GETCURSEL gives a negative value when nothing is selected, which counts as one segment.
      AColumn.PartCount = at < 0 ? 1 : static_cast<int32_t>(at) + 1;
      ShowSegments(page);
    }
    return true;
  }
  if (id == IDC_COLUMN_ABSOLUTE || id == IDC_COLUMN_PERCENT) {
    const int mode = id == IDC_COLUMN_PERCENT ? 1 : 0;
    // Clicking the mode already in force does nothing. On a real change the reading must come
    // before the switch, or a 50 typed as percent would be taken as a length.
    if (IsDlgButtonChecked(page, id) == BST_CHECKED && AColumn.LengthsInPercent != mode) {
      ReadSegments(page);  // in the old mode; a bad entry is reported, the others are kept
      AColumn.LengthsInPercent = mode;
      ShowSegments(page);
    }
    return true;
  }
  return false;
}

ColumnGeneralPictures pictures;
HBITMAP loadPicture;

const ColumnGeneralBinding kGeneral = {
    &kAColumnSheet, &AColumn, kAColumnHelp, {23001, 23003, 23005, 23006}, 25010, &pictures,
    false, KeepResultSets, AddCrackPage, RemoveCrackPage, CalculateAColumn, InitSegments,
    ShowSegments, ReadSegments, SegmentCommand};
const ColumnLoadBinding kLoads = {&kAColumnSheet, &AColumn, kAColumnHelp, CalculateAColumn,
                                  &loadPicture};

int CheckAndStart(void* record) {
  // The result is taken before StartAColumnState touches the record, and that start runs whatever
  // the check returned.
  const int result = CheckColumnStateRecord(record);
  StartAColumnState(static_cast<ColumnState*>(record));
  return result;
}
void SetDefaults() { PrepareColumnState(kColumnReinforcementMode, false); }
void ResetRun() {
  // An added page belongs to one run of the sheet, so what the previous run left is dropped before
  // AddCrackPage can use it.
  crackPage = SheetAddedPage();
  ResetAColumnResultsPage(&kAColumnSheet);
}
void FreeBuffers() {
  FreeColumnGeneralPictures(&pictures);
  FreeColumnPicture(&loadPicture);
}

constexpr ModeSheet MakeAColumnSheet() {
  // Gathers just addresses, sizes and names, so the sheet can be a compile-time constant even
  // though the page table's contents are filled in at start-up.
  ModeSheet sheet = MakeModeSheet(kAColumnSheetCaption, kAColumnCommand, kAColumnPages);
  sheet.record = &AColumn;
  sheet.recordSize = sizeof AColumn;
  sheet.recordName = "AColumn";
  sheet.check = CheckAndStart;
  sheet.setDefaults = SetDefaults;
  sheet.resetRunState = ResetRun;
  sheet.freeBuffers = FreeBuffers;
  return sheet;
}

}  // namespace

const ModeSheet kAColumnSheet = MakeAColumnSheet();

void RunAColumn() { RunModeSheet(kAColumnSheet); }
