// The deflection mode's sheet: the launcher, the calculation with its problems shown on
// their pages, the mode's own loads page (its one load case) and crack page, the results
// page with the deflection line and the hand-over to beam checking, and the table of the
// deflections per part. The general, concrete and zone pages are the beam modes' shared
// ones, bound to the deflection record.
#include <cstdio>
#include <string>

#include "beam/abeam_report_win32.h"
#include "beam/beam_concrete_rules.h"
#include "beam/beam_input_pages.h"
#include "beam/beam_load_page_rules.h"
#include "beam/beam_loads_picture.h"
#include "beam/beam_material_pages.h"
#include "beam/beam_page_kit.h"
#include "beam/beam_scheme.h"
#include "beam/defl_calc.h"
#include "beam/defl_ids.h"
#include "beam/defl_mode.h"
#include "beam/defl_report.h"
#include "beam/member_export_road.h"
#include "datatip/datatip.h"
#include "frame/app.h"
#include "frame/bad_value_box.h"
#include "frame/config.h"
#include "frame/controls.h"
#include "frame/grid_tools.h"
#include "frame/message_box.h"
#include "frame/messages.h"
#include "frame/mode_numbers.h"
#include "frame/number_format.h"
#include "frame/prefs.h"
#include "frame/state_file.h"
#include "frame/units.h"
#include "grid/spread.h"
#include "output/gdi_canvas.h"
#include "output/report_helpers.h"
#include "output/rtf_message_box.h"
#include "output/rtf_picture.h"
#include "output/rtf_writer.h"
#include "section/layout_check.h"
#include "section/section_data.h"
#include "section/section_page.h"

// Raised by StartDeflRun and lowered by EndDeflRun. It stands outside the unnamed namespace
// because the header declares it extern for the zone page.
int DeflFilling = 0;

