// The beam checking mode on the platform: its launcher and sheet, Calculate with the
// problems shown on their pages, the results page with each zone's governing check and
// factor, the chart of a zone's factors, the report, the limit moments and the hand-over
// of the beam to the deflection mode.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "beam/abeam_report_win32.h"
#include "beam/beam_general_rules.h"
#include "beam/beam_input_pages.h"
#include "beam/beam_limit_moments.h"
#include "beam/beam_limit_moments_win32.h"
#include "beam/beam_material_pages.h"
#include "beam/beam_messages.h"
#include "beam/beam_page_kit.h"
#include "beam/beam_results_page.h"
#include "beam/beam_statics.h"
#include "beam/ebeam_calc.h"
#include "beam/ebeam_handover.h"
#include "beam/ebeam_report.h"
#include "beam/member_export_road.h"
#include "frame/app.h"
#include "frame/config.h"
#include "frame/expert_res_page.h"
#include "frame/launchers.h"
#include "frame/message_box.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/sheet_kit.h"
#include "frame/state_file.h"
#include "frame/units.h"
#include "output/chart.h"
#include "output/factor_indicator.h"
#include "output/report_context.h"
#include "output/report_helpers.h"
#include "output/rtf_message_box.h"
#include "output/rtf_picture.h"
#include "section/section_page.h"

