// The loads page "BLoads" of beam reinforcement and beam checking, bound to the mode's
// record: load cases added and deleted, the shown case's kind and long-term share, loads
// added to it, the scheme with its diagrams or an envelope with a value tip, and the load
// rules run whenever the page becomes active. The rules live in beam/beam_load_page_rules
// and beam/beam_load_rules, the picture in beam/beam_loads_picture.
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "beam/beam_input_ids.h"
#include "beam/beam_input_pages.h"
#include "beam/beam_loads_picture.h"
#include "beam/beam_messages.h"
#include "beam/beam_page_kit.h"
#include "datatip/datatip.h"
#include "frame/app.h"
#include "frame/bad_value_box.h"
#include "frame/controls.h"
#include "frame/message_box.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/prefs.h"
#include "frame/units.h"
#include "output/gdi_canvas.h"
#include "output/report_context.h"
#include "output/report_helpers.h"
#include "output/rtf_message_box.h"
#include "section/member_ranges.h"
#include "section/section_data.h"

namespace {

constexpr UINT WM_CHECK_LOADS = WM_USER + 1;
constexpr int kTypeCount = kBeamLoadTypeCount;
constexpr int kSelfWeightType = kBeamSelfWeightType;
constexpr int kTypeIcons = 2001;      // 2001 + 2 type
constexpr int kTypePictures = 2613;   // 2613 + 10 type
constexpr int kLegendIcon = 4999;
constexpr int kKindMessages = 120;
constexpr int kChoiceMessages = 41000;
constexpr COLORREF kPictureKey = RGB(192, 192, 192);

// The page's own state: one loads page is open at a time (the sheets are modal).
struct LoadsPageState {
  int choice = 0;
  HWND tip = nullptr;
  double moments[kBeamForceRows] = {};
  double shears[kBeamForceRows] = {};
  bool computed = false;
};
LoadsPageState loadsPage;

LoadUnitFactors Units() { return BeamLoadUnits(); }

int LoadType(HWND page) { return CheckedBeamLoadType(page); }

BeamLoadCase* ShownCase(HWND page) {
  BeamState& s = BeamRecordOf(page);
  if (CurLoadCase < 0 || CurLoadCase >= UsedCaseCount(s.loads)) return nullptr;
  return &s.loads.cases[CurLoadCase];
}

void Redraw(HWND page, int id) { InvalidateRect(GetDlgItem(page, id), nullptr, TRUE); }

void ShowLoadFields(HWND page) { ShowBeamLoadFields(page, BeamRecordOf(page)); }

bool CanAddLoad(HWND page) {
  const BeamLoadCase* shown = ShownCase(page);
  return UsedCaseCount(BeamRecordOf(page).loads) > 0 && shown &&
         UsedLoadCount(*shown) < kBeamMaxLoads;
}

void EnableLoadControls(HWND page) {
  int cases = UsedCaseCount(BeamRecordOf(page).loads);
  for (int id : {IDC_LOADS_ADD_LOAD, IDC_LOADS_DELETE_CASE, IDC_LOADS_CASE, IDC_LOADS_KIND,
                 IDC_LOADS_VALUE, IDC_LOADS_POSITION, IDC_LOADS_LENGTH})
    EnableBeamItem(page, id, cases != 0);
  EnableBeamItem(page, IDC_LOADS_ADD_CASE, cases != kBeamMaxCases);
  if (CurLoadCase != -1) EnableBeamItem(page, IDC_LOADS_ADD_LOAD, CanAddLoad(page));
  ShowLoadFields(page);
}

void FillCaseCombo(HWND page, int selected) {
  SendDlgItemMessageA(page, IDC_LOADS_CASE, CB_RESETCONTENT, 0, 0);
  char text[8];
  for (int c = 1; c <= UsedCaseCount(BeamRecordOf(page).loads); ++c) {
    std::snprintf(text, sizeof text, "%d", c);
    SendDlgItemMessageA(page, IDC_LOADS_CASE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  SendDlgItemMessageA(page, IDC_LOADS_CASE, CB_SETCURSEL, selected, 0);
}

void ShowLoadUnits(HWND page) {
  SetDlgItemTextA(page, IDC_LOADS_POSITION_UNIT, UnitSettings.length.name);
  SetDlgItemTextA(page, IDC_LOADS_LENGTH_UNIT, UnitSettings.length.name);
  FillBeamPartCombo(page, IDC_LOADS_PART, BeamRecordOf(page).geometry);
  ShowLoadFields(page);
  char text[256];
  FormatMsg(text, sizeof text, kMsgDiagramUnits, UnitSettings.moment.name, UnitSettings.force.name);
  SetDlgItemTextA(page, IDC_LOADS_UNITS_NOTE, text);
}

int SelectedCase(HWND page) {
  return static_cast<int>(SendDlgItemMessageA(page, IDC_LOADS_CASE, CB_GETCURSEL, 0, 0));
}

bool ShareTyped(int kind) { return kind == 2 || kind == 4; }
bool ShareFixed(int kind) { return kind == 0 || kind == 1 || kind == 3; }

int ReadLoadCase(HWND page) {
  BeamLoadCase* shown = ShownCase(page);
  if (!shown) return 0;
  LRESULT kind = SendDlgItemMessageA(page, IDC_LOADS_KIND, LB_GETCURSEL, 0, 0);
  shown->caseKind = kind < 0 ? 0 : static_cast<int32_t>(kind);
  EnableBeamItem(page, IDC_LOADS_SHARE, !ShareFixed(shown->caseKind));
  if (ShareFixed(shown->caseKind)) {
    shown->longTermShare = 1.0;
    return 0;
  }
  if (!ShareTyped(shown->caseKind)) return 0;
  double share = 0;
  if (!ReadBeamField(page, IDC_LOADS_SHARE, kLongTermShareRange, 1.0, QuantityCoefficient, &share))
    return 1;
  shown->longTermShare = share;
  return 0;
}

void ShowLoadCase(HWND page) {
  CurLoadCase = SelectedCase(page);
  if (const BeamLoadCase* shown = ShownCase(page)) {
    SendDlgItemMessageA(page, IDC_LOADS_KIND, LB_SETCURSEL, shown->caseKind, 0);
    const BeamLoad& first = shown->load[0];
    int type = first.loadType >= 0 && first.loadType <= kPartialLoad ? first.loadType : 0;
    for (int t = 0; t < kTypeCount; ++t)
      CheckDlgButton(page, IDC_LOADS_TYPE_FIRST + t, t == type ? BST_CHECKED : BST_UNCHECKED);
    LoadUnitFactors u = Units();
    SetItemQuantity(page, IDC_LOADS_VALUE, first.value / LoadValueFactor(type, u), QuantityOther);
    SetItemQuantity(page, IDC_LOADS_POSITION, first.position / u.length, QuantityLength);
    SetItemQuantity(page, IDC_LOADS_LENGTH, first.length / u.length, QuantityLength);
    SetItemQuantity(page, IDC_LOADS_SHARE, shown->longTermShare, QuantityCoefficient);
    EnableBeamItem(page, IDC_LOADS_SHARE, !ShareFixed(shown->caseKind));
    EnableBeamItem(page, IDC_LOADS_PART, true);
  }
  if (loadsPage.choice == 0) Redraw(page, IDC_LOADS_DIAGRAM);
  ShowLoadFields(page);
  Redraw(page, IDC_LOADS_TYPE_PICTURE);
}

// A text of a message formatted with a part length and the length unit's name.
void FormatWithLength(char* text, std::size_t size, int message, double metres) {
  std::string length = FormatQuantity(metres / Units().length, QuantityLength);
  FormatMsg(text, size, message, length.c_str(), UnitSettings.length.name);
}

void ShowPageText(HWND page, const char* text, int field) {
  char caption[128];
  std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgInputErrorTitle));
  ShowRtfText(page, text, caption, field);
}

// The load the fields describe into the shown case: 0, or 1 after a message.
int AddLoad(HWND page) {
  CurLoadCase = SelectedCase(page);
  BeamLoadCase* shown = ShownCase(page);
  if (!shown) return 1;
  int type = LoadType(page);
  if (type == kSelfWeightType) {
    if (AddSelfWeight(shown))
      AppMessageBox(page, GetMsg(kMsgSelfWeightCounted), GetMsg(kMsgWarningTitle),
                    MB_OK | MB_ICONEXCLAMATION);
    return 0;
  }
  const BeamState& s = BeamRecordOf(page);
  NewLoadFields fields = {};
  fields.loadType = type;
  fields.partCode = LoadPartCodeOfEntry(s.geometry, GetComboSelection(page, IDC_LOADS_PART));
  fields.hasValue = GetItemDouble(page, IDC_LOADS_VALUE, &fields.value) != 0;
  fields.hasPosition = GetItemDouble(page, IDC_LOADS_POSITION, &fields.position) != 0;
  fields.hasLength = GetItemDouble(page, IDC_LOADS_LENGTH, &fields.length) != 0;
  double partLength = GetBeamPartLength(s.geometry, fields.partCode);
  BeamLoad load;
  FieldProblem problem = MakeNewLoad(fields, partLength, Units(), &load);
  char text[1024];
  switch (problem.message) {
    case 0:
      AppendBeamLoad(shown, load);
      return 0;
    case 1:
    case kMsgLoadValueOutsideRange:
      ShowNewLoadRange(page, problem.field, problem, type);
      return 1;
    default:
      FormatWithLength(text, sizeof text, problem.message, partLength);
      ShowPageText(page, text, problem.field);
      return 1;
  }
}

void AddLoadCase(HWND page) {
  BeamState& s = BeamRecordOf(page);
  int code = LoadPartCodeOfEntry(s.geometry, GetComboSelection(page, IDC_LOADS_PART));
  double length = GetBeamPartLength(s.geometry, code);
  if (!(length > 0)) {
    char text[1024];
    FormatWithLength(text, sizeof text, 304, length);
    ShowPageText(page, text, -1);
    return;
  }
  if (ReadLoadCase(page)) return;
  int added = AddBeamLoadCase(&s.loads);
  if (added < 0) return;
  EnableLoadControls(page);
  FillCaseCombo(page, added);
  CurLoadCase = added;
  Redraw(page, IDC_LOADS_DIAGRAM);
  SetDlgItemTextA(page, IDC_LOADS_VALUE, "");
  SetDlgItemTextA(page, IDC_LOADS_POSITION, "");
  SetFocus(GetDlgItem(page, IDC_LOADS_VALUE));
  ShowLoadFields(page);
}

void DeleteLoadCase(HWND page) {
  int selected = SelectedCase(page);
  if (selected < 0) return;
  int next = DeleteBeamLoadCase(&BeamRecordOf(page).loads, selected);
  FillCaseCombo(page, next);
  CurLoadCase = next;
  EnableLoadControls(page);
  ShowLoadCase(page);
  Redraw(page, IDC_LOADS_DIAGRAM);
}

// The load rules on the record; 0 when no load had to go.
int CheckLoads(HWND page) {
  BeamLoadCheck check = {};
  if (CheckBeamLoadRules(&BeamRecordOf(page), true, &check)) {
    ShowBeamLoadFault(page, check.fault);
    return 1;
  }
  ShowBeamLoadWarnings(page, check);
  return 0;
}

BeamLoadsView ViewOf(HWND page) {
  int shown = SelectedCase(page);
  return {loadsPage.choice, shown < 0 ? 0 : shown,
          LoadPartCodeOfEntry(BeamRecordOf(page).geometry, GetComboSelection(page, IDC_LOADS_PART)),
          Units()};
}

BeamLoadsTables Tables() {
  return {BeamForceTable, &BeamEnvelopes, loadsPage.moments, loadsPage.shears, loadsPage.computed};
}

void DrawDiagram(HWND page, const DRAWITEMSTRUCT* item) {
  const RECT& r = item->rcItem;
  BeamLoadsTables tables = Tables();
  {
    GdiCanvas canvas(item->hDC);
    DrawBeamLoadsView(&canvas, {r.left, r.top, r.right, r.bottom}, CurrentReportContext(false),
                      BeamRecordOf(page), ViewOf(page), &tables);
  }
  loadsPage.computed = tables.computed;
  if (!ResourceModule) return;
  HICON legend = static_cast<HICON>(
      LoadImageA(ResourceModule, MAKEINTRESOURCEA(kLegendIcon), IMAGE_ICON, 32, 32, 0));
  if (!legend) return;
  DrawIconEx(item->hDC, r.left + 2, r.bottom - 32, legend, 32, 32, 0, nullptr, DI_NORMAL);
  DestroyIcon(legend);
}

void DrawTypePicture(HWND page, const DRAWITEMSTRUCT* item) {
  DrawBeamPagePicture(item, kTypePictures + 10 * LoadType(page), kPictureKey);
}

// The tip under a point of the page while the left button is held over the diagram.
void UpdateTip(HWND page, LPARAM lparam, bool pressed) {
  if (UsedCaseCount(BeamRecordOf(page).loads) == 0 || !loadsPage.tip) return;
  HWND diagram = GetDlgItem(page, IDC_LOADS_DIAGRAM);
  RECT r;
  GetWindowRect(diagram, &r);
  ScreenToClientRect(page, &r);
  int narrow = (r.right - r.left) / 20;
  POINT at = {static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
  bool inside = at.x >= r.left + narrow && at.x <= r.right - narrow && at.y >= r.top &&
                at.y <= r.bottom;
  std::string text;
  if (!pressed || !inside ||
      !BeamLoadsTip(CurrentReportContext(false), BeamRecordOf(page), ViewOf(page), Tables(),
                    r.left + narrow, r.right - narrow, at.x, &text)) {
    HideDataTip(loadsPage.tip);
    return;
  }
  SetDataTip(loadsPage.tip, at.x - r.left, at.y - r.top, text.c_str());
}

void ShowLoadsPageActive(HWND page) {
  DressBeamInputPage();
  ShowLoadUnits(page);
  ShowLoadCase(page);
  PostMessageA(page, WM_CHECK_LOADS, 0, 0);
}

void InitLoadsPage(HWND page) {
  loadsPage = LoadsPageState{};
  loadsPage.tip = CreateDataTip(GetDlgItem(page, IDC_LOADS_DIAGRAM));
  AddPageTips(page);
  SendDlgItemMessageA(page, IDC_LOADS_KIND, LB_RESETCONTENT, 0, 0);
  for (int k = 0; k < 5; ++k) AddListString(page, IDC_LOADS_KIND, GetMsg(kKindMessages + k), 0, 0);
  SendDlgItemMessageA(page, IDC_LOADS_KIND, LB_SETCURSEL, 0, 0);
  for (int t = 0; t < kTypeCount; ++t) {
    HWND radio = GetDlgItem(page, IDC_LOADS_TYPE_FIRST + t);
    SetWindowPos(radio, nullptr, 0, 0, 36, 30, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (ResourceModule)
      SendMessageA(radio, BM_SETIMAGE, IMAGE_ICON,
                   reinterpret_cast<LPARAM>(LoadImageA(ResourceModule,
                                                       MAKEINTRESOURCEA(kTypeIcons + 2 * t),
                                                       IMAGE_ICON, 32, 32, LR_SHARED)));
    CheckDlgButton(page, IDC_LOADS_TYPE_FIRST + t, t == 0 ? BST_CHECKED : BST_UNCHECKED);
  }
  FillCaseCombo(page, 0);
  ShowLoadUnits(page);
  FillBeamMessages(page, IDC_LOADS_CHOICE, kChoiceMessages, kBeamDiagramChoices, 0);
  EnableLoadControls(page);
}

bool HandleLoadsCommand(HWND page, const BeamInputBinding& b, int id, int code) {
  switch (id) {
    case CalcButtonId:
      if (ReadLoadCase(page) == 0 && b.calculate) b.calculate(page);
      return true;
    case IDC_LOADS_CASE:
      if (code != CBN_SELCHANGE) return false;
      if (ReadLoadCase(page)) {
        SendDlgItemMessageA(page, IDC_LOADS_CASE, CB_SETCURSEL, CurLoadCase, 0);
        return true;
      }
      ShowLoadCase(page);
      EnableLoadControls(page);
      return true;
    case IDC_LOADS_ADD_CASE:
      AddLoadCase(page);
      return true;
    case IDC_LOADS_DELETE_CASE:
      DeleteLoadCase(page);
      return true;
    case IDC_LOADS_KIND:
      if (code != LBN_SELCHANGE) return false;
      ReadLoadCase(page);
      Redraw(page, IDC_LOADS_DIAGRAM);
      return true;
    case IDC_LOADS_ADD_LOAD:
      ReadLoadCase(page);
      if (AddLoad(page)) return true;
      if (CheckLoads(page) == 0) Redraw(page, IDC_LOADS_DIAGRAM);
      EnableLoadControls(page);
      return true;
    case IDC_LOADS_VALUE:
    case IDC_LOADS_POSITION:
      if (code != EN_CHANGE) return false;
      EnableBeamItem(page, IDC_LOADS_ADD_LOAD, CanAddLoad(page));
      return true;
    case IDC_LOADS_CHOICE: {
      if (code != CBN_SELCHANGE) return false;
      int choice = static_cast<int>(SendDlgItemMessageA(page, id, CB_GETCURSEL, 0, 0));
      loadsPage.choice = choice < 0 || choice >= kBeamDiagramChoices ? 0 : choice;
      Redraw(page, IDC_LOADS_DIAGRAM);
      return true;
    }
    case IDC_LOADS_PART:
      if (code != CBN_SELCHANGE) return false;
      Redraw(page, IDC_LOADS_DIAGRAM);
      return true;
    case PreferencesButtonId:
    case CmdPreferences:
      if (ReadLoadCase(page) == 0) {
        ShowPreferences(page);
        ShowLoadUnits(page);
        ShowLoadCase(page);
        Redraw(page, IDC_LOADS_DIAGRAM);
      }
      return true;
  }
  if (id >= IDC_LOADS_TYPE_FIRST && id < IDC_LOADS_TYPE_FIRST + kTypeCount) {
    ShowLoadFields(page);
    EnableBeamItem(page, IDC_LOADS_ADD_LOAD, CanAddLoad(page));
    Redraw(page, IDC_LOADS_TYPE_PICTURE);
    SetFocus(GetDlgItem(page, IDC_LOADS_VALUE));
    EnableBeamItem(page, IDC_LOADS_PART, LoadType(page) != kSelfWeightType);
    return true;
  }
  return false;
}

}  // namespace

void ShowBeamLoadFault(HWND page, const BeamLoadFault& fault) {
  HWND sheet = GetSheetWindow();
  if (sheet && ActivePage != kBeamLoadsPageIndex)
    SendMessageA(sheet, PSM_SETCURSEL, kBeamLoadsPageIndex, 0);
  HWND shown = sheet ? PropSheet_GetCurrentPageHwnd(sheet) : nullptr;
  if (!shown) shown = page;
  // Only the loads page shows the case; a sheet that stayed elsewhere shows the message.
  bool loads = reinterpret_cast<DLGPROC>(GetWindowLongPtrA(shown, DWLP_DLGPROC)) == DlgBeamLoads &&
               FindBeamBinding(shown);
  char text[1024];
  if (fault.message == kMsgLoadOutsidePart)
    FormatWithLength(text, sizeof text, fault.message, fault.partLength);
  else
    std::snprintf(text, sizeof text, "%s", GetMsg(fault.message));
  if (loads) {
    SendDlgItemMessageA(shown, IDC_LOADS_CASE, CB_SETCURSEL, fault.caseIndex, 0);
    ShowLoadCase(shown);
  }
  ShowPageText(shown, text, loads ? fault.item : -1);
  if (loads && fault.redrawDiagram) Redraw(shown, IDC_LOADS_DIAGRAM);
}

void ShowBeamLoadWarnings(HWND page, const BeamLoadCheck& check) {
  for (int w = 0; w < check.warningCount && w < 2; ++w)
    AppMessageBox(GetActiveWindow() ? GetActiveWindow() : page, GetMsg(check.warnings[w]),
                  GetMsg(kMsgWarningTitle), MB_OK | MB_ICONEXCLAMATION);
}

INT_PTR CALLBACK DlgBeamLoads(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    TakeBeamBinding(page, lparam);
    if (FindBeamBinding(page)) InitLoadsPage(page);
    return TRUE;
  }
  const BeamInputBinding* b = FindBeamBinding(page);
  if (!b) return FALSE;
  const SheetPage info = {b->mode, kBeamLoadsPageIndex, b->helpContext, ReadLoadCase,
                          ShowLoadsPageActive};
  switch (message) {
    case WM_CHECK_LOADS:
      CheckLoads(page);
      return TRUE;
    case WM_DRAWITEM:
      if (wparam == IDC_LOADS_DIAGRAM) DrawDiagram(page, reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
      if (wparam == IDC_LOADS_TYPE_PICTURE)
        DrawTypePicture(page, reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
      return TRUE;
    case WM_LBUTTONDOWN:
      UpdateTip(page, lparam, true);
      return TRUE;
    case WM_MOUSEMOVE:
      UpdateTip(page, lparam, (wparam & MK_LBUTTON) != 0);
      return TRUE;
    case WM_COMMAND:
      if (HandleLoadsCommand(page, *b, LOWORD(wparam), HIWORD(wparam))) return TRUE;
      break;
  }
  INT_PTR result = FALSE;
  if (HandleSheetPageMessage(page, message, wparam, lparam, info, &result)) return result;
  return FALSE;
}
