// The Resistance page body of the section modes.
#include "resistance/sec_res_resistance_page.h"

#include <commctrl.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "frame/app.h"
#include "frame/bad_value_box.h"
#include "frame/controls.h"
#include "frame/field_range.h"
#include "frame/message_box.h"
#include "frame/messages.h"
#include "frame/prefs.h"
#include "frame/units.h"
#include "output/chart.h"
#include "output/factor_indicator.h"
#include "output/report_helpers.h"
#include "resistance/bet_sec_res_input.h"
#include "resistance/res_window_win32.h"
#include "resistance/resistance_ids.h"
#include "resistance/sec_load_page.h"

namespace {

// Runs the Resistance page for whichever mode hands in its binding: it shows the components the
// plotted pair keeps fixed, traces the curve, and drops it once its input may have changed.
// Commands and notifications are tried here first, and what they leave goes on to the sheet kit.
// Fixed values go from the record to the fields through FillSecResResistance and back through
// ReadSecResFixed, whose result gates a trace and leaving the page. InitPage must run before any
// layout, since it stores the row positions.
struct FixedControls {
  int edit, label, unit;
  bool moment;
};
// Indexed by SecResFixedGroup, so the rows must keep the order of that enum.
const FixedControls kGroups[kFixedCount] = {
    {IDC_RES_FIXED_N, IDC_RES_FIXED_N_LABEL, IDC_RES_FIXED_N_UNIT, false},
    {IDC_RES_FIXED_MY, IDC_RES_FIXED_MY_LABEL, IDC_RES_FIXED_MY_UNIT, true},
    {IDC_RES_FIXED_QZ, IDC_RES_FIXED_QZ_LABEL, IDC_RES_FIXED_QZ_UNIT, false},
    {IDC_RES_FIXED_T, IDC_RES_FIXED_T_LABEL, IDC_RES_FIXED_T_UNIT, true},
    {IDC_RES_FIXED_MZ, IDC_RES_FIXED_MZ_LABEL, IDC_RES_FIXED_MZ_UNIT, true},
    {IDC_RES_FIXED_QY, IDC_RES_FIXED_QY_LABEL, IDC_RES_FIXED_QY_UNIT, false},
};
// The groups whose places in the template are the four rows of the shown ones.
const int kSlotGroups[4] = {kFixedMy, kFixedQz, kFixedMz, kFixedQy};
// Read once from the template by InitPage: ShowFixedFields moves the controls, so afterwards their
// own places no longer tell where the rows are.
int SlotTop[4][3];  // the client top of each slot's edit, label and unit
bool Filling = false;  // the page's own edits of the fixed values are no user's change

// Record value = field value * Factor. With a factor of 1000, a record value of 25000 is shown as
// 25 and read back as 25 * 1000.
double Factor(bool moment) {
  return UnitFactor(moment ? UnitSettings.moment.factor : UnitSettings.force.factor);
}

double Component(const SecResForces& f, int group) {
  switch (group) {
    case kFixedN: return f.N;
    case kFixedMy: return f.My;
    case kFixedQz: return f.Qz;
    case kFixedT: return f.T;
    case kFixedMz: return f.Mz;
    default: return f.Qy;
  }
}
void SetComponent(SecResForces* f, int group, double v) {
  switch (group) {
    case kFixedN: f->N = v; break;
    case kFixedMy: f->My = v; break;
    case kFixedQz: f->Qz = v; break;
    case kFixedT: f->T = v; break;
    case kFixedMz: f->Mz = v; break;
    default: f->Qy = v; break;
  }
}

int ControlTop(HWND page, int id) {
  RECT r;
  GetWindowRect(GetDlgItem(page, id), &r);
  POINT p = {r.left, r.top};
  ScreenToClient(page, &p);
  return p.y;
}
void MoveTop(HWND page, int id, int top) {
  HWND item = GetDlgItem(page, id);
  RECT r;
  GetWindowRect(item, &r);
  POINT p = {r.left, r.top};
  ScreenToClient(page, &p);
  SetWindowPos(item, nullptr, p.x, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The handle is looked up through the binding's pointer at each call and may be null while no
// window exists. UpdateWindow paints at once instead of waiting for the message loop.
void RepaintCurve(const SecResResistanceBinding& b) {
  if (*b.window) {
    InvalidateRect(*b.window, nullptr, TRUE);
    UpdateWindow(*b.window);
  }
}

bool CurveOn(HWND page) { return IsDlgButtonChecked(page, IDC_RES_CURVE_ON) == BST_CHECKED; }

// CheckDlgButton sends no BN_CLICKED, so SwitchCurve does not run from here; a caller that still
// has a curve must clear it itself.
void CurveOff(HWND page) {
  CheckDlgButton(page, IDC_RES_CURVE_ON, BST_UNCHECKED);
  ShowWindow(GetDlgItem(page, IDC_RES_GRID), SW_HIDE);
}

void ShowAxisNames(HWND page, const SecResResistanceBinding& b) {
  char x[64] = "", y[64] = "";
  // One size is passed for both buffers, so x and y must stay equally long.
  b.axisNames(x, y, sizeof x);
  SetDlgItemTextA(page, IDC_RES_X_NAME, x);
  SetDlgItemTextA(page, IDC_RES_Y_NAME, y);
}

// Hides every group, then gives the rows from the top to those of the current pair: a list of
// kFixedN, kFixedT, -1 puts N in row 0 and T in row 1. At most four fit. Visibility also decides
// what ReadSecResFixed reads.
void ShowFixedFields(HWND page, const SecResResistanceBinding& b) {
  for (const FixedControls& g : kGroups)
    for (int id : {g.edit, g.label, g.unit}) ShowWindow(GetDlgItem(page, id), SW_HIDE);
  int slot = 0;
  for (const int* shown = b.shownGroups(); *shown >= 0 && slot < 4; ++shown, ++slot) {
    const FixedControls& g = kGroups[*shown];
    const int ids[3] = {g.edit, g.label, g.unit};
    for (int k = 0; k < 3; ++k) {
      MoveTop(page, ids[k], SlotTop[slot][k]);
      ShowWindow(GetDlgItem(page, ids[k]), SW_SHOW);
    }
  }
  // For My-Mz, momentPair true and forcePair false make both units moments; with both flags false
  // X is a force and Y a moment.
  SetDlgItemTextA(page, IDC_RES_READ_X_UNIT,
                  b.momentPair() ? UnitSettings.moment.name : UnitSettings.force.name);
  SetDlgItemTextA(page, IDC_RES_READ_Y_UNIT,
                  b.forcePair() ? UnitSettings.force.name : UnitSettings.moment.name);
}

// Traces the plotted pair's curve with the progress bar; false when it was cancelled or
// failed (the curve then empty and the curve switched off).
bool Trace(HWND page, const SecResResistanceBinding& b) {
  HWND progress = GetDlgItem(page, IDC_RES_PROGRESS);
  SendMessageA(progress, PBM_SETPOS, 0, 0);
  ShowWindow(progress, SW_SHOW);
  b.forgetReadout();
  const CurveTraceOutcome outcome = b.build(PollCancelSecRes, page);
  ShowWindow(progress, SW_HIDE);
  // Repainted before the message box, so the window already shows the outcome while the box waits.
  RepaintCurve(b);
  const FieldProblem problem = CurveTraceProblem(outcome);
  if (problem.message)
    AppMessageBox(page, GetMsg(problem.message), GetMsg(kMsgProgramTitle), MB_OK | MB_ICONSTOP);
  if (outcome != kCurveTraced) {
    CurveOff(page);
    return false;
  }
  return true;
}

// The fixed point of the record's pair: 0 when a curve can be traced around it.
int CheckFixedPoint(HWND page, const SecResResistanceBinding& b) {
  int libraryMessage = 0;
  const FieldProblem problem = b.checkFixedPoint(&libraryMessage);
  if (libraryMessage)
    AppMessageBox(page, GetMsg(libraryMessage), GetMsg(kMsgProgramTitle), MB_OK | MB_ICONSTOP);
  if (problem.message) {
    ShowRtfMessage(page, -1, problem.message);
    return 1;
  }
  return 0;
}

// The order matters: the new choice is set first because the shown groups follow it, then the
// fields are laid out, then read, which puts 0 in the record for the hidden ones. Picking the same
// pair again returns early and leaves the curve alone.
void ChangeChoice(HWND page, const SecResResistanceBinding& b) {
  int choice = GetComboSelection(page, IDC_RES_PLANE);
  if (choice < 0) choice = 0;
  if (choice == b.choice()) return;
  b.setChoice(choice);
  ShowAxisNames(page, b);
  ShowFixedFields(page, b);
  if (ReadSecResFixed(page, b)) {
    ClearInteractionCurve();
  } else if (CurveOn(page)) {
    if (CheckFixedPoint(page, b) == 0) {
      Trace(page, b);
    } else {
      ClearInteractionCurve();
      CurveOff(page);
      ClearResWindowReadout(page);
    }
  }
  RepaintCurve(b);
}

void SwitchCurve(HWND page, const SecResResistanceBinding& b) {
  if (CurveOn(page)) {
    // Stops at the first refusal. The fields go into the record first, so that the two checks
    // judge the values now on the page.
    if (ReadSecResFixed(page, b) == 0 && b.checkInput() == 0 && CheckFixedPoint(page, b) == 0) {
      ShowWindow(GetDlgItem(page, IDC_RES_GRID), SW_SHOW);
      // A cancelled or failed trace hides the grid button again through CurveOff.
      Trace(page, b);
    } else {
      CurveOff(page);
    }
  } else {
    ShowWindow(GetDlgItem(page, IDC_RES_GRID), SW_HIDE);
    ClearInteractionCurve();
  }
  RepaintCurve(b);
}

void InitPage(HWND page, const SecResResistanceBinding& b) {
  AddPageTips(page);
  for (int slot = 0; slot < 4; ++slot) {
    const FixedControls& g = kGroups[kSlotGroups[slot]];
    SlotTop[slot][0] = ControlTop(page, g.edit);
    SlotTop[slot][1] = ControlTop(page, g.label);
    SlotTop[slot][2] = ControlTop(page, g.unit);
  }
  b.createWindow(page);
  SendDlgItemMessageA(page, IDC_RES_READ_FACTOR, WM_SETFONT,
                      reinterpret_cast<WPARAM>(GetStockObject(SYSTEM_FONT)), FALSE);
  SetStaticIcon(page, IDC_RES_READ_WARNING, reinterpret_cast<const char*>(IDI_WARNING), nullptr);
  ShowWindow(GetDlgItem(page, IDC_RES_READ_WARNING), SW_HIDE);
  SetButtonIcon(page, IDC_RES_GRID, 5300);
  CheckDlgButton(page, IDC_RES_GRID, b.grid() == 1 ? BST_CHECKED : BST_UNCHECKED);
  ShowWindow(GetDlgItem(page, IDC_RES_GRID), SW_HIDE);
  // PollCancelSecRes sends its percent unchanged as the bar's position, hence 0 to 100.
  SendDlgItemMessageA(page, IDC_RES_PROGRESS, PBM_SETRANGE, 0, MAKELPARAM(0, 100));
  ShowWindow(GetDlgItem(page, IDC_RES_PROGRESS), SW_HIDE);
}

// Each activation starts again on choice 0, set before the names and fields that depend on it. The
// strings are added in choice order because ChangeChoice takes the selected index as the choice.
void Activate(HWND page, const SecResResistanceBinding& b) {
  ShowWindow(GetDlgItem(page, IDC_RES_PLANAR_NOTE), b.planar() ? SW_SHOW : SW_HIDE);
  b.setChoice(0);
  SendDlgItemMessageA(page, IDC_RES_PLANE, CB_RESETCONTENT, 0, 0);
  const int count = b.choiceCount();
  for (int i = 0; i < count; ++i)
    SendDlgItemMessageA(page, IDC_RES_PLANE, CB_ADDSTRING, 0,
                        reinterpret_cast<LPARAM>(GetMsg(b.choiceMessage(i))));
  SendDlgItemMessageA(page, IDC_RES_PLANE, CB_SETCURSEL, 0, 0);
  ShowAxisNames(page, b);
  SetStaticPicture(page, IDC_RES_PICTURE, b.planar() ? *b.planarPicture : *b.spatialPicture);
  FillSecResResistance(page, b);
}

// The curve belongs to the input it was traced on: away from the page the section, the
// materials or the bars may change, and the page comes back on the first pair. So the
// curve goes with the page, and comes back only by a new trace.
void DropCurve(HWND page, const SecResResistanceBinding& b) {
  CurveOff(page);
  ClearInteractionCurve();
  ClearResWindowReadout(page);
  RepaintCurve(b);
}

// A nonzero result keeps the page active. Both refusals come before DropCurve, so a bad field or a
// running trace leaves the curve as it was.
int Leave(HWND page, const SecResResistanceBinding& b) {
  HideFactorIndicator();
  if (ReadSecResFixed(page, b)) return 1;
  if (TraceRunning) return 1;
  DropCurve(page, b);
  return 0;
}

bool IsFixedEdit(int id) {
  for (const FixedControls& g : kGroups)
    if (g.edit == id) return true;
  return false;
}

bool HandleCommand(HWND page, int id, int code, const SecResResistanceBinding& b) {
  if (IsFixedEdit(id)) {
    // Other edit notifications return false and go on to the kit. EN_CHANGE during a fill counts
    // as handled but keeps the curve.
    if (code != EN_CHANGE || Filling) return code == EN_CHANGE;
    CurveOff(page);
    ClearInteractionCurve();
    RepaintCurve(b);
    return true;
  }
  switch (id) {
    case IDC_RES_PLANE:
      if (code != CBN_SELENDOK) return false;
      ChangeChoice(page, b);
      return true;
    case IDC_RES_CURVE_ON:
      SwitchCurve(page, b);
      return true;
    case IDC_RES_GRID: {
      const int grid = IsDlgButtonChecked(page, IDC_RES_GRID) == BST_CHECKED ? 1 : 0;
      if (grid != b.grid()) {
        b.setGrid(grid);
        RepaintCurve(b);
      }
      return true;
    }
    case CalcButtonId:
    case ReportButtonId:
      b.calculate(page, id == ReportButtonId);
      return true;
    case ChartButtonId:
      ShowChart(b.chartFactors, kSecResFactorCount, kSecResFirstCheckId);
      return true;
    case PreferencesButtonId:
    case CmdPreferences:
      ShowPreferences(page);
      HideFactorIndicator();
      FillSecResResistance(page, b);
      // The design code among the preferences shapes the curve.
      DropCurve(page, b);
      return true;
    case CmdOpenState:
    case CmdSaveState:
      return true;  // their menu items are grey while this page is active
    case CmdExit:
      SaveSecLoadTable(b.loadStateName);
      return false;  // the kit saves the record and ends the program
  }
  return false;
}

bool HandleNotify(HWND page, const NMHDR* note, const SecResResistanceBinding& b) {
  switch (note->code) {
    case PSN_KILLACTIVE:
      // A dialog procedure returns only whether it handled the message; the sheet reads the actual
      // answer from DWLP_MSGRESULT.
      SetWindowLongPtrA(page, DWLP_MSGRESULT, Leave(page, b));
      return true;
    case PSN_APPLY:
      // OK or Apply calculates instead of closing the sheet. The command is posted so that it runs
      // after this notification has returned, and the result below keeps the sheet open on this
      // page.
      PostMessageA(page, WM_COMMAND, MAKEWPARAM(CalcButtonId, BN_CLICKED), 0);
      SetWindowLongPtrA(page, DWLP_MSGRESULT, PSNRET_INVALID_NOCHANGEPAGE);
      return true;
  }
  return false;
}

}  // namespace

// Empties the thread's queue, so keys and clicks made during a trace are lost, not delayed. Escape
// only sets the flag; the loop still runs until the queue is empty.
int PollCancelSecRes(void* context, int percent) {
  HWND page = static_cast<HWND>(context);
  if (page) SendDlgItemMessageA(page, IDC_RES_PROGRESS, PBM_SETPOS, percent, 0);
  int cancel = 0;
  MSG msg;
  // Only paint, timers and Escape: any other input would start a second trace, a report
  // or a calculation inside this one, or clear the curve being traced.
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // PM_REMOVE has taken WM_QUIT off the queue, so it is posted again for the outer message
      // loop.
      PostQuitMessage(static_cast<int>(msg.wParam));
      return 1;
    }
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) cancel = 1;
    else if (msg.message == WM_PAINT || msg.message == WM_TIMER) DispatchMessageA(&msg);
  }
  return cancel;
}