namespace {

// Ties the beam record EBeam to its property sheet: the input pages edit it, Calculate checks it
// and, on success, adds and selects a results page. Problems travel back through a sink whose
// callbacks turn to the page concerned before showing their message. The results page reads its
// rows from the check results in the record, and from there the user reaches a zone's chart, the
// report and the hand-over to deflections. The report also reads the shared force table and
// envelopes that the calculation receives, so it belongs after a calculation.
constexpr int kModeCommand = kEBeamCommand;
constexpr int kCaptionMessage = kEBeamSheetCaption;
constexpr int kHelpContext = 2002;
constexpr int kDeflectionCommand = kDeflCommand;
constexpr int kZoneRows = kBeamPartCount * kBeamMaxZones;

// The state of the page added at run time, shared by Calculate, which adds it, and the results
// binding; ResetRunState clears it.
SheetAddedPage EBeamResultsPage;

// Declared ahead because the tables refer to each other in a ring: the pages point to the
// bindings, the bindings to the sheet, and the sheet is made from the pages. The extern is needed
// to declare a const object without defining it.
extern const ModeSheet kSheet;
extern const BeamInputBinding kInput;
extern const BeamMaterialBinding kMaterials;

INT_PTR CALLBACK DlgEBeamExpertRes(HWND page, UINT message, WPARAM wparam, LPARAM lparam);

// The pages in the order of the sheet; the problems of the check name them by what they
// are (kEBeamGeneralPage ...), found here by their template.
const SheetPageTemplate kPages[] = {
    {"DefGen", DlgBeamGen, reinterpret_cast<LPARAM>(&kInput), 0},
    {"BLoads", DlgBeamLoads, reinterpret_cast<LPARAM>(&kInput), 0},
    {"BeamBet", DlgBeamBet, reinterpret_cast<LPARAM>(&kMaterials), 0},
    {"BeamTr", DlgBeamTr, reinterpret_cast<LPARAM>(&kMaterials), 11632},
    {"BeamParts", DlgBeamParts, reinterpret_cast<LPARAM>(&kInput), 0},
};
constexpr int kPageCount = sizeof kPages / sizeof kPages[0];
const SheetPageTemplate kResultsTemplate = {"ExpertRes", DlgEBeamExpertRes, 0, 0};

// The template of each page the check may name, by its number there.
const char* const kPageTemplates[] = {"DefGen", "BLoads", "BeamBet", "BeamTr", "BeamParts"};

// Goes from the check's page number to a template name and from there to the position in kPages,
// so the sheet can be reordered without touching the check. Number 4, for example, finds
// "BeamParts" at index 4. The results page has no entry here and gives -1.
int SheetIndexOf(int page) {
  if (page < 0 || page >= 5) return -1;
  for (int i = 0; i < kPageCount; ++i)
    if (std::strcmp(kPages[i].templateName, kPageTemplates[page]) == 0) return i;
  return -1;
}

int CheckRecord(void* record) {
  const int refused = CheckBeamStateRecord(record);
  // Runs only for a record that passed its check, so a refused one is not started.
  if (!refused) StartBeamState(static_cast<BeamState*>(record), kBeamCheckingMode);
  return refused;
}

void SetDefaults() { PrepareBeamState(kBeamCheckingMode, false); }
void ResetRunState() { EBeamResultsPage = {}; }

constexpr ModeSheet MakeSheet() {
  ModeSheet sheet = MakeModeSheet(kCaptionMessage, kModeCommand, kPages);
  sheet.record = &EBeam;
  sheet.recordSize = sizeof EBeam;
  sheet.recordName = "EBeam";
  sheet.check = CheckRecord;
  sheet.setDefaults = SetDefaults;
  sheet.resetRunState = ResetRunState;
  return sheet;
}
const ModeSheet kSheet = MakeSheet();

void Calculate(HWND page);
void LimitMoments(HWND page);

void ExportBars(HWND) { ExportReinforcement(kExportCheckedBeam); }

const BeamInputBinding kInput = {&kSheet, &EBeam, kBeamCheckingMode, kHelpContext, Calculate,
                                 LimitMoments, ExportBars};
const BeamMaterialBinding kMaterials = {&kSheet, &EBeam, false, kHelpContext, Calculate};
// The added page follows the input pages, so its zero-based index equals their count.
const SheetPage kResultsInfo = {&kSheet, kPageCount, kHelpContext, nullptr, nullptr};

// Read anew at each call, so a calculation and a later report each take the settings in force at
// that moment.
ArmCallSettings Settings() { return ArmCallSettings{GetCodeFlag(), GetMaxPercent()}; }

// ---- the check's problems -----------------------------------------------------------

// The sheet on the problem's page (when the sheet has it); the window to show it over.
HWND OnProblemPage(HWND page, const FieldProblem& problem) {
  HWND sheet = GetSheetWindow();
  if (!sheet) return page;
  const int index = SheetIndexOf(problem.page);
  HWND current = PropSheet_GetCurrentPageHwnd(sheet);
  // The page is switched only when another one is in front; the window handle is then fetched
  // again, as the old one belongs to the page just left.
  if (index >= 0 && PropSheet_HwndToIndex(sheet, current) != index) {
    PropSheet_SetCurSel(sheet, nullptr, index);
    current = PropSheet_GetCurrentPageHwnd(sheet);
  }
  // The combo box lists entries, not part numbers, so the part is translated into its row. A
  // negative row leaves the selection alone.
  const int partRow = BeamEntryOfPart(EBeam.geometry, BeamProblemPart(problem));
  if (problem.page == kEBeamZonePage && partRow >= 0 && current) {
    SendDlgItemMessageA(current, kEBeamZonePartCombo, CB_SETCURSEL, partRow, 0);
    // CB_SETCURSEL does not make the combo box send CBN_SELCHANGE, so the notification is sent by
    // hand; without it the page would not learn of the new part.
    SendMessageA(current, WM_COMMAND, MAKEWPARAM(kEBeamZonePartCombo, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(GetDlgItem(current, kEBeamZonePartCombo)));
  }
  return current ? current : page;
}

void ProblemText(const FieldProblem& p, char* text, int size) {
  switch (p.message) {
    case kMsgEBeamZoneLengths:
      // The part's name is found by offset from the first name message: part 2 uses
      // kMsgBeamFirstPartName + 2.
      FormatMsg(text, size, p.message, GetMsg(kMsgBeamFirstPartName + BeamProblemPart(p)));
      return;
    case kMsgEBeamTooMuchSteel:
      // The half concrete area in cm2 follows the zone's number.
      FormatMsg(text, size, p.message, BeamProblemZone(p) + 1,
                FormatQuantity(p.arguments[1].value, QuantitySection));
      return;
    case kMsgEBeamWideTransSpacing:
    case kMsgEBeamNoFaceBars:
    case kMsgEBeamTooManyBars:
      // Zones are counted from 0 in the record and from 1 for the user, so zone index 0 is shown
      // as 1.
      FormatMsg(text, size, p.message, BeamProblemZone(p) + 1);
      return;
    default:
      // The message goes through "%s" so that a percent sign in it is not taken as a format.
      std::snprintf(text, size, "%s", GetMsg(p.message));
  }
}

void ShowProblem(void* context, const FieldProblem& problem) {
  HWND over = OnProblemPage(static_cast<HWND>(context), problem);
  // Only an invalid value with a known field goes to the item message. The density problem also
  // names a field but has a message of its own, so it falls through to the general text below.
  if (problem.field > 0 && problem.message == kMsgInvalidValue) {
    ShowBeamItemProblem(over, problem.field, problem.page == kEBeamConcretePage);
    return;
  }
  char text[1024];
  ProblemText(problem, text, sizeof text);
  if (problem.message == kMsgEBeamNoFaceBars || problem.message == kMsgEBeamTooManyBars ||
      problem.message == kMsgEBeamTooMuchSteel)
    ShowRtfError(over, text, nullptr, -1);
  else
    ShowRtfText(over, text, nullptr, problem.field);
}

void ShowLoadRemoved(void* context, const BeamLoadFault& fault) {
  ShowBeamLoadFault(static_cast<HWND>(context), fault);
}

bool AskToGoOn(void* context, const FieldProblem& problem) {
  HWND over = OnProblemPage(static_cast<HWND>(context), problem);
  char text[1024], caption[128];
  ProblemText(problem, text, sizeof text);
  std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgWarningTitle));
  // Only the answer 2 lets the check go on; any other result makes CheckZoneBars refuse.
  return ShowRtfErrorI(over, text, caption, -1) == 2;
}

