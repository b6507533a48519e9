// The concrete section's Resistance page: the plotted pair, the fixed components, the trace
// of the curve into the result window with its progress and Escape, and the read-out.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <initializer_list>

#include "frame/app.h"
#include "frame/bad_value_box.h"
#include "frame/controls.h"
#include "frame/message_box.h"
#include "frame/messages.h"
#include "frame/prefs.h"
#include "frame/sheet_kit.h"
#include "frame/units.h"
#include "output/chart.h"
#include "output/factor_indicator.h"
#include "output/report_helpers.h"
#include "resistance/bet_sec_res_curve.h"
#include "resistance/bet_sec_res_readout.h"
#include "resistance/bet_sec_res_input.h"
#include "resistance/bet_sec_res_mode.h"
#include "resistance/res_window.h"
#include "resistance/resistance_ids.h"
#include "resistance/sec_load_page.h"
#include "resistance/sec_res_axes.h"
#include "resistance/sec_res_records.h"

namespace {

constexpr int kHelpContext = 666;
constexpr int kMsgFirstPlane = 47460;  // N-My, N-Mz, N-Qz, N-Qy

struct FixedGroup {
  int edit, label, unit;
  bool moment;
};
enum { kGroupN, kGroupMy, kGroupQz, kGroupT, kGroupMz, kGroupQy, kGroupCount };
const FixedGroup kGroups[kGroupCount] = {
    {IDC_RES_FIXED_N, IDC_RES_FIXED_N_LABEL, IDC_RES_FIXED_N_UNIT, false},
    {IDC_RES_FIXED_MY, IDC_RES_FIXED_MY_LABEL, IDC_RES_FIXED_MY_UNIT, true},
    {IDC_RES_FIXED_QZ, IDC_RES_FIXED_QZ_LABEL, IDC_RES_FIXED_QZ_UNIT, false},
    {IDC_RES_FIXED_T, IDC_RES_FIXED_T_LABEL, IDC_RES_FIXED_T_UNIT, true},
    {IDC_RES_FIXED_MZ, IDC_RES_FIXED_MZ_LABEL, IDC_RES_FIXED_MZ_UNIT, true},
    {IDC_RES_FIXED_QY, IDC_RES_FIXED_QY_LABEL, IDC_RES_FIXED_QY_UNIT, false},
};
bool Filling = false;  // the page's own edits of the fixed values are no user's change

double Factor(bool moment) {
  return UnitFactor(moment ? UnitSettings.moment.factor : UnitSettings.force.factor);
}

void RepaintCurve() {
  if (BetResWindowHandle) {
    InvalidateRect(BetResWindowHandle, nullptr, TRUE);
    UpdateWindow(BetResWindowHandle);
  }
}

bool CurveOn(HWND page) { return IsDlgButtonChecked(page, IDC_RES_CURVE_ON) == BST_CHECKED; }

void CurveOff(HWND page) {
  CheckDlgButton(page, IDC_RES_CURVE_ON, BST_UNCHECKED);
  ShowWindow(GetDlgItem(page, IDC_RES_GRID), SW_HIDE);
}

void ShowAxisNames(HWND page) {
  char x[64], y[64];
  GetBetSecResAxisNames(x, y, sizeof x);
  SetDlgItemTextA(page, IDC_RES_X_NAME, x);
  SetDlgItemTextA(page, IDC_RES_Y_NAME, y);
}

// Traces the plotted pair's curve with the progress bar; false when it was cancelled or
// failed (the curve then empty and the curve switched off).
bool Trace(HWND page) {
  HWND progress = GetDlgItem(page, IDC_RES_PROGRESS);
  SendMessageA(progress, PBM_SETPOS, 0, 0);
  ShowWindow(progress, SW_SHOW);
  ForgetBetSecResReadoutCall();
  const CurveTraceOutcome outcome = BuildBetSecResCurve(PollCancelBetSecRes, page, nullptr);
  ShowWindow(progress, SW_HIDE);
  RepaintCurve();
  const SecResProblem problem = CurveTraceProblem(outcome);
  if (problem.message)
    AppMessageBox(page, GetMsg(problem.message), GetMsg(0), MB_OK | MB_ICONSTOP);
  if (outcome != kCurveTraced) {
    CurveOff(page);
    return false;
  }
  return true;
}

// The fixed point of the record's pair: 0 when a curve can be traced around it.
int CheckFixedPoint(HWND page) {
  int libraryMessage = 0;
  const SecResProblem problem = CheckBetSecResFixedPoint(&libraryMessage);
  if (libraryMessage)
    AppMessageBox(page, GetMsg(libraryMessage), GetMsg(0), MB_OK | MB_ICONSTOP);
  if (problem.message) {
    ShowRtfMessage(page, -1, problem.message);
    return 1;
  }
  return 0;
}

void ChangePlane(HWND page) {
  const int plane = GetComboSelection(page, IDC_RES_PLANE);
  if (plane == BetSecRes.Plane) return;
  BetSecRes.Plane = plane;
  ShowAxisNames(page);
  ShowBetSecResFixedFields(page);
  if (ReadBetSecResFixed(page)) {
    ClearInteractionCurve();
  } else if (CurveOn(page)) {
    if (CheckFixedPoint(page) == 0) {
      Trace(page);
    } else {
      ClearInteractionCurve();
      CurveOff(page);
      ClearResWindowReadout(page);
    }
  }
  RepaintCurve();
}

void SwitchCurve(HWND page) {
  if (CurveOn(page)) {
    if (ReadBetSecResFixed(page) == 0 && CheckBetSecResInput() == 0 && CheckFixedPoint(page) == 0) {
      ShowWindow(GetDlgItem(page, IDC_RES_GRID), SW_SHOW);
      Trace(page);
    } else {
      CurveOff(page);
    }
  } else {
    ShowWindow(GetDlgItem(page, IDC_RES_GRID), SW_HIDE);
    ClearInteractionCurve();
  }
  RepaintCurve();
}

void InitPage(HWND page) {
  AddPageTips(page);
  CreateBetResWindow(page);
  SendDlgItemMessageA(page, IDC_RES_READ_FACTOR, WM_SETFONT,
                      reinterpret_cast<WPARAM>(GetStockObject(SYSTEM_FONT)), FALSE);
  SetStaticIcon(page, IDC_RES_READ_WARNING, reinterpret_cast<const char*>(IDI_WARNING), nullptr);
  ShowWindow(GetDlgItem(page, IDC_RES_READ_WARNING), SW_HIDE);
  SetButtonIcon(page, IDC_RES_GRID, 5300);
  CheckDlgButton(page, IDC_RES_GRID, BetSecRes.CurveGrid == 1 ? BST_CHECKED : BST_UNCHECKED);
  ShowWindow(GetDlgItem(page, IDC_RES_GRID), SW_HIDE);
  SendDlgItemMessageA(page, IDC_RES_PROGRESS, PBM_SETRANGE, 0, MAKELPARAM(0, 100));
  ShowWindow(GetDlgItem(page, IDC_RES_PROGRESS), SW_HIDE);
}

void Activate(HWND page) {
  ShowWindow(GetDlgItem(page, IDC_RES_PLANAR_NOTE), BetSecRes.Planar == 1 ? SW_SHOW : SW_HIDE);
  BetSecRes.Plane = 0;
  SendDlgItemMessageA(page, IDC_RES_PLANE, CB_RESETCONTENT, 0, 0);
  const int planes = SecResRowsOfThree(BetSecRes.Planar, BetSecRes.Section) ? 1 : 4;
  for (int i = 0; i < planes; ++i)
    SendDlgItemMessageA(page, IDC_RES_PLANE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(GetMsg(kMsgFirstPlane + i)));
  SendDlgItemMessageA(page, IDC_RES_PLANE, CB_SETCURSEL, 0, 0);
  ShowAxisNames(page);
  SetPagePicture(page, IDC_RES_PICTURE,
                 BetSecRes.Planar == 1 ? BetSecResPlanarPicture : BetSecResSpatialPicture);
  FillBetSecResResistance(page);
}

int Leave(HWND page) {
  HideFactorIndicator();
  if (ReadBetSecResFixed(page)) return 1;
  if (TraceRunning) return 1;
  CurveOff(page);
  return 0;
}

bool IsFixedEdit(int id) {
  for (int g : {kGroupN, kGroupMy, kGroupQz, kGroupMz, kGroupQy})
    if (kGroups[g].edit == id) return true;
  return false;
}

bool HandleCommand(HWND page, int id, int code) {
  if (IsFixedEdit(id)) {
    if (code != EN_CHANGE || Filling) return code == EN_CHANGE;
    CurveOff(page);
    ClearInteractionCurve();
    RepaintCurve();
    return true;
  }
  switch (id) {
    case IDC_RES_PLANE:
      if (code != CBN_SELENDOK) return false;
      ChangePlane(page);
      return true;
    case IDC_RES_CURVE_ON:
      SwitchCurve(page);
      return true;
    case IDC_RES_GRID: {
      const int grid = IsDlgButtonChecked(page, IDC_RES_GRID) == BST_CHECKED ? 1 : 0;
      if (grid != BetSecRes.CurveGrid) {
        BetSecRes.CurveGrid = grid;
        RepaintCurve();
      }
      return true;
    }
    case CalcButtonId:
    case ReportButtonId:
      CalculateBetSecRes(page, id == ReportButtonId);
      return true;
    case ChartButtonId:
      ShowChart(SecResResult.CheckLargest, kSecResFactorCount, kSecResFirstCheckId);
      return true;
    case PreferencesButtonId:
    case CmdPreferences:
      ShowPreferences(page);
      HideFactorIndicator();
      FillBetSecResResistance(page);
      RepaintCurve();
      return true;
    case CmdOpenState:
    case CmdSaveState:
      return true;  // their menu items are grey while this page is active
    case CmdExit:
      SaveSecLoadTable(kBetSecResLoadName);
      return false;  // the kit saves the record and ends the program
  }
  return false;
}

bool HandleNotify(HWND page, const NMHDR* note) {
  switch (note->code) {
    case PSN_KILLACTIVE:
      SetWindowLongPtrA(page, DWLP_MSGRESULT, Leave(page));
      return true;
    case PSN_APPLY:
      PostMessageA(page, WM_COMMAND, MAKEWPARAM(CalcButtonId, BN_CLICKED), 0);
      SetWindowLongPtrA(page, DWLP_MSGRESULT, PSNRET_INVALID_NOCHANGEPAGE);
      return true;
  }
  return false;
}

const SheetPage& ResistancePage() {
  static const SheetPage page = {&BetSecResSheet, kBetSRResPage, kHelpContext, nullptr, Activate};
  return page;
}

}  // namespace

