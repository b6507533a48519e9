// The tear-off pages "Local3" and "L3Arm", the dialog "hComp" and the launcher. Win32 code:
// the check, the calculation and the report are portable.
#include "local/elocal3_mode.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "frame/app.h"
#include "frame/bad_value_box.h"
#include "frame/controls.h"
#include "frame/message_box.h"
#include "frame/messages.h"
#include "frame/mode_numbers.h"
#include "frame/number_format.h"
#include "frame/sheet_kit.h"
#include "frame/units.h"
#include "local/elocal3_calc.h"
#include "local/elocal3_ids.h"
#include "local/elocal3_messages.h"
#include "local/elocal3_report.h"
#include "local/local_pages_win32.h"
#include "output/field_problem_box.h"
#include "output/factor_indicator.h"
#include "output/report_context.h"
#include "output/report_helpers.h"
#include "output/rtf_message_box.h"
#include "output/rtf_picture.h"
#include "section/bar_list_win32.h"

ELocal3State ELocal3;
WarningLines ELocal3Warnings;
int ELocal3CalcOnActivate = 0;

namespace {

constexpr int kModeCommand = kELocal3Command;
constexpr int kHelpContext = 1958;

// The pictures the pages keep: the scheme's section and the nine of the bars.
HBITMAP SectionBitmap;
HBITMAP BarBitmaps[9];

void SetDefaults() { SetELocal3Defaults(&ELocal3); }
void ResetRunState() { ELocal3CalcOnActivate = 0; }
void FreeBitmaps() {
  if (SectionBitmap) DeleteObject(SectionBitmap);
  SectionBitmap = nullptr;
  FreeLocalPagePictures(BarBitmaps);
}

const SheetPageTemplate kPages[] = {{"Local3", DlgLocal3, 0}, {"L3Arm", DlgL3Arm, 0}};
constexpr ModeSheet MakeELocal3Sheet() {
  ModeSheet sheet = MakeModeSheet(kELocal3SheetCaption, kModeCommand, kPages);
  sheet.record = &ELocal3;
  sheet.recordSize = sizeof ELocal3;
  sheet.recordName = "ELocal3";
  sheet.check = CheckELocal3Record;
  sheet.setDefaults = SetDefaults;
  sheet.resetRunState = ResetRunState;
  sheet.freeBuffers = FreeBitmaps;
  return sheet;
}
constexpr ModeSheet kMode = MakeELocal3Sheet();
const SheetPage kFirstPage = {&kMode, kELocal3SchemePage, kHelpContext, ReadLocal3Page,
                              FillLocal3Page};
const SheetPage kBarsPage = {&kMode, kELocal3BarsPage, kHelpContext, ReadL3ArmPage,
                             FillL3ArmPage};

// The question of the compression zone: Yes opens "hComp"; its OK keeps the x it left.
ProblemAnswer ShowCheckProblem(void* context, const FieldProblem& problem) {
  HWND page = static_cast<HWND>(context);
  ProblemAnswer answer = ShowFieldProblem(page, problem, kMsgProgramTitle);
  if (problem.kind != kProblemQuestion || answer != kProblemGoOn) return answer;
  INT_PTR ended = DialogBoxParamA(ResourceModule, "hComp", page, DlgHComp, 0);
  return ended == 1 ? kProblemGoOn : kProblemStop;
}

int CalculateLocal3(HWND page, bool report) {
  if (CalcELocal3(&ELocal3, &ELocal3Warnings, {page, ShowCheckProblem})) return 1;
  ShowFactorIndicator(ELocal3.governing, ELocal3.governingId);
  HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  if (report) {
    WriteELocal3Report(CurrentReportContext(true), ELocal3, ELocal3Warnings,
                       {WriteLocalReportBitmap, nullptr, nullptr});
    ShowRtfReport();
  }
  SetCursor(old ? old : LoadCursorA(nullptr, IDC_ARROW));
  return 0;
}

double FieldValue(HWND page, int control, double factor) {
  double value = 0;
  if (!GetItemDouble(page, control, &value)) return std::numeric_limits<double>::quiet_NaN();
  return value * factor;
}

bool Usable(HWND page, int control) {
  HWND item = GetDlgItem(page, control);
  return IsWindowVisible(item) && IsWindowEnabled(item);
}

void Show(HWND page, int control, bool on) {
  ShowWindow(GetDlgItem(page, control), on ? SW_SHOW : SW_HIDE);
}

// Reads a field into the record; false after naming the field and its range to the user.
bool ReadField(HWND page, ELocal3State* read, int control, double ELocal3State::*member,
               double factor) {
  read->*member = FieldValue(page, control, factor);
  FieldProblem problem;
  if (!FindELocal3RangeProblem(*read, control, &problem)) return true;
  problem.page = kELocal3PageInUse;
  ShowFieldProblem(page, problem, kMsgProgramTitle);
  return false;
}

// Reads the lengths of the fields in use; false after telling the user.
struct LengthField {
  int control;
  double ELocal3State::*member;
};
bool ReadLengths(HWND page, ELocal3State* read, const LengthField* fields, int count) {
  double length = UnitFactor(UnitSettings.length.factor);
  for (int i = 0; i < count; ++i)
    if (Usable(page, fields[i].control) &&
        !ReadField(page, read, fields[i].control, fields[i].member, length))
      return false;
  return true;
}

const LengthField kSchemeFields[] = {{IDC_LOCAL3_HN, &ELocal3State::Hn},
                                     {IDC_LOCAL3_B, &ELocal3State::B},
                                     {IDC_LOCAL3_A, &ELocal3State::A},
                                     {IDC_LOCAL3_A3, &ELocal3State::a3},
                                     {IDC_LOCAL3_D3, &ELocal3State::d3}};
const LengthField kBarFields[] = {{IDC_L3ARM_A, &ELocal3State::a},
                                  {IDC_L3ARM_B, &ELocal3State::b},
                                  {IDC_L3ARM_C, &ELocal3State::c}};

void FillClassCombo(HWND dialog, int combo, int first, int count, int selected) {
  SendDlgItemMessageA(dialog, combo, CB_RESETCONTENT, 0, 0);
  for (int i = 0; i < count; ++i)
    SendDlgItemMessageA(dialog, combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(GetMsg(first + i)));
  SendDlgItemMessageA(dialog, combo, CB_SETCURSEL, selected, 0);
}

void ShowBarPicture(HWND page) {
  int id = 0;
  int index = GetL3ArmPicture(ELocal3, &id);
  ShowLocalPagePicture(page, IDC_L3ARM_PICTURE, id, &BarBitmaps[index]);
}

void ShowDiameters(HWND page) {
  double diameter = ELocal3.diameter;
  ShowLocalBarDiameter(page, IDC_L3ARM_DIAMETER, ELocal3.barClass, &diameter, kBarListLocal,
                       kMsgELocal3DiameterName);
  ELocal3.diameter = diameter;
}

void EnableBarFields(HWND page) {
  bool bent = ELocal3.kind == 1;
  EnableWindow(GetDlgItem(page, IDC_L3ARM_A), !(bent && ELocal3.scheme == 3));
  EnableWindow(GetDlgItem(page, IDC_L3ARM_B), bent || ELocal3.countIndex > 0);
  SetDlgItemTextA(page, IDC_L3ARM_KIND_LABEL, GetMsg(kMsgELocal3BarKindLabel + ELocal3.kind));
  SetDlgItemTextA(page, IDC_L3ARM_COUNT_LABEL, GetMsg(kMsgELocal3BarCountLabel + ELocal3.kind));
}

void InitLocal3Page(HWND page) {
  InitFirstSheetPage(page, kFirstPage, 1, 1, 1, 1);
  SendDlgItemMessageA(page, IDC_LOCAL3_SCHEME, CB_RESETCONTENT, 0, 0);
  for (int k = 0; k < kELocal3SchemeCount; ++k) {
    LRESULT index = SendDlgItemMessageA(page, IDC_LOCAL3_SCHEME, CB_ADDSTRING, 0,
                                        reinterpret_cast<LPARAM>(" "));
    SendDlgItemMessageA(page, IDC_LOCAL3_SCHEME, CB_SETITEMDATA, index, k);
  }
  SendDlgItemMessageA(page, IDC_LOCAL3_SCHEME, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), 56);
  SendDlgItemMessageA(page, IDC_LOCAL3_SCHEME, CB_SETITEMHEIGHT, 0, 56);
  SendDlgItemMessageA(page, IDC_LOCAL3_SCHEME, CB_SETCURSEL, ELocal3.scheme, 0);
  ShowLocalPagePicture(page, IDC_LOCAL3_PICTURE, 28100 + ELocal3.scheme, &SectionBitmap);
  CheckRadioButton(page, IDC_LOCAL3_STIRRUPS, IDC_LOCAL3_BENT, IDC_LOCAL3_STIRRUPS + ELocal3.kind);
  CheckRadioButton(page, IDC_LOCAL3_HEIGHT, IDC_LOCAL3_WORKING, IDC_LOCAL3_HEIGHT + ELocal3.depthKind);
  ShowLocal3Type(page);
  HideFactorIndicator();
}

