// The beam reinforcement mode's sheet, its calculation from the pages, the results page's
// binding and the hand-overs to beam checking and deflections.
#include "beam/abeam_mode_win32.h"

#include <commctrl.h>

#include <cstdio>
#include <memory>

#include "beam/abeam_calc.h"
#include "beam/abeam_handover.h"
#include "beam/abeam_messages.h"
#include "beam/abeam_report.h"
#include "beam/abeam_report_win32.h"
#include "beam/abeam_state_check.h"
#include "beam/beam_elevation.h"
#include "beam/beam_general_rules.h"
#include "beam/beam_input_ids.h"
#include "beam/beam_input_pages.h"
#include "beam/beam_material_pages.h"
#include "beam/beam_messages.h"
#include "beam/beam_page_kit.h"
#include "beam/beam_preview.h"
#include "beam/beam_results_page.h"
#include "frame/app.h"
#include "frame/bad_value_box.h"
#include "frame/config.h"
#include "frame/launchers.h"
#include "frame/message_box.h"
#include "frame/messages.h"
#include "output/report_context.h"
#include "output/rtf_message_box.h"
#include "output/rtf_picture.h"
#include "output/rtf_writer.h"
#include "section/section_page.h"

namespace {

// Runs the mode around one global record, ABeam. Calculate on an input page reaches
// CalculateABeam, which has the record checked and its zones selected, keeps the forces and
// envelopes here and adds the results page. That page works through the function table
// kABeamResults: it draws, recalculates from the kept envelopes, writes the report or hands a new
// record to another mode. Recalculation and report need a completed CalculateABeam before them,
// since nothing else here fills the kept arrays.
constexpr DWORD kABeamHelp = 4;

// The forces and envelopes of the last calculation, which a recalculation with the user's
// spacing reuses and the report reads.
BeamForceRow abeamForces[kBeamForceRows];
BeamEnvelopeTables abeamEnvelopes;
SheetAddedPage abeamResultsPage;

// Called through the sheet's resetRunState. It forgets the page added to an earlier sheet; the
// forces and envelopes stay until CalcABeam is next given them to fill.
void ResetABeamRun() { abeamResultsPage = SheetAddedPage(); }

// Declared ahead to break a circle: the page templates hold the addresses of these bindings, the
// bindings point to kABeamSheet, and that sheet is built from the templates.
extern const BeamInputBinding kABeamInput;
extern const BeamMaterialBinding kABeamMaterials;

// A page's place in this array must agree with the indexes that ProblemPage selects by, so
// reordering the entries means changing the page constants too.
const SheetPageTemplate kABeamPages[] = {
    {"BeamGen", DlgBeamGen, reinterpret_cast<LPARAM>(&kABeamInput), 0},
    {"BLoads", DlgBeamLoads, reinterpret_cast<LPARAM>(&kABeamInput), 0},
    {"BeamBet", DlgBeamBet, reinterpret_cast<LPARAM>(&kABeamMaterials), 0},
    {"BeamTr", DlgBeamTr, reinterpret_cast<LPARAM>(&kABeamMaterials), 11632}};
const SheetPageTemplate kABeamResultsTemplate = {"BeamRes", DlgABeamBeamRes, 0, 0};

HWND ProblemPage(int page) {
  HWND sheet = GetSheetWindow();
  // The switch comes before the window is asked for, because a property sheet creates a page's
  // window only when the page is first shown.
  if (ActivePage != page) SendMessageA(sheet, PSM_SETCURSEL, page, 0);
  return reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
}

void Caption(char* caption, int size, int message) { std::snprintf(caption, size, "%s", GetMsg(message)); }

// Shows a refused input on its own page in one of three ways: wrong zone lengths with their part,
// an invalid value with its field, or the plain message for the rest.
void ShowABeamProblem(void*, const FieldProblem& problem) {
  HWND page = ProblemPage(problem.page);
  if (problem.message == kMsgZoneLengths) {
    // The part whose zones are wrong is shown before its message.
    const int entry = BeamEntryOfPart(ABeam.geometry, BeamProblemPart(problem));
    SendDlgItemMessageA(page, IDC_GEN_ZONE_PART, CB_SETCURSEL, entry, 0);
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the notification is sent by hand; without it the
    // page would not learn that another part is selected.
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_GEN_ZONE_PART, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(GetDlgItem(page, IDC_GEN_ZONE_PART)));
    char text[1024], caption[256];
    FormatFieldProblem(problem, text, sizeof text);
    Caption(caption, sizeof caption, kMsgProgramTitle);
    ShowRtfError(page, text, caption, problem.field);
    return;
  }
  if (problem.field > 0 && problem.message == kMsgInvalidValue) {
    ShowBeamItemProblem(page, problem.field, problem.page == kABeamConcretePage);
    return;
  }
  ShowRtfMessage(page, problem.field, problem.message);
}

