#include "local/elocal2_mode.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <limits>

#include "frame/app.h"
#include "frame/controls.h"
#include "frame/message_box.h"
#include "frame/messages.h"
#include "frame/sheet_kit.h"
#include "frame/units.h"
#include "section/bar_list_win32.h"
#include "local/elocal2_calc.h"
#include "local/elocal2_report.h"
#include "local/elocal2_scheme.h"
#include "local/local_bet_page.h"
#include "local/local_ids.h"
#include "local/local_pages_win32.h"
#include "output/report_helpers.h"
#include "output/chart.h"
#include "output/factor_indicator.h"
#include "output/gdi_canvas.h"
#include "output/rtf_message_box.h"
#include "output/rtf_picture.h"

ELocal2State ELocal2;
WarningLines ELocal2Warnings;
int ELocal2CalcOnActivate = 0;

namespace {

enum : int {
  kSchemePicture = IDC_LOCAL2_SCHEME,
  kDepthThickness = IDC_LOCAL2_THICKNESS,
  kDepthWorking = IDC_LOCAL2_WORKING,
  kDepth = IDC_LOCAL2_DEPTH,
  kDepthUnit = IDC_LOCAL2_DEPTH_UNIT,
  kForceUnit = IDC_LOCAL2_FORCE_UNIT,
  kLoadUnit = IDC_LOCAL2_LOAD_UNIT,
  kBarsSwitch = IDC_LOCAL2_BARS,
  kBarsPicture = IDC_LOCAL2_BARS_PICTURE,
  kBarClass = IDC_LOCAL2_BAR_CLASS,
  kBarDiameter = IDC_LOCAL2_BAR_DIAMETER,
  kBarSpacingLabel = IDC_LOCAL2_SPACING_LABEL,
  kRowsB = IDC_LOCAL2_ROWS_B,
  kBarsA = IDC_LOCAL2_BARS_A,
  kBarsB = IDC_LOCAL2_BARS_B,
  kRowsA = IDC_LOCAL2_ROWS_A,
  kSpacingA = IDC_LOCAL2_SPACING_A,
  kSpacingB = IDC_LOCAL2_SPACING_B,
  kRowGapA = IDC_LOCAL2_ROW_GAP_A,
  kRowGapB = IDC_LOCAL2_ROW_GAP_B,
  kFirstRowA = IDC_LOCAL2_FIRST_ROW_A,
  kFirstRowB = IDC_LOCAL2_FIRST_ROW_B,
  kRowGapLabel = IDC_LOCAL2_ROW_GAP_LABEL,
  kFirstRowLabel = IDC_LOCAL2_FIRST_ROW_LABEL,
  kLoadB = IDC_LOCAL2_LOAD_B,
  kPlateB = IDC_LOCAL2_PLATE_B,
  kLoadA = IDC_LOCAL2_LOAD_A,
  kPlateA = IDC_LOCAL2_PLATE_A,
  kLoad = IDC_LOCAL2_LOAD,
  kForce = IDC_LOCAL2_FORCE,
  kPreview = IDC_LOCAL2_PREVIEW,
  kHelpContext = 1957,
};

constexpr int kModeCommand = 21120;
HBITMAP PageBitmaps[10];

void SetDefaults() { SetELocal2Defaults(&ELocal2); }
void ResetRunState() { ELocal2CalcOnActivate = 0; }
void FreeBitmaps() {
  FreeLocalPagePictures(PageBitmaps);
}

const SheetPageTemplate kPages[] = {{"Local2", DlgLocal2, 0},
                                    {"LocalBet", DlgELocal2LocalBet, 0}};
constexpr ModeSheet MakeELocal2Sheet() {
  ModeSheet sheet = MakeModeSheet(17013, kModeCommand, kPages);
  sheet.record = &ELocal2;
  sheet.recordSize = sizeof ELocal2;
  sheet.recordName = "ELocal2";
  sheet.check = CheckELocal2Record;
  sheet.setDefaults = SetDefaults;
  sheet.resetRunState = ResetRunState;
  sheet.freeBuffers = FreeBitmaps;
  return sheet;
}
constexpr ModeSheet kMode = MakeELocal2Sheet();
const SheetPage kFirstPage = {&kMode, 0, kHelpContext, ReadLocal2Page, FillLocal2Page};
const SheetPage kConcretePage = {&kMode, 1, kHelpContext, nullptr, nullptr};

// What the check found: errors and notices on the first page with their field, warnings in
// a box each. Punching asks no question, so the check always goes on.
ProblemAnswer ShowCheckProblem(void* context, const FieldProblem& problem) {
  HWND page = static_cast<HWND>(context);
  char text[1024], caption[100];
  FormatFieldProblem(problem, text, sizeof text);
  if (problem.kind == kProblemWarning) {
    std::snprintf(caption, sizeof caption, "%s", GetMsg(2));
    AppMessageBox(page, text, caption, MB_OK | MB_ICONEXCLAMATION);
    return kProblemGoOn;
  }
  HWND sheet = GetSheetWindow();
  if (ActivePage != problem.page && sheet) PropSheet_SetCurSel(sheet, nullptr, problem.page);
  HWND current = sheet ? PropSheet_GetCurrentPageHwnd(sheet) : page;
  std::snprintf(caption, sizeof caption, "%s", GetMsg(1));
  ShowRtfText(current ? current : page, text, caption, problem.field);
  return kProblemGoOn;
}

void WriteReportBitmap(void*, int id) {
  if (ResourceModule) WriteRtfBitmap(LoadBitmapA(ResourceModule, MAKEINTRESOURCEA(id)));
}

void WriteReportScheme(void*) {
  WriteLocalReportDrawing(600, 300, 6000, 2500, [](Canvas* canvas, const CanvasRect& box) {
    DrawELocal2Scheme(canvas, box, ELocal2);
  });
}

// Calculate, and for the Report button also write the report; 0 when it ran.
int CalculateLocal2(HWND page, bool report) {
  int refused = CalcELocal2(&ELocal2, &ELocal2Warnings, {page, ShowCheckProblem});
  if (refused) return 1;
  ShowFactorIndicator(ELocal2.governing, ELocal2.governingId);
  HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  if (report) {
    WriteELocal2Report(ELocal2, ELocal2Warnings, {WriteReportBitmap, WriteReportScheme, nullptr});
    ShowRtfReport();
  }
  SetCursor(old ? old : LoadCursorA(nullptr, IDC_ARROW));
  return 0;
}

int CalculateFromPage(HWND page, bool report) {
  if (ReadLocal2Page(page)) return 1;
  return CalculateLocal2(page, report);
}

void FillNumberCombo(HWND page, int combo, int first, int last, int step, int selected) {
  SendDlgItemMessageA(page, combo, CB_RESETCONTENT, 0, 0);
  for (int n = first; n <= last; n += step) {
    char text[8];
    std::snprintf(text, sizeof text, "%d", n);
    SendDlgItemMessageA(page, combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  SendDlgItemMessageA(page, combo, CB_SETCURSEL, selected, 0);
}

void ShowDiameters(HWND page) {
  double diameter = ELocal2.barDiameter;
  ShowLocalBarDiameter(page, kBarDiameter, ELocal2.barClass, &diameter, kBarListLocal, 46193);
  ELocal2.barDiameter = diameter;
}

void InitLocal2Page(HWND page) {
  InitFirstSheetPage(page, kFirstPage, 1, 1, 1, 1);
  const int tipControls[] = {kBarClass};
  const int tipMessages[] = {48005};
  AddControlTips(page, 1, tipControls, tipMessages);
  CheckDlgButton(page, kBarsSwitch, ELocal2.hasBars ? BST_CHECKED : BST_UNCHECKED);
  ShowLocalPagePicture(page, kSchemePicture, 27000, &PageBitmaps[0]);
  ShowLocalPagePicture(page, kBarsPicture, 27001, &PageBitmaps[1]);
  SendDlgItemMessageA(page, kBarClass, CB_RESETCONTENT, 0, 0);
  for (int i = 0; i < 5; ++i)
    SendDlgItemMessageA(page, kBarClass, CB_ADDSTRING, 0,
                        reinterpret_cast<LPARAM>(GetMsg(45200 + i)));
  SendDlgItemMessageA(page, kBarClass, CB_SETCURSEL, ELocal2.barClass, 0);
  ShowDiameters(page);
  CheckRadioButton(page, kDepthThickness, kDepthWorking,
                   ELocal2.depthKind == 0 ? kDepthThickness : kDepthWorking);
  FillNumberCombo(page, kRowsA, 2, 10, 2, ELocal2.rowsAIndex);
  FillNumberCombo(page, kRowsB, 2, 10, 2, ELocal2.rowsBIndex);
  FillNumberCombo(page, kBarsA, 2, 10, 1, ELocal2.barsAIndex);
  FillNumberCombo(page, kBarsB, 2, 10, 1, ELocal2.barsBIndex);
  EnableLocal2Bars(page);
  SetButtonIcon(page, kPreview, 70);
  HideFactorIndicator();
}

// The record's doubles go in and out through copies: the record is packed.
struct LengthField {
  int control;
  double ELocal2State::*member;
};
const LengthField kLengthFields[] = {
    {kPlateA, &ELocal2State::A},        {kPlateB, &ELocal2State::B},
    {kLoadA, &ELocal2State::a},         {kLoadB, &ELocal2State::b},
    {kDepth, &ELocal2State::depth},     {kFirstRowB, &ELocal2State::a1},
    {kRowGapB, &ELocal2State::a2},      {kFirstRowA, &ELocal2State::b1},
    {kRowGapA, &ELocal2State::b2},      {kSpacingA, &ELocal2State::sA},
    {kSpacingB, &ELocal2State::sB}};

bool IsBarField(int control) {
  return control == kFirstRowB || control == kRowGapB || control == kFirstRowA ||
         control == kRowGapA || control == kSpacingA || control == kSpacingB;
}

// A field's number, or NaN when it holds none (the rule of the record then refuses it).
double FieldValue(HWND page, int control, double factor) {
  double value = 0;
  if (!GetItemDouble(page, control, &value)) return std::numeric_limits<double>::quiet_NaN();
  return value * factor;
}

}  // namespace

void EnableLocal2Bars(HWND page) {
  BOOL on = ELocal2.hasBars != 0;
  for (int id : {kBarClass, kRowsA, kRowsB, kBarsA, kBarsB, kFirstRowB, kRowGapB, kFirstRowA,
                 kRowGapA, kSpacingA, kSpacingB, kBarDiameter, kPreview})
    EnableWindow(GetDlgItem(page, id), on);
  if (on) {
    EnableWindow(GetDlgItem(page, kRowGapA), RowCounts[ELocal2.rowsAIndex] > 2);
    EnableWindow(GetDlgItem(page, kRowGapB), RowCounts[ELocal2.rowsBIndex] > 2);
  }
}

int ReadLocal2Page(HWND page) {
  ELocal2State read = ELocal2;
  double length = UnitFactor(UnitSettings.length.factor), force = UnitFactor(UnitSettings.force.factor);
  read.P = FieldValue(page, kForce, force);
  read.q = FieldValue(page, kLoad, force / (length * length));
  for (const LengthField& f : kLengthFields) {
    if (IsBarField(f.control) && !read.hasBars) continue;
    if (!IsWindowEnabled(GetDlgItem(page, f.control)) && IsBarField(f.control)) continue;
    read.*f.member = FieldValue(page, f.control, length);
  }
  FieldProblem problem;
  if (FindELocal2FieldProblem(read, &problem)) {
    if (problem.message == 1) {
      ShowRtfMessage(page, problem.field, -1);
    } else {
      char text[1024], caption[100];
      FormatFieldProblem(problem, text, sizeof text);
      std::snprintf(caption, sizeof caption, "%s", GetMsg(151));
      ShowRtfText(page, text, caption, problem.field);
    }
    return 1;
  }
  ELocal2 = read;
  return 0;
}

void FillLocal2Page(HWND page) {
  const char* length = UnitSettings.length.name;
  SetDlgItemTextA(page, kForceUnit, UnitSettings.force.name);
  char text[256];
  std::snprintf(text, sizeof text, "%s/%s^2", UnitSettings.force.name, length);
  SetDlgItemTextA(page, kLoadUnit, text);
  for (int id : {IDC_LOCAL2_LOAD_A_UNIT, IDC_LOCAL2_LOAD_B_UNIT, IDC_LOCAL2_PLATE_A_UNIT,
                 IDC_LOCAL2_PLATE_B_UNIT, IDC_LOCAL2_DEPTH_UNIT}) SetDlgItemTextA(page, id, length);
  struct Label { int control, message; } labels[] = {
      {kBarSpacingLabel, 45300}, {kFirstRowLabel, 46155}, {kRowGapLabel, 46156}};
  for (const Label& l : labels) {
    FormatMsg(text, sizeof text, l.message, length);
    SetDlgItemTextA(page, l.control, text);
  }
  double lf = UnitFactor(UnitSettings.length.factor), ff = UnitFactor(UnitSettings.force.factor);
  SetItemQuantity(page, kForce, ELocal2.P / ff, QuantityForce);
  SetItemQuantity(page, kLoad, ELocal2.q / (ff / (lf * lf)), QuantityOther);
  for (const LengthField& f : kLengthFields)
    SetItemQuantity(page, f.control, ELocal2.*f.member / lf, QuantityLength);
}

INT_PTR CALLBACK DlgLocal2(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      InitLocal2Page(page);
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* note = reinterpret_cast<const NMHDR*>(lparam);
      if (note->code == PSN_SETACTIVE && ELocal2CalcOnActivate) {
        PostMessageA(page, WM_COMMAND, MAKEWPARAM(CalcButtonId, BN_CLICKED), 0);
        ELocal2CalcOnActivate = 0;
      }
      break;
    }
    case WM_COMMAND: {
      int id = LOWORD(wparam), code = HIWORD(wparam);
      switch (id) {
        case kBarsSwitch:
          ELocal2.hasBars = IsDlgButtonChecked(page, kBarsSwitch) == BST_CHECKED;
          EnableLocal2Bars(page);
          HideFactorIndicator();
          return TRUE;
        case kDepthThickness:
        case kDepthWorking:
          ELocal2.depthKind = IsDlgButtonChecked(page, kDepthThickness) == BST_CHECKED ? 0 : 1;
          HideFactorIndicator();
          return TRUE;
        case kBarClass:
          if (code != CBN_SELENDOK) break;
          ELocal2.barClass = GetComboSelection(page, kBarClass);
          HideFactorIndicator();
          ShowDiameters(page);
          return TRUE;
        case kBarDiameter:
          if (code != CBN_SELENDOK) break;
          {
            double diameter = 0;
            GetComboDouble(page, kBarDiameter, &diameter);
            ELocal2.barDiameter = diameter;
          }
          HideFactorIndicator();
          return TRUE;
        case kRowsA:
        case kRowsB:
        case kBarsA:
        case kBarsB:
          if (code != CBN_SELENDOK) break;
          if (id == kRowsA) ELocal2.rowsAIndex = GetComboSelection(page, id);
          if (id == kRowsB) ELocal2.rowsBIndex = GetComboSelection(page, id);
          if (id == kBarsA) ELocal2.barsAIndex = GetComboSelection(page, id);
          if (id == kBarsB) ELocal2.barsBIndex = GetComboSelection(page, id);
          if (id == kRowsA || id == kRowsB) EnableLocal2Bars(page);
          HideFactorIndicator();
          return TRUE;
        case kPreview:
          if (ReadLocal2Page(page) == 0)
            DialogBoxParamA(ResourceModule, "SecPreview", page, DlgELocal2SecPreview, 0);
          return TRUE;
        case CalcButtonId:
        case ReportButtonId:
          CalculateFromPage(page, id == ReportButtonId);
          ELocal2CalcOnActivate = 0;
          return TRUE;
        case ChartButtonId:
          ShowChart(ELocal2.slots, 5, 45000);
          return TRUE;
        default:
          if (code == EN_CHANGE && (id == kDepth || (id >= kSpacingA && id <= kFirstRowB) ||
                                    (id >= kLoadB && id <= kForce))) {
            HideFactorIndicator();
            return TRUE;
          }
      }
      break;
    }
  }
  INT_PTR result = FALSE;
  if (HandleSheetPageMessage(page, message, wparam, lparam, kFirstPage, &result)) return result;
  return FALSE;
}

INT_PTR CALLBACK DlgELocal2LocalBet(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  static const LocalBetBinding binding = {&kConcretePage, &ELocal2.concrete, CalculateLocal2,
                                          ELocal2.slots, 5, 45000, &ELocal2CalcOnActivate};
  return HandleLocalBetPage(page, message, wparam, lparam, binding);
}

INT_PTR CALLBACK DlgELocal2SecPreview(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      CenterWindow(GetParent(dialog), dialog);
      SetWindowTextA(dialog, GetMsg(46120));
      return TRUE;
    case WM_SIZE:
      InvalidateRect(dialog, nullptr, TRUE);
      return TRUE;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(dialog, &paint);
      RECT client;
      GetClientRect(dialog, &client);
      {
        GdiCanvas canvas(dc);
        DrawELocal2Scheme(&canvas, CanvasRect{client.left, client.top, client.right, client.bottom},
                          ELocal2);
      }
      EndPaint(dialog, &paint);
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wparam) == IDCANCEL) EndDialog(dialog, 2);
      return TRUE;
    case WM_CLOSE:
      EndDialog(dialog, 2);
      return TRUE;
  }
  return FALSE;
}

void RunELocal2() { RunModeSheet(kMode); }
