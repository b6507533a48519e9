// The plate's loads page "PlateLoad": the load rows, one shown at a time, the own weight and
// the design load.
#include <cstdio>
#include <limits>

#include "frame/app.h"
#include "frame/bitmaps.h"
#include "frame/controls.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/units.h"
#include "local/eplate_ids.h"
#include "local/eplate_messages.h"
#include "local/eplate_mode.h"
#include "output/report_helpers.h"
#include "output/rtf_message_box.h"

namespace {

// Shared by the page's messages: loaded when the page is set up, deleted and reset to null on
// WM_DESTROY so that the next opening loads it again.
HBITMAP LoadPicture = nullptr;

// Converts between the user's units and the stored N/m2: divide to show, multiply to store. The
// length factor is squared because the load is per area. With a force factor of 1000 and a length
// factor of 1, a stored 5000 is shown as 5.
double LoadFactor() {
  double length = UnitFactor(UnitSettings.length.factor);
  return UnitFactor(UnitSettings.force.factor) / (length * length);
}

// Falls back to row 0 when nothing is selected or the index is past the rows. With no rows at all
// that 0 is no valid row, so both callers test loadCount first.
int SelectedRow(HWND page) {
  int row = static_cast<int>(SendDlgItemMessageA(page, IDC_PLATELOAD_ROW, LB_GETCURSEL, 0, 0));
  return row < 0 || row >= EPlate.loadCount ? 0 : row;
}

// Rebuilds the list with numbers from 1, while the selection counts from 0. Setting the selection
// by message sends no LBN_SELCHANGE, so the caller has to call ShowLoadRow afterwards.
void FillLoadRowList(HWND page, int selection) {
  SendDlgItemMessageA(page, IDC_PLATELOAD_ROW, LB_RESETCONTENT, 0, 0);
  for (int i = 1; i <= EPlate.loadCount; ++i) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", i);
    SendDlgItemMessageA(page, IDC_PLATELOAD_ROW, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  SendDlgItemMessageA(page, IDC_PLATELOAD_ROW, LB_SETCURSEL, selection, 0);
}

void EnableLoadControls(HWND page) {
  bool rows = EPlate.loadCount != 0;
  for (int id : {IDC_PLATELOAD_ROW, IDC_PLATELOAD_KIND, IDC_PLATELOAD_DELETE, IDC_PLATELOAD_VALUE,
                 IDC_PLATELOAD_FACTOR})
    EnableWindow(GetDlgItem(page, id), rows);
  // Add depends on free space rather than on existing rows, so it stays available when the list is
  // empty.
  EnableWindow(GetDlgItem(page, IDC_PLATELOAD_ADD), EPlate.loadCount < kPlateLoadRows);
}

void EnableApply(HWND page, bool on) { EnableWindow(GetDlgItem(page, IDC_PLATELOAD_APPLY), on); }

void ShowLoadRow(HWND page) {
  if (EPlate.loadCount == 0) {
    SetDlgItemTextA(page, IDC_PLATELOAD_VALUE, "");
    SetDlgItemTextA(page, IDC_PLATELOAD_FACTOR, "");
    return;
  }
  int row = SelectedRow(page);
  SetItemQuantity(page, IDC_PLATELOAD_VALUE, EPlate.load[row] / LoadFactor(), QuantityOther);
  SetItemQuantity(page, IDC_PLATELOAD_FACTOR, EPlate.loadFactor[row], QuantityCoefficient);
  int kind = EPlate.loadKind[row];
  SendDlgItemMessageA(page, IDC_PLATELOAD_KIND, CB_SETCURSEL, kind >= 0 && kind <= 2 ? kind : 0, 0);
}

// Works from the stored plate, not from the fields, so a value being typed does not count until it
// is applied.
void ShowDesignLoad(HWND page) {
  char unit[64];
  std::snprintf(unit, sizeof unit, "%s/%s^2", UnitSettings.force.name, UnitSettings.length.name);
  SetDlgItemTextA(page, IDC_PLATELOAD_UNIT, unit);
  SetDlgItemTextA(page, IDC_PLATELOAD_TOTAL_UNIT, unit);
  SetItemQuantity(page, IDC_PLATELOAD_TOTAL, CalcPlateDesignLoad(EPlate) / LoadFactor(),
                  QuantityCoefficient);
}

void InitLoadPage(HWND page) {
  AddPageTips(page);
  // The list position is the stored load kind, so the three messages must keep their order;
  // position 2 is the kind that SustainedLoad leaves out.
  for (int k = 0; k < 3; ++k)
    SendDlgItemMessageA(page, IDC_PLATELOAD_KIND, CB_ADDSTRING, 0,
                        reinterpret_cast<LPARAM>(GetMsg(kMsgEPlateLoadKinds + k)));
  SendDlgItemMessageA(page, IDC_PLATELOAD_KIND, CB_SETCURSEL, 0, 0);
  EnableApply(page, false);
  if (!LoadPicture && ResourceModule)
    LoadPicture = LoadTransparentBitmap(ResourceModule, 22501, RGB(192, 192, 192),
                                        GetSysColor(COLOR_BTNFACE));
  if (LoadPicture) {
    BITMAP info;
    GetObjectA(LoadPicture, sizeof info, &info);
    HWND picture = GetDlgItem(page, IDC_PLATELOAD_PICTURE);
    SendMessageA(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(LoadPicture));
    // Fits the control to the bitmap's size and leaves its position, stacking and activation as
    // they were.
    SetWindowPos(picture, nullptr, 0, 0, info.bmWidth, info.bmHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  CheckDlgButton(page, IDC_PLATELOAD_SELF_WEIGHT, EPlate.selfWeight ? BST_CHECKED : BST_UNCHECKED);
  // The list has to be filled before ShowLoadRow, which takes the row to show from its selection.
  FillLoadRowList(page, 0);
  EnableLoadControls(page);
  ShowLoadRow(page);
  ShowDesignLoad(page);
}

bool HandleLoadCommand(HWND page, int id, int code) {
  switch (id) {
    case IDC_PLATELOAD_ROW:
      if (code != LBN_SELCHANGE) return false;
      ShowLoadRow(page);
      // Must follow ShowLoadRow: writing the edit fields raises EN_CHANGE, which switches Apply on
      // although the user has changed nothing.
      EnableApply(page, false);
      return true;
    case IDC_PLATELOAD_ADD:
      if (EPlate.loadCount >= kPlateLoadRows) return true;
      // The row counts as soon as it is added, with whatever the arrays hold at that index. Apply
      // is switched on so that the values shown can be confirmed.
      ++EPlate.loadCount;
      FillLoadRowList(page, EPlate.loadCount - 1);
      EnableApply(page, true);
      ShowLoadRow(page);
      EnableLoadControls(page);
      return true;
    case IDC_PLATELOAD_DELETE:
      if (EPlate.loadCount <= 0) return true;
      --EPlate.loadCount;
      // Selects the last remaining row: from three rows to two gives index 1. When the last row
      // goes, the index is held at 0.
      FillLoadRowList(page, EPlate.loadCount - 1 < 0 ? 0 : EPlate.loadCount - 1);
      ShowLoadRow(page);
      EnableLoadControls(page);
      EnableApply(page, false);
      ShowDesignLoad(page);
      return true;
    case IDC_PLATELOAD_KIND:
      if (code == CBN_SELCHANGE) EnableApply(page, true);
      return code == CBN_SELCHANGE;
    case IDC_PLATELOAD_VALUE:
    case IDC_PLATELOAD_FACTOR:
      if (code == EN_CHANGE) EnableApply(page, true);
      return code == EN_CHANGE;
    case IDC_PLATELOAD_APPLY:
      // After a refused entry Apply stays enabled and the total unchanged, so the user can correct
      // the fields and try again.
      if (ReadLoadRow(page) == 0) {
        EnableApply(page, false);
        ShowDesignLoad(page);
      }
      return true;
    case IDC_PLATELOAD_SELF_WEIGHT:
      // Takes effect at once, without Apply, so the total is refreshed here.
      EPlate.selfWeight = IsDlgButtonChecked(page, id) == BST_CHECKED;
      ShowDesignLoad(page);
      return true;
  }
  return false;
}

}  // namespace

void ShowLoadPage(HWND page) {
  ShowLoadRow(page);
  ShowDesignLoad(page);
}

// Returns 1 after showing a problem and 0 otherwise, also when there is no row to read. The plate
// is written only after both values have passed, so a refused entry leaves the stored row as it
// was.
int ReadLoadRow(HWND page) {
  if (EPlate.loadCount == 0) return 0;
  int row = SelectedRow(page);
  double value = 0, factor = 0;
  const double none = std::numeric_limits<double>::quiet_NaN();
  // An unreadable field is passed on as NaN instead of the initial 0, which would look like a load
  // the user had entered.
  if (!GetItemDouble(page, IDC_PLATELOAD_VALUE, &value)) value = none;
  if (!GetItemDouble(page, IDC_PLATELOAD_FACTOR, &factor)) factor = none;
  FieldProblem problem;
  if (FindPlateLoadRowProblem(value * LoadFactor(), factor, &problem)) {
    char text[1024];
    FormatFieldProblem(problem, text, sizeof text);
    ShowRtfText(page, text, GetMsg(kMsgInputErrorTitle), problem.field);
    return 1;
  }
  // Only a warning: a factor of 0.8 lies within the accepted 0.5 to 3, so the message is shown and
  // the value is stored all the same.
  if (factor < 0.9 || factor > 1.5) {
    char caption[100];
    std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgWarningTitle));
    ShowRtfText(page, GetMsg(kMsgEPlateGammaFUnusual), caption, IDC_PLATELOAD_FACTOR);
  }
  int kind = GetComboSelection(page, IDC_PLATELOAD_KIND);
  EPlate.load[row] = value * LoadFactor();
  EPlate.loadFactor[row] = factor;
  EPlate.loadKind[row] = kind >= 0 && kind <= 2 ? kind : 0;
  return 0;
}

INT_PTR CALLBACK DlgPlateLoad(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  const SheetPage& info = EPlatePage(PLATE_PAGE_LOAD);
  if (message == WM_INITDIALOG) {
    InitLoadPage(page);
    return TRUE;
  }
  if (message == WM_DESTROY && LoadPicture) {
    DeleteObject(LoadPicture);
    LoadPicture = nullptr;
  }
  // The page's own commands come first; what they leave unhandled goes to the handler shared by
  // the plate's pages and then to the general sheet handler, which supplies its own result.
  if (message == WM_COMMAND && HandleLoadCommand(page, LOWORD(wparam), HIWORD(wparam)))
    return TRUE;
  if (HandlePlateInputMessage(page, message, wparam, lparam, info)) return TRUE;
  INT_PTR result = FALSE;
  if (HandleSheetPageMessage(page, message, wparam, lparam, info, &result)) return result;
  return FALSE;
}