void InitL3ArmPage(HWND page) {
  AddPageTips(page);
  const int tipControls[] = {IDC_L3ARM_CLASS};
  const int tipMessages[] = {kMsgTransverseSteelTip};
  AddControlTips(page, 1, tipControls, tipMessages);
  FillClassCombo(page, IDC_L3ARM_CLASS, kMsgLocalBarClassFirst, 5, ELocal3.barClass);
  ShowDiameters(page);
  SendDlgItemMessageA(page, IDC_L3ARM_COUNT, CB_RESETCONTENT, 0, 0);
  for (const char* n : {"1", "2", "3"})
    SendDlgItemMessageA(page, IDC_L3ARM_COUNT, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(n));
  SendDlgItemMessageA(page, IDC_L3ARM_COUNT, CB_SETCURSEL, ELocal3.countIndex, 0);
}

const LocalModeButtons kButtons = {CalculateLocal3, ELocal3.slots, &ELocal3CalcOnActivate};

}  // namespace

void ShowLocal3Type(HWND page) {
  const int all[] = {IDC_LOCAL3_A3, IDC_LOCAL3_D3, IDC_LOCAL3_A3_UNIT, IDC_LOCAL3_D3_UNIT,
                     IDC_LOCAL3_D3_LABEL, IDC_LOCAL3_A3_LABEL, IDC_LOCAL3_HN_LABEL,
                     IDC_LOCAL3_B_LABEL, IDC_LOCAL3_A_LABEL, IDC_LOCAL3_HN_UNIT, IDC_LOCAL3_GROUP,
                     IDC_LOCAL3_A_UNIT, IDC_LOCAL3_B_UNIT, IDC_LOCAL3_HN, IDC_LOCAL3_A,
                     IDC_LOCAL3_B};
  for (int control : all) Show(page, control, false);
  int k = ELocal3.scheme;
  if (k == 3) {
    for (int control : {IDC_LOCAL3_A3, IDC_LOCAL3_D3, IDC_LOCAL3_A3_UNIT, IDC_LOCAL3_D3_UNIT,
                        IDC_LOCAL3_D3_LABEL, IDC_LOCAL3_A3_LABEL, IDC_LOCAL3_GROUP})
      Show(page, control, true);
  } else {
    for (int control : {IDC_LOCAL3_HN_LABEL, IDC_LOCAL3_B_LABEL, IDC_LOCAL3_HN_UNIT,
                        IDC_LOCAL3_GROUP, IDC_LOCAL3_B_UNIT, IDC_LOCAL3_HN, IDC_LOCAL3_B})
      Show(page, control, true);
    if (k == 2)
      for (int control : {IDC_LOCAL3_A_LABEL, IDC_LOCAL3_A_UNIT, IDC_LOCAL3_A}) Show(page, control, true);
  }
  // Scheme 3 hangs on bent bars, scheme 1 on stirrups.
  if (k == 3) ELocal3.kind = 1;
  if (k == 1) ELocal3.kind = 0;
  CheckRadioButton(page, IDC_LOCAL3_STIRRUPS, IDC_LOCAL3_BENT, IDC_LOCAL3_STIRRUPS + ELocal3.kind);
  EnableWindow(GetDlgItem(page, IDC_LOCAL3_STIRRUPS), k != 3);
  EnableWindow(GetDlgItem(page, IDC_LOCAL3_BENT), k != 1);
}

