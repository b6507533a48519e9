// The deflection mode's loads page "DefLoads": its one load case, always permanent, with
// the long-term share, the loads added one by one and the diagram of its moments and shears.
#include <string>

#include "beam/beam_load_page_rules.h"
#include "beam/beam_loads_picture.h"
#include "beam/beam_messages.h"
#include "beam/beam_page_kit.h"
#include "beam/defl_calc.h"
#include "beam/defl_ids.h"
#include "beam/defl_mode_win32.h"
#include "datatip/datatip.h"
#include "frame/app.h"
#include "frame/controls.h"
#include "frame/message_box.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/prefs.h"
#include "frame/units.h"
#include "output/gdi_canvas.h"
#include "output/report_context.h"
#include "output/report_helpers.h"
#include "section/member_ranges.h"

namespace {

// Edits the one load case of the deflection record and draws its loads with their diagrams. The
// add command turns the fields into a load, appends it and then lets the load rules judge the
// whole record. loadsPage keeps what belongs to the open page: the data tip and the moment and
// shear tables, which the drawing code and the mouse tip share. Units, part list and fields are
// written again whenever the page is activated or the preferences have been shown, because both
// can make them out of date.
constexpr int kTypeCount = kBeamLoadTypeCount;
constexpr int kSelfWeightType = kBeamSelfWeightType;
constexpr int kTypeIcons = 2001;     // 2001 + 2 type
constexpr int kTypePictures = 2613;  // 2613 + 10 type

LoadUnitFactors Units() { return BeamLoadUnits(); }

void Redraw(HWND page, int id) { InvalidateRect(GetDlgItem(page, id), nullptr, TRUE); }

// The state of one open page, replaced by a fresh object when the dialog is initialised. The
// computed flag travels with the two tables to the drawing and tip code.
struct DeflLoadsState {
  HWND tip = nullptr;
  double moments[kBeamForceRows] = {};
  double shears[kBeamForceRows] = {};
  bool computed = false;
};
DeflLoadsState loadsPage;

int LoadType(HWND page) { return CheckedBeamLoadType(page); }

// The position in the combo is not the part code. The list is filled from the geometry, so the
// entry has to be translated through the same geometry.
int SelectedPartCode(HWND page) {
  return LoadPartCodeOfEntry(Defl.geometry, GetComboSelection(page, IDC_LOADS_PART));
}

BeamLoadsView LoadsView(HWND page) { return {0, 0, SelectedPartCode(page), Units()}; }
BeamLoadsTables LoadsTables() {
  return {BeamForceTable, &BeamEnvelopes, loadsPage.moments, loadsPage.shears, loadsPage.computed};
}

// The value fields of the load type whose button is on; the self weight shows its value.
void UpdateDeflLoadFields(HWND page) { ShowBeamLoadFields(page, Defl); }

// The add button goes off once the used loads reach kBeamMaxLoads, and comes back after the loads
// are cleared.
void EnableDeflLoadButtons(HWND page) {
  EnableBeamItem(page, IDC_LOADS_ADD_LOAD, UsedLoadCount(Defl.loads.cases[0]) < kBeamMaxLoads);
  UpdateDeflLoadFields(page);
}

// Writes what depends on the units and the geometry. It runs at creation, on activation and after
// the preferences, since another page may have changed the parts in between.
void FillDeflLoadsPage(HWND page) {
  SetDlgItemTextA(page, IDC_LOADS_POSITION_UNIT, UnitSettings.length.name);
  SetDlgItemTextA(page, IDC_LOADS_LENGTH_UNIT, UnitSettings.length.name);
  FillBeamPartCombo(page, IDC_LOADS_PART, Defl.geometry);
  char note[256];
  FormatMsg(note, sizeof note, kMsgDiagramUnits, UnitSettings.moment.name, UnitSettings.force.name);
  SetDlgItemTextA(page, IDC_LOADS_UNITS_NOTE, note);
  UpdateDeflLoadFields(page);
}

// Shows the share and, if the case has loads, the first of them. With no loads this block leaves
// the type buttons and the typed values alone.
void ShowDeflLoadCase(HWND page) {
  const BeamLoadCase& lc = Defl.loads.cases[0];
  SetItemQuantity(page, IDC_LOADS_SHARE, lc.longTermShare, QuantityCoefficient);
  if (UsedLoadCount(lc) > 0) {
    const BeamLoad& first = lc.load[0];
    // A stored type outside 0 to kPartialLoad checks the first button, so one button is always on.
    const int type = first.loadType >= 0 && first.loadType <= kPartialLoad ? first.loadType : 0;
    for (int t = 0; t < kTypeCount; ++t)
      CheckDlgButton(page, IDC_LOADS_TYPE_FIRST + t, t == type ? BST_CHECKED : BST_UNCHECKED);
    const LoadUnitFactors u = Units();
    // The record is divided by the unit factors for display: with a length factor of 0.01, a
    // position of 2.5 is shown as 250.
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
  lc.caseKind = kPermanentKind;
  // The field is read into a local, so a refused entry leaves the stored share as it was. The
  // result 1 keeps the calculation and the preferences from starting.
  double share = 0;
  if (!ReadBeamField(page, IDC_LOADS_SHARE, kLongTermShareRange, 1.0, QuantityCoefficient, &share))
    return 1;
  lc.longTermShare = share;
  return 0;
}

void FormatWithLength(char* text, std::size_t size, int message, double metres) {
  const std::string length =
      FormatQuantity(metres / UnitFactor(UnitSettings.length.factor), QuantityLength);
  FormatMsg(text, size, message, length.c_str(), UnitSettings.length.name);
}

// The load the fields describe into the case: 0, or 1 after a message.
int AddDeflLoad(HWND page) {
  CurLoadCase = 0;
  BeamLoadCase& lc = Defl.loads.cases[0];
  const int type = LoadType(page);
  // The self weight is kept apart from the list of loads and needs no part, position or length.
  // The message is a warning only: the function still returns 0, so the load check and the redraw
  // follow.
  if (type == kSelfWeightType) {
    if (AddSelfWeight(&lc))
      AppMessageBox(page, GetMsg(kMsgSelfWeightCounted), GetMsg(kMsgWarningTitle),
                    MB_OK | MB_ICONEXCLAMATION);
    return 0;
  }
  NewLoadFields fields = {};
  fields.loadType = type;
  fields.partCode = SelectedPartCode(page);
  // Each flag records whether its field gave a number; MakeNewLoad gets the flags together with
  // the type and judges the fields.
  fields.hasValue = GetItemDouble(page, IDC_LOADS_VALUE, &fields.value) != 0;
  fields.hasPosition = GetItemDouble(page, IDC_LOADS_POSITION, &fields.position) != 0;
  fields.hasLength = GetItemDouble(page, IDC_LOADS_LENGTH, &fields.length) != 0;
  const double partLength = GetBeamPartLength(Defl.geometry, fields.partCode);
  BeamLoad load;
  const FieldProblem problem = MakeNewLoad(fields, partLength, Units(), &load);
  char text[1024];
  // Message 0 means a usable load. The two range messages are shown with the limits for the type,
  // and any other message is formatted with the length of the part in the user's unit.
  switch (problem.message) {
    case 0:
      // A full case keeps its loads: the button is off then, a load is never written past them.
      if (!AppendBeamLoad(&lc, load)) return 1;
      return 0;
    case kMsgInvalidValue:
    case kMsgLoadValueOutsideRange:
      ShowNewLoadRange(page, problem.field, problem, type);
      return 1;
    default:
      FormatWithLength(text, sizeof text, problem.message, partLength);
      ShowDeflText(page, text, problem.field);
      return 1;
  }
}

// The load rules on the record; 0 when no load had to go.
int CheckDeflLoads(HWND page) {
  BeamLoadCheck check = {};
  // The rules look at the whole record, not just at the newest load, and take out a load that
  // breaks them. Warnings are shown only when no load had to go.
  if (CheckBeamLoadRules(&Defl, true, &check)) {
    ShowBeamLoadFault(page, check.fault);
    return 1;
  }
  ShowBeamLoadWarnings(page, check);
  return 0;
}

void DrawDeflLoadsDiagram(HWND page, const DRAWITEMSTRUCT* item) {
  const RECT& r = item->rcItem;
  BeamLoadsTables tables = LoadsTables();
  GdiCanvas canvas(item->hDC);
  DrawBeamLoadsView(&canvas, {r.left, r.top, r.right, r.bottom}, CurrentReportContext(false), Defl,
                    LoadsView(page), &tables);
  // The drawing works on the local tables object, so its flag is copied back for the next drawing
  // and for the tip.
  loadsPage.computed = tables.computed;
}

void UpdateDeflLoadTip(HWND page, LPARAM lparam, bool pressed) {
  if (!loadsPage.tip) return;
  RECT r;
  GetWindowRect(GetDlgItem(page, IDC_LOADS_DIAGRAM), &r);
  ScreenToClientRect(page, &r);
  // A twentieth of the width is left out on both sides. For a diagram from x 10 to 410 that is 20,
  // so the tip answers from 30 to 390.
  const int narrow = (r.right - r.left) / 20;
  // The casts keep the sign: an x of -5 arrives as 65531 in the low word and would otherwise count
  // as far to the right.
  const POINT at = {static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
  const bool inside = at.x >= r.left + narrow && at.x <= r.right - narrow && at.y >= r.top && at.y <= r.bottom;
  std::string text;
  // The tests run from left to right, so a tip text is asked for only while the button is down and
  // the mouse is inside.
  if (!pressed || !inside ||
      !BeamLoadsTip(CurrentReportContext(false), Defl, LoadsView(page), LoadsTables(),
                    r.left + narrow, r.right - narrow, at.x, &text)) {
    HideDataTip(loadsPage.tip);
    return;
  }
  // The position is made relative to the diagram, the window the tip was created for.
  SetDataTip(loadsPage.tip, at.x - r.left, at.y - r.top, text.c_str());
}

void InitDeflLoadsPage(HWND page) {
  AddPageTips(page);
  // The reset has to come before the tip is created, or it would wipe the new handle.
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

void ShowDeflLoadsActive(HWND page) {
  DressBeamInputPage();
  FillDeflLoadsPage(page);
  ShowDeflLoadCase(page);
}

// Returns true for a command dealt with here; false sends it on to the shared page handler.
bool HandleDeflLoadsCommand(HWND page, int id, int code) {
  switch (id) {
    case IDC_LOADS_ADD_LOAD:
      ReadDeflLoadFactor(page);
      if (AddDeflLoad(page) == 0 && CheckDeflLoads(page) == 0) Redraw(page, IDC_LOADS_DIAGRAM);
      EnableDeflLoadButtons(page);
      return true;
    case IDC_DEFL_CLEAR_LOADS: {
      BeamLoadCase& lc = Defl.loads.cases[0];
      // The loads are dropped by their count alone, while the self weight has fields of its own
      // that must be cleared too. The long-term share stays.
      lc.loadCount = 0;
      lc.selfWeight = 0;
      lc.selfWeightFactor = 0;
      EnableDeflLoadButtons(page);
      Redraw(page, IDC_LOADS_DIAGRAM);
      return true;
    }
    case IDC_LOADS_PART:
      if (code == CBN_SELCHANGE) Redraw(page, IDC_LOADS_DIAGRAM);
      return code == CBN_SELCHANGE;
    case CalcButtonId:
    case ReportButtonId:
      if (ReadDeflLoadFactor(page) == 0) CalculateDefl(page);
      return true;
    case PreferencesButtonId:
    case CmdPreferences:
      // The share is stored first because ShowDeflLoadCase writes that field again from the
      // record; a typed value would be lost otherwise.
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
  // The type buttons have consecutive ids, so one range test covers them all.
  if (id >= IDC_LOADS_TYPE_FIRST && id < IDC_LOADS_TYPE_FIRST + kTypeCount) {
    UpdateDeflLoadFields(page);
    EnableDeflLoadButtons(page);
    Redraw(page, IDC_LOADS_TYPE_PICTURE);
    SetFocus(GetDlgItem(page, IDC_LOADS_VALUE));
    // The part list is off for the self weight, which is added without a part.
    EnableBeamItem(page, IDC_LOADS_PART, LoadType(page) != kSelfWeightType);
    return true;
  }
  return false;
}

}  // namespace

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
      // With the left button held the tip follows the mouse; a move without it hides the tip.
      UpdateDeflLoadTip(page, lparam, (wparam & MK_LBUTTON) != 0);
      return TRUE;
    case WM_COMMAND:
      if (HandleDeflLoadsCommand(page, LOWORD(wparam), HIWORD(wparam))) return TRUE;
      break;
    // The case ends in break, not in a return, so that the shared handler still gets the
    // notification.
    case WM_NOTIFY:
      // The tip belongs to this page's diagram.
      if (reinterpret_cast<const NMHDR*>(lparam)->code == PSN_KILLACTIVE && loadsPage.tip)
        HideDataTip(loadsPage.tip);
      break;
  }
  INT_PTR result = FALSE;
  if (HandleSheetPageMessage(page, message, wparam, lparam, info, &result)) return result;
  return FALSE;
}