namespace {

constexpr DWORD kDeflHelp = 7;
constexpr int kDeflCaption = kDeflSheetCaption;
constexpr int kBeamCheckingCommand = kEBeamCommand;
constexpr int kTypeCount = kBeamLoadTypeCount;
constexpr int kSelfWeightType = kBeamSelfWeightType;
constexpr int kTypeIcons = 2001;     // 2001 + 2 type
constexpr int kTypePictures = 2613;  // 2613 + 10 type
// Private message that DlgDeflTable posts to itself, so the row heights are fitted after
// WM_INITDIALOG has returned.
constexpr UINT WM_FIT_TABLE_ROWS = WM_USER + 271;

INT_PTR CALLBACK DlgDefLoads(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgDefTr(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
void CalculateDefl(HWND page);

extern const ModeSheet kDeflSheet;
void ExportDeflBars(HWND) { ExportReinforcement(kExportDeflectionBeam); }

// The shared pages receive this binding as a bare pointer through the LPARAM in kDeflPages, so it
// must have static storage. Only the address of kDeflSheet is taken here, so the sheet may be
// defined further down.
const BeamInputBinding kDeflInput = {&kDeflSheet, &Defl, kDeflectionMode, kDeflHelp,
                                     CalculateDefl, nullptr, ExportDeflBars};
const BeamMaterialBinding kDeflMaterials = {&kDeflSheet, &Defl, false, kDeflHelp, CalculateDefl};

// The order is the tab order. SelectDeflPage sends a problem's page number straight to the sheet
// as an index, so the page constants used by the checks and by each page's SheetPage must agree
// with the positions here.
const SheetPageTemplate kDeflPages[] = {
    {"DefGen", DlgBeamGen, reinterpret_cast<LPARAM>(&kDeflInput), 0},
    {"DefLoads", DlgDefLoads, 0, 0},
    {"BeamBet", DlgBeamBet, reinterpret_cast<LPARAM>(&kDeflMaterials), 0},
    {"DefTr", DlgDefTr, 0, 0},
    {"BeamParts", DlgBeamParts, reinterpret_cast<LPARAM>(&kDeflInput), 0},
};
constexpr int kDeflInputPageCount = sizeof kDeflPages / sizeof kDeflPages[0];
const SheetPageTemplate kDeflResultsTemplate = {"DefRes", DlgDefRes, 0, 0};

// Five entries put the added results page at index 5. This catches a page added or dropped in the
// table, but not two pages swapped.
static_assert(kDeflInputPageCount == kDeflResultsPage, "the results page follows the input pages");

// The record's checks on restore and its defaults, each followed by the steps of every start.
int CheckDeflRecord(void* record) {
  const int result = CheckBeamStateRecord(record);
  // Runs whatever the check returned, so a restored record gets the same start steps as a fresh
  // one; the check's result is passed on unchanged.
  StartBeamState(static_cast<BeamState*>(record), kDeflectionMode);
  return result;
}
void SetDeflDefaults() {
  SetBeamDefaults(&Defl, kDeflectionMode);
  StartBeamState(&Defl, kDeflectionMode);
}

// The handle of the added "DefRes" page, shared by AddDeflResultsPage and RemoveDeflResultsPage.
// It is blanked at both ends of a run, so a page of an earlier sheet is not taken for one of the
// current sheet.
SheetAddedPage resultsPage;
void StartDeflRun() {
  DeflFilling = 1;
  // The mode has a single load case, so the program-wide case index is put to 0, whatever another
  // mode left in it.
  CurLoadCase = 0;
  resultsPage = SheetAddedPage();
}
void EndDeflRun() {
  resultsPage = SheetAddedPage();
  DeflFilling = 0;
}

// Fills in what sets this mode apart from a plain sheet. The record goes in by address and size,
// so the sheet and the pages' bindings work on the same Defl.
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
const ModeSheet kDeflSheet = MakeDeflSheet();

// Metres in one length unit: metres divided by this give the shown number, 2.5 m with a factor of
// 0.01 giving 250.
double LengthFactor() { return UnitFactor(UnitSettings.length.factor); }
double SectionFactor() { return UnitFactor(UnitSettings.section.factor); }

LoadUnitFactors Units() { return BeamLoadUnits(); }

void Redraw(HWND page, int id) { InvalidateRect(GetDlgItem(page, id), nullptr, TRUE); }

// ---- The calculation ----------------------------------------------------------------

// The page a problem lies on, selected when the sheet has it; the page to show it on.
HWND SelectDeflPage(HWND page, int index) {
  HWND sheet = GetSheetWindow();
  // Without a sheet there is nothing to switch, and the caller's own window serves for the
  // message.
  if (!sheet) return page;
  // An index outside the input pages, such as a negative one, leaves the current page in place.
  // The results page is excluded too, since it may not exist.
  if (ActivePage != index && index >= 0 && index < kDeflInputPageCount)
    SendMessageA(sheet, PSM_SETCURSEL, index, 0);
  // Asked again after the switch, because the page being left can refuse to give up its place. The
  // message then goes to the page really in front.
  HWND current = PropSheet_GetCurrentPageHwnd(sheet);
  return current ? current : page;
}

void ShowText(HWND page, const char* text, int item) {
  char caption[128];
  std::snprintf(caption, sizeof caption, "%s", GetMsg(151));
  ShowRtfText(page, text, caption, item);
}

void ShowDeflProblem(void* context, const DeflProblem& p) {
  // The context is the address of the HWND local to CalculateDefl, valid while CalcDefl runs.
  HWND page = *static_cast<HWND*>(context);
  // A load fault has its own display, made on the calling page, so it is dealt with before any
  // page is selected.
  if (p.hasLoadFault) {
    ShowBeamLoadFault(page, p.loadFault);
    return;
  }
  HWND target = SelectDeflPage(page, p.page);
  if (p.part >= 0 && p.page == kDeflPartsPage && target != page) {
    // The zone page shows the part at fault.
    SendDlgItemMessageA(target, IDC_PARTS_PART, CB_SETCURSEL, p.partIndex, 0);
    // CB_SETCURSEL sends no notification to the parent. Without this hand-made CBN_SELCHANGE the
    // combo would name the faulty part while the zone page still showed the fields of the previous
    // one.
    SendMessageA(target, WM_COMMAND, MAKEWPARAM(IDC_PARTS_PART, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(GetDlgItem(target, IDC_PARTS_PART)));
  }
  char text[1024];
  switch (p.message) {
    case kMsgDeflZoneLengths: {
      const std::string part = GetMsg(12002 + p.part);
      FormatMsg(text, sizeof text, p.message, part.c_str());
      ShowText(target, text, -1);
      return;
    }
    case kMsgDeflNoFaceBars:
    case kMsgDeflTooManyBars:
      // Zones count from 0 in the record and from 1 for the user: zone index 2 is reported as zone
      // 3.
      FormatMsg(text, sizeof text, p.message, p.zone + 1);
      ShowText(target, text, -1);
      return;
    case kMsgDeflTooMuchSteel: {
      // The area is formatted into text first, because the message takes it as a string in the
      // user's number format.
      const std::string area = FormatQuantity(p.area, QuantityOther);
      FormatMsg(text, sizeof text, p.message, p.zone + 1, area.c_str());
      ShowText(target, text, -1);
      return;
    }
    case kMsgBadValue:
      ShowBeamItemProblem(target, p.item, p.page == kDeflConcretePage);
      return;
    // The remaining problems need no values in their text, so the message number alone is enough,
    // shown at the item it concerns.
    default:
      ShowRtfMessage(target, p.item, p.message);
  }
}

// The question form of ShowDeflProblem: it brings the page concerned to the front, then returns
// true for Yes alone.
bool AskDeflProblem(void* context, const DeflProblem& p) {
  HWND page = SelectDeflPage(*static_cast<HWND*>(context), p.page);
  char text[1024];
  FormatMsg(text, sizeof text, p.message, p.zone + 1);
  return AppMessageBox(page, text, GetMsg(2), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void WarnDefl(void* context, int message) {
  AppMessageBox(*static_cast<HWND*>(context), GetMsg(message), GetMsg(2), MB_OK | MB_ICONEXCLAMATION);
}

void CalculateDefl(HWND page) {
  HCURSOR arrow = SetCursor(LoadCursor(nullptr, IDC_WAIT));
  // The sink carries a plain pointer, so the window is copied to a local that lives as long as the
  // calculation and its callbacks.
  HWND context = page;
  const DeflCheckSink sink = {&context, ShowDeflProblem, AskDeflProblem, WarnDefl,
                              GetSectionSheetSink(), GetLayoutSheetSink()};
  const ArmCallSettings settings = {GetCodeFlag(), GetMaxPercent()};
  // Forces and envelopes go to the shared tables that the loads page, the diagram and the report
  // read afterwards.
  const DeflCalcResult result = CalcDefl(&Defl, settings, &sink, BeamForceTable, &BeamEnvelopes);
  SetCursor(arrow);
  // A stopped calculation brings its message back in the result, so it is shown here; by now the
  // arrow cursor is back.
  if (result.status == kDeflCalcStopped) {
    HWND owner = GetActiveWindow() ? GetActiveWindow() : page;
    AppMessageBox(owner, GetMsg(result.message), GetMsg(0), MB_OK | MB_ICONHAND);
    return;
  }
  // Any other outcome than done ends quietly, without a results page.
  if (result.status != kDeflCalcDone) return;
  // The index is -1 without a sheet. Selecting the page sends it PSN_SETACTIVE, which is where its
  // largest deflection gets filled in.
  const int index = AddDeflResultsPage();
  if (index >= 0 && GetSheetWindow()) SendMessageA(GetSheetWindow(), PSM_SETCURSEL, index, 0);
}

// ---- "DefLoads" ---------------------------------------------------------------------

struct DeflLoadsState {
  HWND tip = nullptr;
  double moments[kBeamForceRows] = {};
  double shears[kBeamForceRows] = {};
  bool computed = false;
};
DeflLoadsState loadsPage;

int LoadType(HWND page) { return CheckedBeamLoadType(page); }

// The combo entry is not a part number. The geometry decides which parts are listed, so the entry
// has to be translated with the same geometry that filled the combo.
int SelectedPartCode(HWND page) {
  return LoadPartCodeOfEntry(Defl.geometry, GetComboSelection(page, IDC_LOADS_PART));
}

BeamLoadsView LoadsView(HWND page) { return {0, 0, SelectedPartCode(page), Units()}; }
// The arrays are passed as pointers but the computed flag by value, so a caller that lets the
// drawing fill the arrays must store the flag back itself.
BeamLoadsTables LoadsTables() {
  return {BeamForceTable, &BeamEnvelopes, loadsPage.moments, loadsPage.shears, loadsPage.computed};
}

// The value fields of the load type whose button is on; the self weight shows its value.
void UpdateDeflLoadFields(HWND page) { ShowBeamLoadFields(page, Defl); }

void EnableDeflLoadButtons(HWND page) {
  // The add button goes off once the case holds kBeamMaxLoads loads, so this has to follow every
  // change of the load count.
  EnableBeamItem(page, IDC_LOADS_ADD_LOAD, UsedLoadCount(Defl.loads.cases[0]) < kBeamMaxLoads);
  UpdateDeflLoadFields(page);
}

void FillDeflLoadsPage(HWND page) {
  SetDlgItemTextA(page, IDC_LOADS_POSITION_UNIT, UnitSettings.length.name);
  SetDlgItemTextA(page, IDC_LOADS_LENGTH_UNIT, UnitSettings.length.name);
  // Rebuilt on each fill, because the general page can change which parts exist while this page is
  // in the background.
  FillBeamPartCombo(page, IDC_LOADS_PART, Defl.geometry);
  char note[256];
  FormatMsg(note, sizeof note, 1900, UnitSettings.moment.name, UnitSettings.force.name);
  SetDlgItemTextA(page, IDC_LOADS_UNITS_NOTE, note);
  UpdateDeflLoadFields(page);
}

void ShowDeflLoadCase(HWND page) {
  const BeamLoadCase& lc = Defl.loads.cases[0];
  SetItemQuantity(page, IDC_LOADS_SHARE, lc.longTermShare, QuantityCoefficient);
  // Only the first load is put back into the fields. With an empty case the value, position and
  // length fields keep what they showed.
  if (UsedLoadCount(lc) > 0) {
    const BeamLoad& first = lc.load[0];
    // A record may hold a type beyond the known ones. Such a type is shown as type 0, so that a
    // button is checked and the unit factor is looked up for a valid type.
    const int type = first.loadType >= 0 && first.loadType <= kPartialLoad ? first.loadType : 0;
    for (int t = 0; t < kTypeCount; ++t)
      CheckDlgButton(page, IDC_LOADS_TYPE_FIRST + t, t == type ? BST_CHECKED : BST_UNCHECKED);
    const LoadUnitFactors u = Units();
    // The record keeps loads in base units. The factor depends on the load type, hence the checked
    // type is used here and not the raw one.
    SetItemQuantity(page, IDC_LOADS_VALUE, first.value / LoadValueFactor(type, u), QuantityOther);
    SetItemQuantity(page, IDC_LOADS_POSITION, first.position / u.length, QuantityLength);
    SetItemQuantity(page, IDC_LOADS_LENGTH, first.length / u.length, QuantityLength);
  }
  UpdateDeflLoadFields(page);
  Redraw(page, IDC_LOADS_DIAGRAM);
  Redraw(page, IDC_LOADS_TYPE_PICTURE);
}

// The long-term share into the record; the mode's one case is always permanent.
int ReadDeflLoadFactor(HWND page) {
  BeamLoadCase& lc = Defl.loads.cases[0];
  // Set before the field is read, so the case is permanent even when the share is refused.
  lc.caseKind = kPermanentKind;
  double share = 0;
  // A refused field returns 1 and leaves the record's share as it was. Callers calculate or open
  // the preferences only after a 0.
  if (!ReadBeamField(page, IDC_LOADS_SHARE, kLongTermShareRange, 1.0, QuantityCoefficient, &share))
    return 1;
  lc.longTermShare = share;
  return 0;
}

void FormatWithLength(char* text, std::size_t size, int message, double metres) {
  const std::string length = FormatQuantity(metres / LengthFactor(), QuantityLength);
  FormatMsg(text, size, message, length.c_str(), UnitSettings.length.name);
}

// The load the fields describe into the case: 0, or 1 after a message.
int AddDeflLoad(HWND page) {
  CurLoadCase = 0;
  BeamLoadCase& lc = Defl.loads.cases[0];
  const int type = LoadType(page);
  // Self weight takes nothing from the value, position, length or part fields. If AddSelfWeight
  // reports a nonzero result the user gets a warning, yet the return stays 0 and the caller goes
  // on to check and redraw.
  if (type == kSelfWeightType) {
    if (AddSelfWeight(&lc)) AppMessageBox(page, GetMsg(141), GetMsg(2), MB_OK | MB_ICONEXCLAMATION);
    return 0;
  }
  NewLoadFields fields = {};
  fields.loadType = type;
  fields.partCode = SelectedPartCode(page);
  // The has flags keep an empty or unreadable field apart from a typed zero, so MakeNewLoad can
  // tell a missing number from the number 0.
  fields.hasValue = GetItemDouble(page, IDC_LOADS_VALUE, &fields.value) != 0;
  fields.hasPosition = GetItemDouble(page, IDC_LOADS_POSITION, &fields.position) != 0;
  fields.hasLength = GetItemDouble(page, IDC_LOADS_LENGTH, &fields.length) != 0;
  // Passed in metres to bound the position and length of the load; the same value is quoted in the
  // messages below.
  const double partLength = GetBeamPartLength(Defl.geometry, fields.partCode);
  BeamLoad load;
  const NewLoadProblem problem = MakeNewLoad(fields, partLength, Units(), &load);
  char text[1024];
  switch (problem.message) {
    case 0:
      // A full case keeps its loads: the button is off then, a load is never written past them.
      if (!AppendBeamLoad(&lc, load)) return 1;
      return 0;
    // Both messages need the permitted range of the field, which depends on the load type.
    case kMsgBadValue:
    case kMsgLoadValueOutsideRange:
      ShowNewLoadRange(page, problem.field, problem, type);
      return 1;
    default:
      // The other refusals quote the length of the part, converted to the user's unit.
      FormatWithLength(text, sizeof text, problem.message, partLength);
      ShowText(page, text, problem.field);
      return 1;
  }
}

// The load rules on the record; 0 when no load had to go.
int CheckDeflLoads(HWND page) {
  BeamLoadCheck check = {};
  if (CheckBeamLoadRules(&Defl, true, &check)) {
    ShowBeamLoadFault(page, check.fault);
    return 1;
  }
  // Warnings do not count as a failure: they are shown and the result is still 0.
  ShowBeamLoadWarnings(page, check);
  return 0;
}

void DrawDeflLoadsDiagram(HWND page, const DRAWITEMSTRUCT* item) {
  const RECT& r = item->rcItem;
  BeamLoadsTables tables = LoadsTables();
  GdiCanvas canvas(item->hDC);
  DrawBeamLoadsView(&canvas, {r.left, r.top, r.right, r.bottom}, Defl, LoadsView(page), &tables);
  // tables is a local copy, so without this line the page would forget that the curves have been
  // computed and the tip would be told they are missing.
  loadsPage.computed = tables.computed;
}

void UpdateDeflLoadTip(HWND page, LPARAM lparam, bool pressed) {
  if (!loadsPage.tip) return;
  RECT r;
  GetWindowRect(GetDlgItem(page, IDC_LOADS_DIAGRAM), &r);
  // The mouse position comes in page coordinates and GetWindowRect gives screen ones, so the
  // rectangle is converted before they are compared.
  ScreenToClientRect(page, &r);
  // A margin of one twentieth of the width on each side gives no tip. A diagram 400 pixels wide
  // answers from pixel 20 to pixel 380, and BeamLoadsTip gets the same two limits.
  const int narrow = (r.right - r.left) / 20;
  // The cast to short keeps the sign: a coordinate left of or above the page is negative and would
  // otherwise turn into a large positive one.
  const POINT at = {static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
  const bool inside = at.x >= r.left + narrow && at.x <= r.right - narrow && at.y >= r.top && at.y <= r.bottom;
  std::string text;
  // BeamLoadsTip is reached only with the button down and the pointer inside, and its false result
  // hides the tip as well.
  if (!pressed || !inside ||
      !BeamLoadsTip(Defl, LoadsView(page), LoadsTables(), r.left + narrow, r.right - narrow, at.x, &text)) {
    HideDataTip(loadsPage.tip);
    return;
  }
  SetDataTip(loadsPage.tip, at.x - r.left, at.y - r.top, text.c_str());
}

void InitDeflLoadsPage(HWND page) {
  AddPageTips(page);
  // The reset has to come before the tip is created, as it would wipe the new handle. It also
  // drops curves left from an earlier showing of the page.
  loadsPage = DeflLoadsState();
  loadsPage.tip = CreateDataTip(GetDlgItem(page, IDC_LOADS_DIAGRAM));
  for (int t = 0; t < kTypeCount; ++t) {
    SetButtonIcon(page, IDC_LOADS_TYPE_FIRST + t, kTypeIcons + 2 * t);
    CheckDlgButton(page, IDC_LOADS_TYPE_FIRST + t, t == 0 ? BST_CHECKED : BST_UNCHECKED);
  }
  FillDeflLoadsPage(page);
  SetItemQuantity(page, IDC_LOADS_SHARE, Defl.loads.cases[0].longTermShare, QuantityCoefficient);
  EnableDeflLoadButtons(page);
}

// Runs when the page comes to the front. Units and geometry may have changed on other pages, so
// the texts and the part list are refilled before the case is shown in them.
void ShowDeflLoadsActive(HWND page) {
  DressBeamInputPage();
  FillDeflLoadsPage(page);
  ShowDeflLoadCase(page);
}

bool HandleDeflLoadsCommand(HWND page, int id, int code) {
  switch (id) {
    case IDC_LOADS_ADD_LOAD:
      ReadDeflLoadFactor(page);
      // The load is added first and the rules then judge the whole record, since a load can be
      // wrong only in relation to the rest. The diagram is redrawn here when both steps pass.
      if (AddDeflLoad(page) == 0 && CheckDeflLoads(page) == 0) Redraw(page, IDC_LOADS_DIAGRAM);
      EnableDeflLoadButtons(page);
      return true;
    case IDC_DEFL_CLEAR_LOADS: {
      BeamLoadCase& lc = Defl.loads.cases[0];
      // Setting the count to 0 empties the case without touching the entries behind it. Self
      // weight is kept apart from the loads and has to be cleared by itself.
      lc.loadCount = 0;
      lc.selfWeight = 0;
      lc.selfWeightFactor = 0;
      EnableDeflLoadButtons(page);
      Redraw(page, IDC_LOADS_DIAGRAM);
      return true;
    }
    case IDC_LOADS_PART:
      if (code == CBN_SELCHANGE) Redraw(page, IDC_LOADS_DIAGRAM);
      // Other notifications of the combo are reported as not handled and pass on to the sheet kit.
      return code == CBN_SELCHANGE;
    case CalcButtonId:
    case ReportButtonId:
      if (ReadDeflLoadFactor(page) == 0) CalculateDefl(page);
      return true;
    case PreferencesButtonId:
    case CmdPreferences:
      // The share is stored before the preferences open, because ShowDeflLoadCase then writes it
      // back from the record in the new number format; a typed share would be lost otherwise.
      if (ReadDeflLoadFactor(page) == 0) {
        ShowPreferences(page);
        FillDeflLoadsPage(page);
        ShowDeflLoadCase(page);
      }
      return true;
    case CmdOpenState:
    case CmdSaveState:
      return true;  // not from the loads page
  }
  // The type buttons have consecutive ids in the order of the load types, so the id minus the
  // first one is the type.
  if (id >= IDC_LOADS_TYPE_FIRST && id < IDC_LOADS_TYPE_FIRST + kTypeCount) {
    UpdateDeflLoadFields(page);
    EnableDeflLoadButtons(page);
    Redraw(page, IDC_LOADS_TYPE_PICTURE);
    SetFocus(GetDlgItem(page, IDC_LOADS_VALUE));
    // A part means nothing for self weight, which AddDeflLoad adds without reading the part combo.
    EnableBeamItem(page, IDC_LOADS_PART, LoadType(page) != kSelfWeightType);
    return true;
  }
  return false;
}

INT_PTR CALLBACK DlgDefLoads(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  const SheetPage info = {&kDeflSheet, kDeflLoadsPage, kDeflHelp, ReadDeflLoadFactor, ShowDeflLoadsActive};
  switch (message) {
    case WM_INITDIALOG:
      InitDeflLoadsPage(page);
      return TRUE;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      if (wparam == IDC_LOADS_DIAGRAM) DrawDeflLoadsDiagram(page, item);
      if (wparam == IDC_LOADS_TYPE_PICTURE) DrawBeamPagePicture(item, kTypePictures + 10 * LoadType(page));
      return TRUE;
    }
    case WM_LBUTTONDOWN:
      UpdateDeflLoadTip(page, lparam, true);
      return TRUE;
    case WM_MOUSEMOVE:
      UpdateDeflLoadTip(page, lparam, (wparam & MK_LBUTTON) != 0);
      return TRUE;
    case WM_COMMAND:
      if (HandleDeflLoadsCommand(page, LOWORD(wparam), HIWORD(wparam))) return TRUE;
      break;
    case WM_NOTIFY:
      // The tip belongs to this page's diagram.
      if (reinterpret_cast<const NMHDR*>(lparam)->code == PSN_KILLACTIVE && loadsPage.tip)
        HideDataTip(loadsPage.tip);
      // Leaves the switch instead of returning, so the sheet kit still gets PSN_KILLACTIVE and can
      // read the page.
      break;
  }
  INT_PTR result = FALSE;
  if (HandleSheetPageMessage(page, message, wparam, lparam, info, &result)) return result;
  return FALSE;
}

// ---- "DefTr" ------------------------------------------------------------------------

void FillDeflTrCombo(HWND page) {
  int& choice = Defl.concrete.airHumidity;
  // choice is a reference into the record and goes in by address. It is used only after the call,
  // so a correction made there for the code in force reaches both the combo and the record.
  const HumidityList list = CrackHumidityList(GetCodeFlag(), &choice);
  FillBeamMessages(page, IDC_DEFTR_HUMIDITY, list.firstMessage, list.count, choice);
}

// The crack page stores each choice as it is made and the results page has no input, so there is
// nothing to read on leaving; 0 lets the page go.
int ReadNothing(HWND) { return 0; }
void ShowDefTrActive(HWND) { DressBeamInputPage(); }

INT_PTR CALLBACK DlgDefTr(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  const SheetPage info = {&kDeflSheet, kDeflCrackPage, kDeflHelp, ReadNothing, ShowDefTrActive};
  switch (message) {
    case WM_INITDIALOG: {
      AddPageTips(page);
      int& surface = Defl.concrete.barSurface;
      // The combo has three entries, 0 to 2. A restored value outside them is put to 0 in the
      // record itself, so the calculation uses what the page shows.
      if (surface < 0 || surface > 2) surface = 0;
      FillBeamMessages(page, IDC_DEFTR_SURFACE, 1350, 3, surface);
      FillDeflTrCombo(page);
      return TRUE;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wparam), code = HIWORD(wparam);
      if ((id == IDC_DEFTR_SURFACE || id == IDC_DEFTR_HUMIDITY) && code == CBN_SELCHANGE) {
        // An empty selection gives a negative index, which is stored as 0 to keep the record
        // within the lists.
        const int selected = GetComboSelection(page, id);
        (id == IDC_DEFTR_SURFACE ? Defl.concrete.barSurface : Defl.concrete.airHumidity) =
            selected < 0 ? 0 : selected;
        return TRUE;
      }
      if (id == CalcButtonId || id == ReportButtonId) {
        CalculateDefl(page);
        return TRUE;
      }
      if (id == PreferencesButtonId || id == CmdPreferences) {
        ShowPreferences(page);
        FillDeflTrCombo(page);  // the code may have changed
        return TRUE;
      }
      break;
    }
  }
  INT_PTR result = FALSE;
  if (HandleSheetPageMessage(page, message, wparam, lparam, info, &result)) return result;
  return FALSE;
}

// ---- "DefRes" and "DeflTable" ---------------------------------------------------------

void ShowLargestDeflection(HWND page) {
  // FormatDeflection expects a table entry and turns its sign round. The largest deflection is
  // already positive downward, so it is negated first and the two signs cancel.
  SetDlgItemTextA(page, IDC_DEFRES_LARGEST,
                  FormatDeflection(-GetLargestDeflection(DeflectionTable)).c_str());
  SetDlgItemTextA(page, IDC_DEFRES_UNIT, UnitSettings.section.name);
}

void DrawDeflDiagram(const DRAWITEMSTRUCT* item) {
  static double values[kBeamForceRows];
  // Entries are in centimetres with downward negative. With millimetres as the section unit, -1.2
  // becomes 1.2 / 0.001 * 0.01 = 12, drawn as a downward 12 mm.
  for (int r = 0; r < kBeamForceRows; ++r) values[r] = -DeflectionTable[r] / SectionFactor() * 0.01;
  const RECT& rect = item->rcItem;
  FillRect(item->hDC, &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  GdiCanvas canvas(item->hDC);
  // The values are already in the shown unit and sign, hence FormatShownDeflection, which does not
  // convert them again.
  DrawBeamLine(&canvas, {rect.left, rect.top, rect.right, rect.bottom}, values, Defl.geometry,
               kBeamPointsPerPart + 1, FormatShownDeflection);
}

void WriteReport() {
  HCURSOR arrow = SetCursor(LoadCursor(nullptr, IDC_WAIT));
  const int complete = WriteDeflReport(Defl, BeamForceTable, DeflectionTable,
                                       ABeamReportPicturesOfThePlatform());
  SetCursor(arrow);
  // A report that could not be opened or completed returns 0 and is not displayed.
  if (complete) ShowRtfReport();
}

// The beam goes to beam checking: its record as the checking mode's, which takes it on its
// next start; the self weight's factor of the case is read as 1 there.
void HandOverToChecking(HWND page) {
  Defl.loads.cases[0].selfWeightFactor = 0;
  // The record must be handed over before the command runs, because the command starts the mode
  // that picks it up.
  HandStateOver(GetBeamStateName(kBeamCheckingMode), &Defl, sizeof Defl);
  DoSheetCommand(page, kBeamCheckingCommand);
}

void FillDeflTable(HWND grid) {
  constexpr int kColumns = 5;
  // Hidden and with redraw off until the end, so the grid does not repaint for each cell.
  ShowWindow(grid, SW_HIDE);
  SSSetGrayAreaColor(grid, GetSysColor(COLOR_BTNFACE), SS_COLOR_UNCHANGED);
  SetGridStandardTextTip(grid);
  SSSetBool(grid, SSB_REDRAW, FALSE);
  SSSetOperationMode(grid, SS_OPMODE_READONLY);
  // The first column names the part; the grid's own numbers would skip the absent ones.
  SSSetRowHeaderDisplay(grid, SS_HEADERDISPLAY_BLANK);
  SSSetMaxCols(grid, kColumns);
  // One row for the units and one for every possible part; those the beam lacks are hidden below.
  SSSetMaxRows(grid, 1 + kBeamPartCount);
  RECT client = {};
  SSGetClientRect(grid, &client);
  int header = 0;
  SSGetColWidthInPixels(grid, 0, &header);
  const char* units[kColumns] = {" ", UnitSettings.section.name, UnitSettings.length.name,
                                 UnitSettings.section.name, UnitSettings.length.name};
  for (int c = 1; c <= kColumns; ++c) {
    // Each of the five columns gets four twentieths, a fifth, of the width beside the header: a
    // client 540 wide with a header of 40 gives 100.
    SSSetColWidthInPixels(grid, c, (client.right - client.left - header) * 4 / 20);
    SSSetValue(grid, c, SS_HEADER, GetMsg(12200 + c - 1));
    SSSetValue(grid, c, 1, units[c - 1]);
  }
  // The grid borrows the font of the sheet's calculate button. Without a button, or with
  // WM_GETFONT returning null, it keeps its own.
  if (CalcButton)
    if (HFONT font = reinterpret_cast<HFONT>(SendMessageA(CalcButton, WM_GETFONT, 0, 0)))
      SSSetFontRange(grid, SS_ALLCOLS, SS_ALLROWS, SS_ALLCOLS, SS_ALLROWS, font, FALSE);
  SSSetColorRange(grid, 1, 1, kColumns, 1, GetSysColor(COLOR_BTNFACE), SS_COLOR_UNCHANGED);
  SS_CELLTYPE type;
  SSSetCellTypeRange(grid, 1, 1, kColumns, 1 + kBeamPartCount, SSSetTypeStaticText(grid, &type, 0));
  char name[32];
  for (int p = 0; p < kBeamPartCount; ++p) {
    // The row follows from the part number alone, so an absent part leaves its row hidden and the
    // others do not move up.
    const int row = 2 + p;
    const bool present = IsBeamPartPresent(Defl.geometry, p);
    SSShowRow(grid, row, present ? TRUE : FALSE);
    if (!present) continue;
    // The first and last parts have names of their own from the messages; those between are
    // numbered, part 1 being "1".
    if (p == 0 || p == kBeamPartCount - 1) std::snprintf(name, sizeof name, "%s", GetMsg(p == 0 ? 1000 : 1001));
    else std::snprintf(name, sizeof name, "%d", p);
    SSSetValue(grid, 1, row, name);
    const DeflPartExtremes e = GetDeflPartExtremes(Defl, DeflectionTable, p);
    SSSetValue(grid, 2, row, FormatDeflection(-e.largest).c_str());
    SSSetValue(grid, 3, row, FormatQuantity(e.largestAt / LengthFactor(), QuantityLength));
    SSSetValue(grid, 4, row, FormatDeflection(-e.smallest).c_str());
    SSSetValue(grid, 5, row, FormatQuantity(e.smallestAt / LengthFactor(), QuantityLength));
  }
  SSSetBool(grid, SSB_REDRAW, TRUE);
  ShowWindow(grid, SW_SHOW);
}

}  // namespace

void RunDefl() { RunModeSheet(kDeflSheet); }

// Returns the index of the page in the sheet, which CalculateDefl then selects.
int AddDeflResultsPage() { return AddSheetPage(&resultsPage, kDeflResultsTemplate); }
void RemoveDeflResultsPage() { RemoveSheetPage(&resultsPage); }

INT_PTR CALLBACK DlgDeflTable(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      FillDeflTable(GetDlgItem(dialog, IDC_DEFLTABLE_GRID));
      SetWindowTextA(dialog, GetMsg(1802));
      ShowWindow(GetDlgItem(dialog, IDC_DEFLTABLE_UNUSED), SW_HIDE);
      EnableWindow(GetDlgItem(dialog, IDC_DEFLTABLE_UNUSED), FALSE);
      PostMessageA(dialog, WM_FIT_TABLE_ROWS, 0, 0);
      return TRUE;
    case WM_FIT_TABLE_ROWS:
      FitGridRowHeights(GetDlgItem(dialog, IDC_DEFLTABLE_GRID));
      return TRUE;
    case WM_SYSCOMMAND:
      // Windows uses the low four bits of the command itself, so they are masked off before the
      // comparison.
      if ((wparam & 0xFFF0) != SC_CLOSE) return FALSE;
      EndDialog(dialog, 0);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wparam) != IDCANCEL) return FALSE;
      EndDialog(dialog, 0);
      return TRUE;
  }
  return FALSE;
}

INT_PTR CALLBACK DlgDefRes(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      AddPageTips(page);
      return TRUE;
    case WM_DRAWITEM:
      if (wparam == IDC_DEFRES_DIAGRAM) DrawDeflDiagram(reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
      return TRUE;

    case WM_NOTIFY: {
      const NMHDR* note = reinterpret_cast<const NMHDR*>(lparam);
      switch (note->code) {
        case PSN_SETACTIVE:
          // This page answers PSN_SETACTIVE itself and returns before the sheet kit is asked, so
          // it must record the active page and set the buttons and menu on its own.
          ActivePage = kDeflResultsPage;
          // There are no input fields here to calculate from; the report button is the one in use
          // on this page.
          if (CalcButton) EnableWindow(CalcButton, FALSE);
          if (ReportButton) EnableWindow(ReportButton, TRUE);
          if (DebugMode && GetSheetWindow()) {
            HMENU menu = GetMenu(GetSheetWindow());
            EnableMenuItem(menu, CmdOpenState, MF_BYCOMMAND | MF_GRAYED);
            EnableMenuItem(menu, CmdSaveState, MF_BYCOMMAND | MF_GRAYED);
          }
          ShowLargestDeflection(page);
          SetWindowLongPtrA(page, DWLP_MSGRESULT, 0);
          return TRUE;
        case PSN_KILLACTIVE:
          // The results are seen right after their calculation only.
          RemoveDeflResultsPage();
          // A FALSE result lets the page lose its place; the page has been removed from the sheet
          // just before.
          SetWindowLongPtrA(page, DWLP_MSGRESULT, FALSE);
          return TRUE;
        case PSN_APPLY:
          // PSNRET_INVALID keeps the sheet from being applied and closed from the results page.
          SetWindowLongPtrA(page, DWLP_MSGRESULT, PSNRET_INVALID);
          return TRUE;
      }
      break;
    }
    case WM_COMMAND:
      switch (LOWORD(wparam)) {
        case ReportButtonId:
          WriteReport();
          return TRUE;
        case IDC_DEFRES_TABLE:
          DialogBoxParamA(ResourceModule, "DeflTable", page, DlgDeflTable, 0);
          return TRUE;
        case IDC_DEFRES_HAND_OVER:
          HandOverToChecking(page);
          return TRUE;
        case CalcButtonId:
          return TRUE;
        case PreferencesButtonId:
        case CmdPreferences:
          ShowPreferences(page);
          // The preferences can change the section unit, so the number, its unit text and the
          // diagram are all shown anew. The deflections themselves are not recalculated.
          ShowLargestDeflection(page);
          Redraw(page, IDC_DEFRES_DIAGRAM);
          return TRUE;
      }
      break;
  }
  // No activation function is given, since PSN_SETACTIVE was dealt with above.
  const SheetPage info = {&kDeflSheet, kDeflResultsPage, kDeflHelp, ReadNothing, nullptr};
  INT_PTR result = FALSE;
  if (HandleSheetPageMessage(page, message, wparam, lparam, info, &result)) return result;
  return FALSE;
}