int PollCancelBetSecRes(void* context, int percent) {
  HWND page = static_cast<HWND>(context);
  if (page) SendDlgItemMessageA(page, IDC_RES_PROGRESS, PBM_SETPOS, percent, 0);
  int cancel = 0;
  MSG msg;
  // Only paint, timers and Escape: any other input would start a second trace, a report
  // or a calculation inside this one, or clear the curve being traced.
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return 1;
    }
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) cancel = 1;
    else if (msg.message == WM_PAINT || msg.message == WM_TIMER) DispatchMessageA(&msg);
  }
  return cancel;
}

void ShowBetSecResFixedFields(HWND page) {
  for (const FixedGroup& g : kGroups)
    for (int id : {g.edit, g.label, g.unit}) ShowWindow(GetDlgItem(page, id), SW_HIDE);
  const int plane = GetBetSecResPlane(BetSecRes);
  const bool planar = SecResRowsOfThree(BetSecRes.Planar, BetSecRes.Section);
  // The groups of each layout and pair, -1 ending a list.
  static const int kShown[4][4] = {{kGroupQz, -1},
                                   {kGroupQz, kGroupQy, -1},
                                   {kGroupMy, kGroupQy, kGroupMz, -1},
                                   {kGroupMy, kGroupQz, kGroupMz, -1}};
  const int* shown = planar ? kShown[0] : plane == 2 ? kShown[2] : plane == 3 ? kShown[3] : kShown[1];
  for (; *shown >= 0; ++shown)
    for (int id : {kGroups[*shown].edit, kGroups[*shown].label, kGroups[*shown].unit})
      ShowWindow(GetDlgItem(page, id), SW_SHOW);
  const bool forcePair = plane == 2 || plane == 3;
  SetDlgItemTextA(page, IDC_RES_READ_X_UNIT, UnitSettings.force.name);
  SetDlgItemTextA(page, IDC_RES_READ_Y_UNIT,
                  forcePair ? UnitSettings.force.name : UnitSettings.moment.name);
}

