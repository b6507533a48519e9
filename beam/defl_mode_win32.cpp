// The deflection mode's sheet: the launcher, its pages bound to the deflection record (the
// general, concrete and zone pages are the beam modes' shared ones), the calculation with
// its problems shown on their pages, and the results page added after it.
#include "beam/defl_mode_win32.h"

#include <cstdio>
#include <string>

#include "beam/beam_general_rules.h"
#include "beam/beam_input_pages.h"
#include "beam/beam_material_pages.h"
#include "beam/beam_messages.h"
#include "beam/beam_page_kit.h"
#include "beam/defl_calc.h"
#include "beam/defl_ids.h"
#include "beam/defl_state_check.h"
#include "beam/member_export_road.h"
#include "frame/app.h"
#include "frame/config.h"
#include "frame/message_box.h"
#include "frame/messages.h"
#include "frame/mode_numbers.h"
#include "frame/number_format.h"
#include "frame/units.h"
#include "output/rtf_message_box.h"
#include "section/layout_input.h"
#include "section/section_page.h"

// Puts the deflection sheet together and runs its calculation. Page templates, bindings and run
// callbacks are gathered in kDeflSheet, which RunDefl hands to the shared sheet runner.
// CalculateDefl gives CalcDefl a sink made of the functions here, which bring up the page at fault
// and show the message on it. Only a finished calculation adds the results page and selects it.
// resultsPage remembers that page and is cleared at both ends of a run.
int DeflFilling = 0;