void ShowABeamLoadRemoved(void*, const BeamLoadFault& fault) {
  ShowBeamLoadFault(ProblemPage(fault.page), fault);
}

void WarnABeam(void*, int message) {
  char caption[256];
  Caption(caption, sizeof caption, kMsgWarningTitle);
  AppMessageBox(GetActiveWindow(), GetMsg(message), caption, MB_OK | MB_ICONEXCLAMATION);
}

// Read afresh for each calculation, so a recalculation uses the settings in force at that moment.
ArmCallSettings Settings() { return ArmCallSettings{GetCodeFlag(), GetMaxPercent()}; }

void ShowStop(const ABeamCalcResult& result) {
  char caption[256], text[1024];
  Caption(caption, sizeof caption, kMsgProgramTitle);
  std::snprintf(text, sizeof text, "%s", GetMsg(result.message));
  MessageBoxA(GetActiveWindow(), text, caption, MB_OK | MB_ICONSTOP);
}

// ---- The results page's binding ------------------------------------------------------

bool UserValueOn() { return ABeam.userValueOn != 0; }
double UserValue() { return ABeam.userValue; }
// Writes straight into the record, which is how the choice reaches Recalculate: that function
// passes the same ABeam on.
void SetUserValue(bool on, double value) {
  ABeam.userValueOn = on ? 1 : 0;
  ABeam.userValue = value;
}

std::vector<QuantityEntry> Quantities() { return BuildABeamQuantityList(ABeam); }

void DrawQuantity(Canvas* canvas, const CanvasRect& box, int quantity, const char* title) {
  double values[kBeamPartCount * kBeamMaxZones];
  GetABeamResultValues(ABeam, quantity, values);
  DrawABeamParts(canvas, box, CurrentReportContext(false), ABeam, values, title);
}

// Selects the zones again from the kept envelopes, without a sink and without new forces. It
// returns true only for a completed calculation and shows a message only for a stopped one.
bool Recalculate(HWND) {
  HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  const ABeamCalcResult result = CalcABeamZones(&ABeam, Settings(), abeamEnvelopes);
  // SetCursor returns null when there was no cursor before, and passing that null back would
  // remove the cursor from the screen; the arrow stands in for it.
  SetCursor(old ? old : LoadCursorA(nullptr, IDC_ARROW));
  if (result.status == kABeamCalcStopped) ShowStop(result);
  return result.status == kABeamCalcDone;
}

int Report(HWND) {
  const int complete = WriteABeamReport(CurrentReportContext(true), ABeam, abeamForces,
                                        abeamEnvelopes, ABeamReportPicturesOfThePlatform());
  // The report is opened only if it was written to its end; a zero result leaves the viewer
  // closed.
  if (complete) ShowRtfReport();
  return complete;
}

void Preview(HWND page) {
  DialogBoxParamA(ResourceModule, "PreviewBeam", page, DlgABeamPreview,
                  reinterpret_cast<LPARAM>(&ABeam));
}

ResultsTable Table() { return BuildABeamTable(CurrentReportContext(false), ABeam, false); }

// Types 0 to 4 map to consecutive bitmaps, so type 3 gives 23103; any other type gives 0.
int LegendBitmap() {
  const int type = ABeam.section.type;
  return type >= 0 && type <= 4 ? 23100 + type : 0;
}

void ShowHandOverProblem(HWND page, const FieldProblem& problem) {
  char text[1024], caption[256];
  FormatHandOverProblem(problem, text, sizeof text);
  Caption(caption, sizeof caption, kMsgProgramTitle);
  ShowRtfError(page, text, caption, -1);
}

CombLoadParam abeamCombLoad;  // the mode's own factors of the hand-over to deflections

