// The column reinforcement mode's calculation from its pages, the results page's binding,
// the column preview and the hand-over to column checking.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>

#include "beam/abeam_report_win32.h"
#include "beam/beam_results_page.h"
#include "column/acolumn_calc.h"
#include "column/acolumn_handover.h"
#include "column/acolumn_mode.h"
#include "column/acolumn_report.h"
#include "column/acolumn_results.h"
#include "column/column_checks_win32.h"
#include "column/column_messages.h"
#include "column/column_page_pictures_win32.h"
#include "column/column_pictures.h"
#include "frame/app.h"
#include "frame/config.h"
#include "frame/messages.h"
#include "frame/mode_numbers.h"
#include "output/report_context.h"
#include "output/rtf_message_box.h"
#include "output/rtf_picture.h"

namespace {

// Connects the shared results page to the column being designed, the global AColumn. A calculation
// that succeeds adds the page to the sheet and selects it; from then on the page's messages go to
// the shared handler, which reaches this mode through the function pointers of kAColumnResults.
// Those callbacks read AColumn afresh at each call, so they show its current state and not a copy.
// Hand-over builds a separate column for the checking mode and switches to it only when the rules
// hold.
constexpr DWORD kAColumnResultsHelp = 5;

SheetAddedPage acolumnResultsPage;
const SheetPageTemplate kAColumnResultsTemplate = {"BeamRes", DlgAColumnBeamRes, 0, 0};

ArmCallSettings Settings() { return ArmCallSettings{GetCodeFlag(), GetMaxPercent()}; }

// The page sits one place later in the sheet of a planar column, so the index depends on the
// record and is worked out after each successful calculation.
int ResultsPageIndex() { return AColumn.Planar == 1 ? 4 : 3; }

ColumnCalcResult Calculate() {
  HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  const ColumnCalcResult result = CalcAColumn(&AColumn, Settings(), GetColumnSheetSink(),
                                              ColumnStationForces, &ColumnEnvelopes);
  // SetCursor returns null when there was no cursor before; the arrow then replaces the wait
  // cursor. The cursor is restored before ShowColumnCalcStop, so nothing that call shows appears
  // under the wait cursor.
  SetCursor(old ? old : LoadCursorA(nullptr, IDC_ARROW));
  ShowColumnCalcStop(result);
  return result;
}

bool UserValueOn() { return AColumn.UserValueFlag != 0; }
double UserValue() { return AColumn.UserValue; }
void SetUserValue(bool on, double value) {
  AColumn.UserValueFlag = on ? 1 : 0;
  // The value is stored even when the flag is off.
  AColumn.UserValue = value;
}

std::vector<QuantityEntry> Quantities() { return BuildAColumnQuantityList(AColumn); }

void DrawQuantity(Canvas* canvas, const CanvasRect& box, int quantity, const char* title) {
  double values[kColumnMaxParts] = {};
  // Same limits as the table and the empty test use, so the diagram covers the same segments.
  // Entries past n stay 0, and a segment without result arrives as -1, which the diagram marks in
  // red.
  const int n = AColumn.PartCount < 1 ? 1 : AColumn.PartCount > kColumnMaxParts ? kColumnMaxParts
                                                                                : AColumn.PartCount;
  GetAColumnQuantity(AColumn, n, quantity, values);
  DrawAColumnAreaDiagram(canvas, box, CurrentReportContext(false), AColumn, values,
                         AColumn.PartLengths, title);
}

bool Recalculate(HWND) { return Calculate().status == kColumnCalcDone; }

int Report(HWND) {
  const int complete =
      WriteAColumnReport(CurrentReportContext(true), AColumn, ABeamReportPicturesOfThePlatform());
  // A result of 0 means that no report file opened or that the report was abandoned; nothing is
  // shown then, and the page gets the 0 back.
  if (complete) ShowRtfReport();
  return complete;
}

void DrawDesignedColumn(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                        const void* column) {
  // The cast relies on Preview binding the address of a ColumnState together with this function;
  // the pair must be changed together.
  DrawColumnPreview(canvas, box, context, *static_cast<const ColumnState*>(column));
}

void Preview(HWND page) {
  PreviewBinding binding{DrawDesignedColumn, &AColumn};
  binding.maximised = true;  // the designed column fills the screen
  ShowColumnPreview(page, binding);
}

ResultsTable Table() { return BuildAColumnTable(CurrentReportContext(false), AColumn); }

int LegendBitmap() {
  switch (AColumn.Section.type) {
    case kSectionRect: return 23100;
    case kSectionI: return 23103;
    case kSectionRing: return 23006;
    default: return 0;  // the T-forms have no legend of their own
  }
}

ColumnState handedColumn;  // built here, committed only when every rule holds

void HandOver(HWND page, int) {
  // The crack page's diameters of a planar column, or those asked in "EXP_COL".
  double bar = AColumn.Concrete.barDiameter, tie = AColumn.Concrete.transDiameter;
  // Cancelling here leaves both modes as they were, since nothing has been built or committed yet.
  if (!AskBarDiameters(page, AColumnHandOverAsksDiameters(AColumn), AColumn.Steel.longClass,
                       AColumn.Steel.transClass, &bar, &tie))
    return;
  const FieldProblem problem = MakeEColumnFromAColumn(AColumn, bar, tie, &handedColumn);
  // Message 0 means that every rule held. Otherwise the problem is shown and the column is not
  // committed.
  if (problem.message != 0) {
    char text[1024], caption[256];
    FormatAColumnHandOverProblem(problem, text, sizeof text);
    std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgProgramTitle));
    ShowRtfError(page, text, caption, -1);
    return;
  }
  // The commit comes before the command, so the checking mode is opened with the new column
  // already in place.
  CommitAColumnHandOver(handedColumn);
  DoSheetCommand(page, kEColumnCommand);
}

// Its sheet is the launcher's; its index follows the plane of the column.
SheetPage resultsInfo = {nullptr, 3, kAColumnResultsHelp, nullptr, nullptr};

// The initialisers are positional and must follow the member order of BeamResBinding. The page
// info is bound by address, so the mode and index written later are seen through this constant.
const BeamResBinding kAColumnResults = {
    &resultsInfo, &acolumnResultsPage, UserValueOn, UserValue, SetUserValue, Quantities,
    DrawQuantity, Recalculate, Report, Preview, Table, LegendBitmap, HandOver, false, true,
    kAColumnResultsHelp};

}  // namespace

void ResetAColumnResultsPage(const ModeSheet* mode) {
  // Forgets the page added to an earlier sheet; the mode pointer must be set here before the page
  // is added.
  acolumnResultsPage = SheetAddedPage();
  resultsInfo.mode = mode;
}

void CalculateAColumn(HWND) {
  // A calculation that did not finish neither adds nor selects the page.
  if (Calculate().status != kColumnCalcDone) return;
  // Set again each time, before the page is added and selected, because the column may have
  // changed between planar and spatial since the last run.
  resultsInfo.index = ResultsPageIndex();
  if (AddSheetPage(&acolumnResultsPage, kAColumnResultsTemplate) >= 0)
    SendMessageA(GetSheetWindow(), PSM_SETCURSEL, resultsInfo.index, 0);
}

INT_PTR CALLBACK DlgAColumnBeamRes(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  return HandleBeamResPage(page, message, wparam, lparam, kAColumnResults);
}