void FillSecResResistance(HWND page, const SecResResistanceBinding& b) {
  // Setting an edit's text sends EN_CHANGE at once, while this function is still running; without
  // the flag, HandleCommand would take it for typing and drop the curve.
  Filling = true;
  SecResForces fixed;
  b.getFixed(&fixed);
  for (int g = 0; g < kFixedCount; ++g) {
    const FixedControls& group = kGroups[g];
    SetDlgItemTextA(page, group.unit,
                    group.moment ? UnitSettings.moment.name : UnitSettings.force.name);
    SetItemQuantity(page, group.edit, Component(fixed, g) / Factor(group.moment),
                    group.moment ? QuantityMoment : QuantityForce);
  }
  Filling = false;
  ShowFixedFields(page, b);
}

int ReadSecResFixed(HWND page, const SecResResistanceBinding& b) {
  // Fields that are skipped keep these zeros. IsWindowVisible is also false when the page itself
  // is hidden, so a call then would set every component to 0.
  SecResForces read{0, 0, 0, 0, 0, 0};
  int result = 0;
  for (int g : {kFixedN, kFixedQz, kFixedMy, kFixedT, kFixedMz, kFixedQy}) {
    HWND edit = GetDlgItem(page, kGroups[g].edit);
    if (!edit || !IsWindowVisible(edit)) continue;
    double v = 0;
    const bool moment = kGroups[g].moment;
    // Written as !(... <= ...) so that a NaN is refused too, which a plain > would let through.
    // The limit is compared in record units, and a value equal to it passes.
    if (!GetItemDouble(page, kGroups[g].edit, &v) ||
        !(std::fabs(v * Factor(moment)) <= kMaxFixedComponent)) {
      // The range the check judges a fixed component by, in the field's unit.
      const FieldRange range = {-kMaxFixedComponent, kMaxFixedComponent, Factor(moment),
                                moment ? QuantityMoment : QuantityForce,
                                moment ? UnitSettings.moment.name : UnitSettings.force.name};
      ShowFieldRangeMessage(page, kGroups[g].edit, nullptr, range);
      result = 1;
      break;
    }
    SetComponent(&read, g, v * Factor(moment));
  }
  // What was read before a bad value is kept, as the page's other fields are.
  b.setFixed(read);
  return result;
}

INT_PTR HandleSecResResistancePage(HWND page, UINT message, WPARAM wparam, LPARAM lparam,
                                   const SecResResistanceBinding& b) {
  switch (message) {
    case WM_INITDIALOG:
      InitPage(page, b);
      return TRUE;
    case WM_MOUSEMOVE:
      if (ReadoutShown) {
        ClearResWindowReadout(page);
        ReadoutShown = 0;
      }
      return TRUE;
    case WM_COMMAND:
      if (HandleCommand(page, LOWORD(wparam), HIWORD(wparam), b)) return TRUE;
      break;
    case WM_NOTIFY: {
      const NMHDR* note = reinterpret_cast<const NMHDR*>(lparam);
      // HandleNotify returns false for PSN_SETACTIVE, so the kit receives it as well.
      if (note->code == PSN_SETACTIVE) Activate(page, b);
      if (HandleNotify(page, note, b)) return TRUE;
      break;
    }
  }
  INT_PTR result = FALSE;
  if (HandleSheetPageMessage(page, message, wparam, lparam, b.page(), &result)) return result;
  return FALSE;
}