// Works in the order diameters, load factors, new record, commit, command. Nothing is stored
// before the commit, so cancelling a dialog or a refusal leaves the sheet open and the other
// mode's record as it was.
void HandOver(HWND page, int button) {
  // The crack page's diameters, or those asked in "EXP_COL".
  double bar = ABeam.concrete.barDiameter, trans = ABeam.concrete.transDiameter;
  if (!AskBarDiameters(page, ABeamHandOverAsksDiameters(ABeam), ABeam.steel.longClass,
                       ABeam.steel.transClass, &bar, &trans))
    return;
  const bool deflection = button == 9112;
  if (deflection) {
    // Set before each showing, since the number of load cases may have changed since the last
    // hand-over.
    abeamCombLoad.count = UsedCaseCount(ABeam.loads);
    // Only a result of 1 goes on; a cancelled dialog and one that could not be created (0 or -1)
    // both end the hand-over.
    if (DialogBoxParamA(ResourceModule, "CombLoad", page, DlgCombLoad,
                        reinterpret_cast<LPARAM>(&abeamCombLoad)) != 1)
      return;
  }
  // The new record is built apart from ABeam, and the pointer frees it on each way out.
  std::unique_ptr<BeamState> target(new BeamState);
  const FieldProblem problem =
      deflection ? MakeDeflFromABeam(ABeam, bar, trans, abeamCombLoad, target.get())
                 : MakeEBeamFromABeam(ABeam, bar, trans, target.get());
  if (problem.message != 0) {
    ShowHandOverProblem(page, problem);
    return;
  }
  // Committed before the command is sent, so that the record is in place when the other mode
  // starts.
  CommitBeamHandOver(deflection ? kDeflectionMode : kBeamCheckingMode, *target);
  DoSheetCommand(page, deflection ? kDeflCommand : kEBeamCommand);
}

const SheetPage kABeamResultsInfo = {&kABeamSheet, kABeamResultsPage, kABeamHelp, nullptr, nullptr};

// The entries are matched by position, so their order must follow the declaration of
// BeamResBinding.
const BeamResBinding kABeamResults = {
    &kABeamResultsInfo, &abeamResultsPage, UserValueOn, UserValue, SetUserValue, Quantities,
    DrawQuantity, Recalculate, Report, Preview, Table, LegendBitmap, HandOver, true, false,
    kABeamHelp};

// record and recordSize must describe the same object, since the size is taken from ABeam itself
// and not from the pointer.
constexpr ModeSheet MakeABeamSheet() {
  ModeSheet sheet = MakeModeSheet(kABeamSheetCaption, kABeamCommand, kABeamPages);
  sheet.record = &ABeam;
  sheet.recordSize = sizeof ABeam;
  sheet.recordName = "ABeam";
  sheet.check = CheckABeamRecord;
  sheet.setDefaults = SetABeamDefaults;
  sheet.resetRunState = ResetABeamRun;
  return sheet;
}

const BeamInputBinding kABeamInput = {&kABeamSheet, &ABeam, kBeamReinforcementMode, kABeamHelp,
                                      CalculateABeam, nullptr, nullptr};
const BeamMaterialBinding kABeamMaterials = {&kABeamSheet, &ABeam, true, kABeamHelp,
                                             CalculateABeam};

}  // namespace

const ModeSheet kABeamSheet = MakeABeamSheet();

// The sink lets the check show its findings on the pages while CalcABeam runs. A calculation that
// is not done returns before the results page is added.
void CalculateABeam(HWND page) {
  const ABeamCheckSink sink = {nullptr, ShowABeamProblem, ShowABeamLoadRemoved, WarnABeam,
                              GetSectionSheetSink()};
  HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  const ABeamCalcResult result = CalcABeam(&ABeam, Settings(), &sink, abeamForces, &abeamEnvelopes);
  SetCursor(old ? old : LoadCursorA(nullptr, IDC_ARROW));
  if (result.status == kABeamCalcStopped) ShowStop(result);
  if (result.status != kABeamCalcDone) return;
  // The results page is selected only if adding it gave no negative result.
  if (AddSheetPage(&abeamResultsPage, kABeamResultsTemplate) >= 0)
    SendMessageA(GetSheetWindow(), PSM_SETCURSEL, kABeamResultsPage, 0);
  (void)page;
}

INT_PTR CALLBACK DlgABeamBeamRes(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  return HandleBeamResPage(page, message, wparam, lparam, kABeamResults);
}

void RunABeam() { RunModeSheet(kABeamSheet); }