void FillBetSecResResistance(HWND page) {
  Filling = true;
  const double values[kGroupCount] = {BetSecRes.FixedN,  BetSecRes.FixedMy, BetSecRes.FixedQz,
                                      BetSecRes.FixedT,  BetSecRes.FixedMz, BetSecRes.FixedQy};
  for (int g = 0; g < kGroupCount; ++g) {
    const FixedGroup& group = kGroups[g];
    SetDlgItemTextA(page, group.unit,
                    group.moment ? UnitSettings.moment.name : UnitSettings.force.name);
    SetItemQuantity(page, group.edit, values[g] / Factor(group.moment),
                    group.moment ? QuantityMoment : QuantityForce);
  }
  Filling = false;
  ShowBetSecResFixedFields(page);
}

int ReadBetSecResFixed(HWND page) {
  double read[kGroupCount] = {0, 0, 0, 0, 0, 0};
  int result = 0;
  for (int g : {kGroupN, kGroupQz, kGroupMy, kGroupMz, kGroupQy}) {
    HWND edit = GetDlgItem(page, kGroups[g].edit);
    if (!edit || !IsWindowVisible(edit)) continue;
    double v = 0;
    if (!GetItemDouble(page, kGroups[g].edit, &v)) {
      ShowRtfMessage(page, kGroups[g].edit, -1);
      result = 1;
      break;
    }
    read[g] = v * Factor(kGroups[g].moment);
  }
  // What was read before a bad value is kept, as the page's other fields are.
  BetSecRes.FixedN = read[kGroupN];
  BetSecRes.FixedMy = read[kGroupMy];
  BetSecRes.FixedQz = read[kGroupQz];
  BetSecRes.FixedT = 0;
  BetSecRes.FixedMz = read[kGroupMz];
  BetSecRes.FixedQy = read[kGroupQy];
  return result;
}

INT_PTR CALLBACK DlgBetSecResResistance(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      InitPage(page);
      return TRUE;
    case WM_MOUSEMOVE:
      if (ReadoutShown) {
        ClearResWindowReadout(page);
        ReadoutShown = 0;
      }
      return TRUE;
    case WM_COMMAND:
      if (HandleCommand(page, LOWORD(wparam), HIWORD(wparam))) return TRUE;
      break;
    case WM_NOTIFY:
      if (HandleNotify(page, reinterpret_cast<const NMHDR*>(lparam))) return TRUE;
      break;
  }
  INT_PTR result = FALSE;
  if (HandleSheetPageMessage(page, message, wparam, lparam, ResistancePage(), &result)) return result;
  return FALSE;
}