namespace {

constexpr int kDeflCaption = kDeflSheetCaption;

void ExportDeflBars(HWND) { ExportReinforcement(kExportDeflectionBeam); }

// The general and the zone page get the address of this one object as their parameter, so both
// work on Defl and start the same calculation.
const BeamInputBinding kDeflInput = {&kDeflSheet, &Defl, kDeflectionMode, kDeflHelp,
                                     CalculateDefl, nullptr, ExportDeflBars};
const BeamMaterialBinding kDeflMaterials = {&kDeflSheet, &Defl, false, kDeflHelp, CalculateDefl};

// The order is fixed by the page constants: a problem's page number is used as an index into this
// sheet. DefTr, for example, stands at index 3, which is kDeflCrackPage.
const SheetPageTemplate kDeflPages[] = {
    {"DefGen", DlgBeamGen, reinterpret_cast<LPARAM>(&kDeflInput), 0},
    {"DefLoads", DlgDefLoads, 0, 0},
    {"BeamBet", DlgBeamBet, reinterpret_cast<LPARAM>(&kDeflMaterials), 0},
    {"DefTr", DlgDefTr, 0, 0},
    {"BeamParts", DlgBeamParts, reinterpret_cast<LPARAM>(&kDeflInput), 0},
};
constexpr int kDeflInputPageCount = sizeof kDeflPages / sizeof kDeflPages[0];
const SheetPageTemplate kDeflResultsTemplate = {"DefRes", DlgDefRes, 0, 0};

// Five input pages take the indexes 0 to 4, which leaves 5 for the results. A page added to the
// table without moving the constant stops the build.
static_assert(kDeflInputPageCount == kDeflResultsPage, "the results page follows the input pages");

SheetAddedPage resultsPage;
// Starts a run without a results page and at the first load case, whatever an earlier run left
// behind.
void StartDeflRun() {
  DeflFilling = 1;
  CurLoadCase = 0;
  resultsPage = SheetAddedPage();
}
void EndDeflRun() {
  resultsPage = SheetAddedPage();
  DeflFilling = 0;
}

constexpr ModeSheet MakeDeflSheet() {
  ModeSheet sheet = MakeModeSheet(kDeflCaption, kDeflCommand, kDeflPages);
  sheet.record = &Defl;
  sheet.recordSize = sizeof Defl;
  sheet.recordName = "Defl";
  sheet.check = CheckDeflRecord;
  sheet.setDefaults = SetDeflDefaults;
  sheet.resetRunState = StartDeflRun;
  sheet.freeBuffers = EndDeflRun;
  return sheet;
}

// The page a problem lies on, selected when the sheet has it; the page to show it on.
HWND SelectDeflPage(HWND page, int index) {
  HWND sheet = GetSheetWindow();
  if (!sheet) return page;
  // Only the input pages are selected here. For any other index the page now in front stays and is
  // the one returned.
  if (ActivePage != index && index >= 0 && index < kDeflInputPageCount)
    SendMessageA(sheet, PSM_SETCURSEL, index, 0);
  // Asked for after the switch, since the selection may have brought up a different page. The
  // caller's page stands in when there is none.
  HWND current = PropSheet_GetCurrentPageHwnd(sheet);
  return current ? current : page;
}

void ShowDeflProblem(void* context, const FieldProblem& p) {
  HWND page = *static_cast<HWND*>(context);
  HWND target = SelectDeflPage(page, p.page);
  const int part = BeamProblemPart(p);
  if (part >= 0 && p.page == kDeflPartsPage && target != page) {
    // The zone page shows the part at fault.
    const int entry = BeamEntryOfPart(Defl.geometry, part);
    SendDlgItemMessageA(target, IDC_PARTS_PART, CB_SETCURSEL, entry, 0);
    // CB_SETCURSEL sends no notification of its own, so CBN_SELCHANGE is sent by hand to make the
    // page load the chosen part.
    SendMessageA(target, WM_COMMAND, MAKEWPARAM(IDC_PARTS_PART, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(GetDlgItem(target, IDC_PARTS_PART)));
  }
  // Zones count from 0 in the record and from 1 in the messages: zone 2 is printed as 3.
  const int zone = BeamProblemZone(p);
  char text[1024];
  switch (p.message) {
    case kMsgDeflZoneLengths: {
      const std::string name = GetMsg(kMsgBeamFirstPartName + part);
      FormatMsg(text, sizeof text, p.message, name.c_str());
      ShowDeflText(target, text, -1);
      return;
    }
    case kMsgDeflNoFaceBars:
    case kMsgDeflTooManyBars:
      FormatMsg(text, sizeof text, p.message, zone + 1);
      ShowDeflText(target, text, -1);
      return;
    case kMsgDeflTooMuchSteel: {
      // Half the concrete area in cm2 follows the zone's number.
      const std::string area = FormatQuantity(p.arguments[1].value, QuantityOther);
      FormatMsg(text, sizeof text, p.message, zone + 1, area.c_str());
      ShowDeflText(target, text, -1);
      return;
    }
    case kMsgInvalidValue:
      ShowBeamItemProblem(target, p.field, p.page == kDeflConcretePage);
      return;
    default:
      ShowRtfMessage(target, p.field, p.message);
  }
}

void ShowDeflLoadRemoved(void* context, const BeamLoadFault& fault) {
  ShowBeamLoadFault(*static_cast<HWND*>(context), fault);
}

bool AskDeflProblem(void* context, const FieldProblem& p) {
  HWND page = SelectDeflPage(*static_cast<HWND*>(context), p.page);
  char text[1024];
  FormatMsg(text, sizeof text, p.message, BeamProblemZone(p) + 1);
  // Only Yes lets the check go on; No makes ZoneBarsRefused refuse the record.
  return AppMessageBox(page, text, GetMsg(kMsgWarningTitle), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void WarnDefl(void* context, int message) {
  AppMessageBox(*static_cast<HWND*>(context), GetMsg(message), GetMsg(kMsgWarningTitle),
                MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

// Defined outside the unnamed namespace because the pages in other files take its address.
const ModeSheet kDeflSheet = MakeDeflSheet();

void ShowDeflText(HWND page, const char* text, int item) {
  char caption[128];
  std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgInputErrorTitle));
  ShowRtfText(page, text, caption, item);
}

void CalculateDefl(HWND page) {
  HCURSOR arrow = SetCursor(LoadCursor(nullptr, IDC_WAIT));
  // The sink carries the address of this local, so it has to live until CalcDefl has returned.
  HWND context = page;
  const DeflCheckSink sink = {&context, ShowDeflProblem, AskDeflProblem, ShowDeflLoadRemoved,
                              WarnDefl, GetSectionSheetSink(), GetLayoutSheetSink()};
  const ArmCallSettings settings = {GetCodeFlag(), GetMaxPercent()};
  const DeflCalcResult result = CalcDefl(&Defl, settings, &sink, BeamForceTable, &BeamEnvelopes);
  SetCursor(arrow);
  // A stopped calculation brings its own message, shown here. Any other unfinished status ends
  // silently, as refused input has been shown through the sink already.
  if (result.status == kDeflCalcStopped) {
    HWND owner = GetActiveWindow() ? GetActiveWindow() : page;
    AppMessageBox(owner, GetMsg(result.message), GetMsg(kMsgProgramTitle), MB_OK | MB_ICONHAND);
    return;
  }
  if (result.status != kDeflCalcDone) return;
  const int index = AddDeflResultsPage();
  // The index is -1 without a sheet, and then nothing is selected.
  if (index >= 0 && GetSheetWindow()) SendMessageA(GetSheetWindow(), PSM_SETCURSEL, index, 0);
}


void RunDefl() { RunModeSheet(kDeflSheet); }

// Adding and removing share resultsPage, so the removal takes out the page that was added here.
int AddDeflResultsPage() { return AddSheetPage(&resultsPage, kDeflResultsTemplate); }
void RemoveDeflResultsPage() { RemoveSheetPage(&resultsPage); }
