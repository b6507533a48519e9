// The column checking mode: its sheet of the shared column pages bound to the checking
// record, the crack page while the column is planar, the calculation started from any input
// page and the results page with each part's governing check, its bar and its chart.
#include "column/ecolumn_mode.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "column/column_checks_win32.h"
#include "column/column_general_page.h"
#include "column/column_load_page.h"
#include "column/column_material_pages_win32.h"
#include "column/column_parts_page.h"
#include "beam/abeam_report_win32.h"
#include "column/ecolumn_calc.h"
#include "column/ecolumn_report.h"
#include "frame/config.h"
#include "frame/expert_res_page.h"
#include "frame/launchers.h"
#include "frame/menu_dialog.h"
#include "frame/messages.h"
#include "frame/sheet_kit.h"
#include "output/chart.h"
#include "output/report_context.h"
#include "output/report_helpers.h"
#include "output/rtf_picture.h"

namespace {

constexpr int kCaption = kEColumnSheetCaption;
constexpr int kModeCommand = kEColumnCommand;
constexpr DWORD kHelpContext = 2003;
constexpr int kPartsPage = 3;
// The crack page joins the four fixed pages while the column is planar; the results page
// follows the last input page.
constexpr int kCrackPage = 4;
constexpr int kCrackTitle = 11632;

SheetAddedPage CrackPage;
SheetAddedPage ResultsPage;
ColumnGeneralPictures GeneralPictures;
HBITMAP LoadPicture;

void CalculateEColumn(HWND page);
void AddCrackPage();
void RemoveCrackPage();

void SetDefaults() {
  SetEColumnDefaults(&EColumn);
  StartEColumnState(&EColumn);
}
void ResetRunState() {
  CrackPage = {};
  ResultsPage = {};
}
void FreePictures() {
  FreeColumnGeneralPictures(&GeneralPictures);
  FreeColumnPicture(&LoadPicture);
}

extern const ColumnGeneralBinding kGeneral;
extern const ColumnLoadBinding kLoads;
extern const ColumnPartsBinding kParts;
const BeamMaterialBinding& Materials();

const SheetPageTemplate kPages[] = {
    {"EColGen", DlgColumnGeneral, reinterpret_cast<LPARAM>(&kGeneral), 0},
    {"ColLoad", DlgColumnLoad, reinterpret_cast<LPARAM>(&kLoads), 0},
    {"BeamBet", DlgBeamBet, reinterpret_cast<LPARAM>(&Materials()), 0},
    {"ColParts", DlgColParts, reinterpret_cast<LPARAM>(&kParts), 0}};

constexpr ModeSheet MakeEColumnSheet() {
  ModeSheet sheet = MakeModeSheet(kCaption, kModeCommand, kPages);
  sheet.record = &EColumn;
  sheet.recordSize = sizeof EColumn;
  sheet.recordName = "EColumn";
  sheet.check = CheckEColumnStateRecord;
  sheet.setDefaults = SetDefaults;
  sheet.resetRunState = ResetRunState;
  sheet.freeBuffers = FreePictures;
  return sheet;
}
constexpr ModeSheet kMode = MakeEColumnSheet();

const ColumnGeneralBinding kGeneral = {&kMode,
                                       &EColumn,
                                       kHelpContext,
                                       {23311, 23303, 23315, 23316},
                                       25010,
                                       &GeneralPictures,
                                       true,
                                       nullptr,
                                       AddCrackPage,
                                       RemoveCrackPage,
                                       CalculateEColumn};
const ColumnLoadBinding kLoads = {&kMode, &EColumn, kHelpContext, CalculateEColumn, &LoadPicture};
const ColumnPartsBinding kParts = {&kMode, &EColumn, kHelpContext, kPartsPage, CalculateEColumn};

const BeamMaterialBinding& Materials() {
  static const BeamMaterialBinding binding =
      MakeColumnMaterialBinding(&kMode, &EColumn, false, kHelpContext, CalculateEColumn, kCrackPage);
  return binding;
}

void AddCrackPage() {
  static const SheetPageTemplate crack = {"BeamTr", DlgBeamTr,
                                          reinterpret_cast<LPARAM>(&Materials()), kCrackTitle};
  AddSheetPage(&CrackPage, crack);
}
void RemoveCrackPage() { RemoveSheetPage(&CrackPage); }

// ---- the results page ----------------------------------------------------------------

// The page reads each part's largest factor from a copy: the record is packed.
double ShownWorst[kColumnMaxParts];

void RefreshShownWorst() {
  std::memcpy(ShownWorst, EColumn.ColumnPartFactors.Worst, sizeof ShownWorst);
}

// A part's row: its number and the name of its governing check (none when none governs).
void PartText(int part, int column, char* text, int size) {
  if (column == 1) {
    std::snprintf(text, static_cast<std::size_t>(size), "%d", part + 1);
    return;
  }
  const int check = EColumn.ColumnPartFactors.CheckId[part];
  // The library's name holds its clauses after a '!': written whole, as the report does.
  std::snprintf(text, static_cast<std::size_t>(size), "%s", check ? ReportCheckName(check).c_str() : "");
}
void PartChart(HWND, int part) {
  double factors[kCheckFactorCount];
  std::memcpy(factors, EColumn.ColumnPartFactors.Factors[part], sizeof factors);
  ShowChart(factors, kCheckFactorCount, 6000);
}

int WriteReport(HWND) {
  if (WriteEColumnReport(CurrentReportContext(true), EColumn, ABeamReportPicturesOfThePlatform(),
                         GetMessageLevel(), RebarSwitch))
    ShowRtfReport();
  return 0;
}

// The results page follows the crack page of a planar column.
const SheetPage kResultsPlanar = {&kMode, kCrackPage + 1, kHelpContext, nullptr, nullptr};
const SheetPage kResultsSpatial = {&kMode, kCrackPage, kHelpContext, nullptr, nullptr};

ExpertResBinding MakeResultsBinding(const SheetPage* info) {
  static const int kHeadings[] = {11596, 11601, 11602, 11603};
  static const int kWidths[] = {2, 8, 3, 7};
  ExpertResBinding b{info, &ResultsPage, ShownWorst, kColumnMaxParts, 6000, WriteReport, nullptr, 0};
  b.textColumns = 2;
  b.headings = kHeadings;
  b.widths = kWidths;
  b.rowText = PartText;
  b.rowShown = [](int) { return true; };  // every part, whatever its factor
  b.click = PartChart;
  return b;
}

const ExpertResBinding& ResultsBinding() {
  RefreshShownWorst();
  static ExpertResBinding planar = MakeResultsBinding(&kResultsPlanar);
  static ExpertResBinding spatial = MakeResultsBinding(&kResultsSpatial);
  ExpertResBinding& b = EColumn.Planar == 1 ? planar : spatial;
  b.count = std::clamp(static_cast<int>(EColumn.PartCount), 1, kColumnMaxParts);
  return b;
}

INT_PTR CALLBACK DlgEColumnExpertRes(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  return HandleExpertResPage(page, message, wparam, lparam, ResultsBinding());
}

void CalculateEColumn(HWND) {
  HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  const ArmCallSettings settings = {GetCodeFlag(), GetMaxPercent()};
  ColumnCalcResult result = CheckEColumn(&EColumn, settings, GetColumnSheetSink(),
                                         ColumnStationForces, &ColumnEnvelopes);
  SetCursor(old ? old : LoadCursorA(nullptr, IDC_ARROW));
  if (result.status == kColumnCalcStopped) {
    ShowColumnCalcStop(result);
    return;
  }
  if (result.status != kColumnCalcDone) return;
  static const SheetPageTemplate results = {"ExpertRes", DlgEColumnExpertRes, 0, 0};
  int index = AddSheetPage(&ResultsPage, results);
  if (index >= 0) PropSheet_SetCurSel(GetSheetWindow(), nullptr, index);
}

}  // namespace

void RunEColumn() { RunModeSheet(kMode); }