int ReadLocal3Page(HWND page) {
  ELocal3State read = ELocal3;
  if (!ReadField(page, &read, IDC_LOCAL3_FORCE, &ELocal3State::P,
                 UnitFactor(UnitSettings.force.factor)) ||
      !ReadField(page, &read, IDC_LOCAL3_DEPTH, &ELocal3State::depth,
                 UnitFactor(UnitSettings.length.factor)))
    return 1;
  if (!ReadLengths(page, &read, kSchemeFields, 5)) return 1;
  ELocal3 = read;
  return 0;
}

void FillLocal3Page(HWND page) {
  double length = UnitFactor(UnitSettings.length.factor);
  SetDlgItemTextA(page, IDC_LOCAL3_FORCE_UNIT, UnitSettings.force.name);
  for (int unit : {IDC_LOCAL3_DEPTH_UNIT, IDC_LOCAL3_B_UNIT, IDC_LOCAL3_A_UNIT, IDC_LOCAL3_A3_UNIT,
                   IDC_LOCAL3_D3_UNIT, IDC_LOCAL3_HN_UNIT})
    SetDlgItemTextA(page, unit, UnitSettings.length.name);
  SetItemQuantity(page, IDC_LOCAL3_FORCE, ELocal3.P / UnitFactor(UnitSettings.force.factor),
                  QuantityForce);
  SetItemQuantity(page, IDC_LOCAL3_DEPTH, ELocal3.depth / length, QuantityLength);
  for (const LengthField& f : kSchemeFields)
    SetItemQuantity(page, f.control, ELocal3.*f.member / length, QuantityLength);
}