void Warn(void* context, int message) {
  HWND page = static_cast<HWND>(context);
  char caption[128];
  std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgWarningTitle));
  AppMessageBox(GetActiveWindow() ? GetActiveWindow() : page, GetMsg(message), caption,
                MB_OK | MB_ICONEXCLAMATION);
}

EBeamCheckSink SinkFor(HWND page) {
  // The page window travels as the context, and the callbacks cast it back to find where to show
  // their message. The order must follow the members of EBeamCheckSink, since they are filled by
  // position.
  return EBeamCheckSink{page, ShowProblem, AskToGoOn, ShowLoadRemoved, Warn, GetSectionSheetSink(),
                        GetLayoutSheetSink()};
}

// Applies the same rules as the input check, with the same sink, before limit moments are worked
// out. It can therefore also remove a faulty load from EBeam.
int ValidateForLimits(HWND page) {
  const EBeamCheckSink sink = SinkFor(page);
  return CheckEBeamInput(&EBeam, &sink);
}

void Stop(HWND page, int message) {
  char caption[256];
  std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgProgramTitle));
  AppMessageBox(page, GetMsg(message), caption, MB_OK | MB_ICONSTOP);
}

// The largest factor of all zones with its check, for the indicator.
void ShowGoverning() {
  // Starting from 0 with a strict comparison, equal factors leave the first zone found in charge,
  // and a table with no positive factor gives the indicator 0 and check 0.
  double largest = 0;
  int check = 0;
  for (int p = 0; p < kBeamPartCount; ++p)
    for (int z = 0; z < kBeamMaxZones; ++z)
      if (EBeam.checkResults.zoneMaxFactor[p][z] > largest) {
        largest = EBeam.checkResults.zoneMaxFactor[p][z];
        check = EBeam.checkResults.zoneGoverning[p][z];
      }
  ShowFactorIndicator(largest, check);
}

void Calculate(HWND page) {
  HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  const EBeamCheckSink sink = SinkFor(page);
  const EBeamCalcResult result = CheckEBeam(&EBeam, Settings(), &sink, BeamForceTable, &BeamEnvelopes);
  // Restored before the status is looked at, so that no early return leaves the wait cursor on.
  // The arrow stands in when there was no earlier cursor.
  SetCursor(old ? old : LoadCursorA(nullptr, IDC_ARROW));
  // A refusal needs no message here, because the sink has reported it during the check; a stop
  // brings only a message number, which is shown below.
  if (result.status == kEBeamCalcRefused) return;
  if (result.status == kEBeamCalcStopped) {
    Stop(page, result.message);
    return;
  }
  ShowGoverning();
  HWND sheet = GetSheetWindow();
  const int index = AddSheetPage(&EBeamResultsPage, kResultsTemplate);
  if (sheet && index >= 0) PropSheet_SetCurSel(sheet, nullptr, index);
}

void LimitMoments(HWND page) { ShowLimitMoments(page, &EBeam, ValidateForLimits, 1); }

// ---- the results page ---------------------------------------------------------------

double shownFactors[kZoneRows];  // the record is packed: its factors copied for the page

// A row number packs part and zone as part * kBeamMaxZones + zone, so row kBeamMaxZones + 1 is the
// second zone of part 1. Rows of absent parts and unused zones are hidden, not renumbered.
bool ZoneShown(int row) {
  const int part = row / kBeamMaxZones, zone = row % kBeamMaxZones;
  return IsBeamPartPresent(EBeam.geometry, part) && zone < EBeam.zoneCount[part];
}