int ReadL3ArmPage(HWND page) {
  ELocal3State read = ELocal3;
  if (!ReadLengths(page, &read, kBarFields, 3)) return 1;
  ELocal3 = read;
  return 0;
}

void FillL3ArmPage(HWND page) {
  double length = UnitFactor(UnitSettings.length.factor);
  bool bent = ELocal3.kind == 1;
  for (int control : {IDC_L3ARM_C, IDC_L3ARM_C_LABEL, IDC_L3ARM_C_UNIT}) Show(page, control, bent);
  for (int unit : {IDC_L3ARM_C_UNIT, IDC_L3ARM_B_UNIT, IDC_L3ARM_A_UNIT})
    SetDlgItemTextA(page, unit, UnitSettings.length.name);
  for (const LengthField& f : kBarFields)
    SetItemQuantity(page, f.control, ELocal3.*f.member / length, QuantityLength);
}

void EnableHCompControls(HWND dialog) {
  bool computed = ELocal3.xMode == 1;
  EnableWindow(GetDlgItem(dialog, IDC_HCOMP_X), !computed);
  for (int control : {IDC_HCOMP_STEEL, IDC_HCOMP_CLASS, IDC_HCOMP_MU})
    EnableWindow(GetDlgItem(dialog, control), computed);
}

int ReadHComp(HWND dialog) {
  double v = 0;
  if (ELocal3.xMode == 1) {
    if (!GetItemDouble(dialog, IDC_HCOMP_MU, &v)) v = std::numeric_limits<double>::quiet_NaN();
    FieldProblem problem;
    if (FindHCompRatioProblem(v, &problem)) {
      char text[1024];
      FormatFieldProblem(problem, text, sizeof text);
      ShowRtfText(dialog, text, GetMsg(kMsgInputErrorTitle), IDC_HCOMP_MU);
      return 1;
    }
    ELocal3.mu = v;
    return ComputeHCompX(&ELocal3) ? 0 : 1;
  }
  ELocal3State read = ELocal3;
  read.x = FieldValue(dialog, IDC_HCOMP_X, UnitFactor(UnitSettings.length.factor));
  FieldProblem problem;
  if (FindELocal3RangeProblem(read, IDC_HCOMP_X, &problem)) {
    char text[1024];
    FormatFieldProblem(problem, text, sizeof text);
    ShowRtfText(dialog, text, GetMsg(kMsgInputErrorTitle), IDC_HCOMP_X);
    return 1;
  }
  ELocal3.x = read.x;
  return 0;
}

INT_PTR CALLBACK DlgHComp(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      CenterWindow(GetParent(dialog), dialog);
      FillClassCombo(dialog, IDC_HCOMP_STEEL, kMsgLocalBarClassFirst, 5, ELocal3.hCompSteel);
      FillClassCombo(dialog, IDC_HCOMP_CLASS, kMsgELocal3HCompClassFirst, kHCompClassCount,
                     ELocal3.hCompClass);
      CheckRadioButton(dialog, IDC_HCOMP_ENTERED, IDC_HCOMP_COMPUTED,
                       IDC_HCOMP_ENTERED + ELocal3.xMode);
      SetDlgItemTextA(dialog, IDC_HCOMP_X_UNIT, UnitSettings.length.name);
      SetItemQuantity(dialog, IDC_HCOMP_X, ELocal3.x / UnitFactor(UnitSettings.length.factor),
                      QuantityLength);
      SetItemQuantity(dialog, IDC_HCOMP_MU, ELocal3.mu, QuantityCoefficient);
      EnableHCompControls(dialog);
      return TRUE;
    case WM_COMMAND: {
      int id = LOWORD(wparam), code = HIWORD(wparam);
      switch (id) {
        case IDC_HCOMP_ENTERED:
        case IDC_HCOMP_COMPUTED:
          ELocal3.xMode = IsDlgButtonChecked(dialog, IDC_HCOMP_COMPUTED) == BST_CHECKED;
          EnableHCompControls(dialog);
          return TRUE;
        case IDC_HCOMP_CLASS:
        case IDC_HCOMP_STEEL:
          if (code != CBN_SELENDOK) break;
          (id == IDC_HCOMP_CLASS ? ELocal3.hCompClass : ELocal3.hCompSteel) =
              GetComboSelection(dialog, id);
          return TRUE;
        case IDOK:
          if (ReadHComp(dialog) == 0) EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 2);
          return TRUE;
      }
      break;
    }
    case WM_CLOSE:
      EndDialog(dialog, 2);
      return TRUE;
  }
  return FALSE;
}