void ZoneText(int row, int column, char* text, int size) {
  const int part = row / kBeamMaxZones, zone = row % kBeamMaxZones;
  // Emptied first, so that the early returns below leave a blank cell and not old text.
  text[0] = 0;
  switch (column) {
    case 1:
      // The part is named only beside its first zone, so its further rows read as one group.
      if (zone != 0) return;
      if (part == 0 || part == 6)
        std::snprintf(text, size, "%s",
                      GetMsg(part == 0 ? kMsgLeftCantilever : kMsgRightCantilever));
      else std::snprintf(text, size, "%d", part);
      return;
    case 2:
      std::snprintf(text, size, "%d", zone + 1);
      return;
    case 3: {
      const int governing = EBeam.checkResults.zoneGoverning[part][zone];
      // A governing value outside the check names, such as 0, leaves the cell blank and is not
      // looked up as a message.
      if (governing < kMsgFirstCheckName || governing >= kMsgFirstCheckName + kCheckFactorCount)
        return;
      // A check's label: its description, then "!" and the code's clauses.
      std::snprintf(text, size, "%s", GetMsg(governing));
      if (char* mark = std::strchr(text, '!')) *mark = 0;
      return;
    }
  }
}

void ShowZoneChart(HWND, int row) {
  if (!ZoneShown(row)) return;
  // Copied value by value, since the doubles of a packed record may not be aligned for a plain
  // pointer.
  double factors[kCheckFactorCount];
  for (int k = 0; k < kCheckFactorCount; ++k)
    factors[k] = EBeam.checkResults.zoneFactors[row / kBeamMaxZones][row % kBeamMaxZones][k];
  ShowChart(factors, kCheckFactorCount, kMsgFirstCheckName);
}

int WriteReport(HWND) {
  if (WriteEBeamReport(CurrentReportContext(true), EBeam, Settings(), BeamForceTable,
                       &BeamEnvelopes, &BeamLimitMoments, ABeamReportPicturesOfThePlatform()))
    ShowRtfReport();
  return 0;
}

CombLoadParam ebeamCombLoad;  // the mode's own factors of the hand-over to deflections

void HandOver(HWND page) {
  // The count follows the beam's present cases at each opening, while the factors entered before
  // stay in the static record.
  ebeamCombLoad.count = UsedCaseCount(EBeam.loads);
  if (DialogBoxParamA(ResourceModule, "CombLoad", page, DlgCombLoad,
                      reinterpret_cast<LPARAM>(&ebeamCombLoad)) != 1)
    return;
  // The merge works on a copy of Defl, so a refusal, or a cancelled dialog before it, leaves the
  // deflection record as it was.
  const std::unique_ptr<BeamState> target(new BeamState(Defl));
  const FieldProblem problem = MakeDeflFromEBeam(EBeam, ebeamCombLoad, target.get());
  if (problem.message != 0) {
    char text[1024], caption[128];
    FormatHandOverProblem(problem, text, sizeof text);
    std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgWarningTitle));
    AppMessageBox(page, text, caption, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // Committed before the command is sent, so that the deflection mode finds the new beam when it
  // opens.
  CommitBeamHandOver(kDeflectionMode, *target);
  DoSheetCommand(page, kDeflectionCommand);
}

const int kHeadings[] = {1502, 11600, 11601, 11602, 11603};
const int kWidths[] = {2, 2, 7, 3, 6};

const ExpertResBinding& ResultsBinding() {
  // Refreshed on every call, while the binding below is built once and keeps pointing to this
  // array; that is how the page sees the factors of a later calculation.
  for (int r = 0; r < kZoneRows; ++r)
    shownFactors[r] = EBeam.checkResults.zoneMaxFactor[r / kBeamMaxZones][r % kBeamMaxZones];
  static ExpertResBinding binding = [] {
    ExpertResBinding b{&kResultsInfo, &EBeamResultsPage, shownFactors, kZoneRows,
                       kMsgFirstCheckName, WriteReport, nullptr, 0};
    b.textColumns = 3;
    b.headings = kHeadings;
    b.widths = kWidths;
    b.rowText = ZoneText;
    b.rowShown = ZoneShown;
    b.doubleClick = ShowZoneChart;
    b.handover = HandOver;
    return b;
  }();
  return binding;
}

INT_PTR CALLBACK DlgEBeamExpertRes(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  // Each message fetches the binding again, which also brings the copied factors up to date before
  // the page handles it.
  return HandleExpertResPage(page, message, wparam, lparam, ResultsBinding());
}

}  // namespace

void RunEBeam() { RunModeSheet(kSheet); }