INT_PTR CALLBACK DlgLocal3(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      InitLocal3Page(page);
      return TRUE;
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lparam);
      if (item->CtlID != IDC_LOCAL3_SCHEME) break;
      item->itemWidth = 96;
      item->itemHeight = 56;
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      if (item->CtlID != IDC_LOCAL3_SCHEME) break;
      DrawLocalPictureItem(item, ELocal3SchemePicture(static_cast<int>(item->itemID), ELocal3.kind));
      return TRUE;
    }
    case WM_NOTIFY:
      PostLocalCalcOnActivate(page, lparam, kButtons);
      break;
    case WM_COMMAND: {
      int id = LOWORD(wparam), code = HIWORD(wparam);
      if (HandleLocalModeButton(page, id, ReadLocal3Page, kButtons)) return TRUE;
      switch (id) {
        case IDC_LOCAL3_SCHEME:
          if (code != CBN_SELENDOK) break;
          {
            int k = GetComboSelection(page, id);
            if (k < 0 || k >= kELocal3SchemeCount) k = 0;
            if (k != ELocal3.scheme) {
              ELocal3.scheme = k;
              ShowLocal3Type(page);
              ShowLocalPagePicture(page, IDC_LOCAL3_PICTURE, 28100 + k, &SectionBitmap);
              InvalidateRect(GetDlgItem(page, IDC_LOCAL3_SCHEME), nullptr, TRUE);
            }
          }
          HideFactorIndicator();
          return TRUE;
        case IDC_LOCAL3_STIRRUPS:
        case IDC_LOCAL3_BENT:
          ELocal3.kind = IsDlgButtonChecked(page, IDC_LOCAL3_BENT) == BST_CHECKED;
          InvalidateRect(GetDlgItem(page, IDC_LOCAL3_SCHEME), nullptr, TRUE);
          HideFactorIndicator();
          return TRUE;
        case IDC_LOCAL3_HEIGHT:
        case IDC_LOCAL3_WORKING:
          ELocal3.depthKind = IsDlgButtonChecked(page, IDC_LOCAL3_HEIGHT) == BST_CHECKED ? 0 : 1;
          HideFactorIndicator();
          return TRUE;
        default:
          if (code == EN_CHANGE) {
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

INT_PTR CALLBACK DlgL3Arm(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      InitL3ArmPage(page);
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* note = reinterpret_cast<const NMHDR*>(lparam);
      if (note->code == PSN_SETACTIVE) {
        EnableBarFields(page);
        ShowBarPicture(page);
      }
      PostLocalCalcOnActivate(page, lparam, kButtons);
      break;
    }
    case WM_COMMAND: {
      int id = LOWORD(wparam), code = HIWORD(wparam);
      if (HandleLocalModeButton(page, id, ReadL3ArmPage, kButtons)) return TRUE;
      if (code == EN_CHANGE) {
        HideFactorIndicator();
        return TRUE;
      }
      if (code != CBN_SELENDOK) break;
      switch (id) {
        case IDC_L3ARM_COUNT:
          ELocal3.countIndex = GetComboSelection(page, id);
          EnableBarFields(page);
          ShowBarPicture(page);
          break;
        case IDC_L3ARM_DIAMETER: {
          double diameter = 0;
          GetComboDouble(page, id, &diameter);
          ELocal3.diameter = diameter;
          break;
        }
        case IDC_L3ARM_CLASS:
          ELocal3.barClass = GetComboSelection(page, id);
          ShowDiameters(page);
          break;
        default:
          return FALSE;
      }
      HideFactorIndicator();
      return TRUE;
    }
  }
  INT_PTR result = FALSE;
  if (HandleSheetPageMessage(page, message, wparam, lparam, kBarsPage, &result)) return result;
  return FALSE;
}

void RunELocal3() { RunModeSheet(kMode); }
