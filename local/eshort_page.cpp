// The short-cantilever sheet: the page "EShort" (kind by picture, geometry, bars, stirrups,
// force, the welded variant's plate), the shared concrete page with the working factor, the
// sink that shows the check's problems and asks whether to go on, and the launcher.
#include "local/eshort_mode.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <limits>

#include "frame/app.h"
#include "frame/bad_value_box.h"
#include "frame/controls.h"
#include "frame/message_box.h"
#include "frame/messages.h"
#include "frame/mode_numbers.h"
#include "frame/sheet_kit.h"
#include "frame/units.h"
#include "local/eshort_calc.h"
#include "local/eshort_ids.h"
#include "local/eshort_messages.h"
#include "local/eshort_report.h"
#include "local/local_bet_page.h"
#include "local/local_pages_win32.h"
#include "local/local_ids.h"
#include "output/factor_indicator.h"
#include "output/chart.h"
#include "output/report_context.h"
#include "output/report_helpers.h"
#include "output/rtf_message_box.h"
#include "output/rtf_picture.h"
#include "output/rtf_writer.h"
#include "section/bar_list_win32.h"

EShortState EShort;
WarningLines EShortWarnings;
int EShortCalcOnActivate = 0;

namespace {

constexpr int kModeCommand = kEShortCommand;
constexpr int kHelpContext = 216;
constexpr int kItemSize = 216;  // pixels of a console picture in the kind list
constexpr UINT WM_SET_WELD_STRENGTH = WM_APP + 1;
HBITMAP PagePicture;

void SetDefaults() {
  EShort.concrete.classIndex = 6;
  EShort.kf = 4.0;
  EShort.Rwf = 180.0;
  EShort.gammaB2 = 1.0;
}
void ResetRunState() { EShortCalcOnActivate = 0; }
void FreePicture() {
  if (PagePicture) DeleteObject(PagePicture);
  PagePicture = nullptr;
}

int ReadConcretePage(HWND page) {
  double factor = 0;
  FieldProblem problem;
  // What is no number is named with the factor's range here; the check judges the rest.
  if (!GetItemDouble(page, IDC_LOCALBET_FACTOR, &factor) &&
      FindEShortFactorProblem(std::numeric_limits<double>::quiet_NaN(), &problem)) {
    char text[1024];
    FormatFieldProblem(problem, text, sizeof text);
    ShowRtfText(page, text, GetMsg(kMsgInputErrorTitle), IDC_LOCALBET_FACTOR);
    return 1;
  }
  EShort.gammaB2 = factor;
  return 0;
}
void ShowConcretePage(HWND page) { ShowWorkingFactor(page, EShort.gammaB2); }

const SheetPageTemplate kPages[] = {{"EShort", DlgEShort, 0}, {"LocalBet", DlgEShortLocalBet, 0}};
constexpr ModeSheet MakeEShortSheet() {
  ModeSheet sheet = MakeModeSheet(kEShortSheetCaption, kModeCommand, kPages);
  sheet.record = &EShort;
  sheet.recordSize = sizeof EShort;
  sheet.recordName = "EShort";
  sheet.check = CheckEShortRecord;
  sheet.setDefaults = SetDefaults;
  sheet.resetRunState = ResetRunState;
  sheet.freeBuffers = FreePicture;
  return sheet;
}
constexpr ModeSheet kMode = MakeEShortSheet();
const SheetPage kFirstPage = {&kMode, 0, kHelpContext, ReadEShortPage, ShowEShortPage};
const SheetPage kConcretePage = {&kMode, 1, kHelpContext, ReadConcretePage, ShowConcretePage};

// What the check found, on its page and field: an error, the bad-value box, or a question
// whose answer goes on or stops.
ProblemAnswer ShowCheckProblem(void* context, const FieldProblem& problem) {
  HWND page = static_cast<HWND>(context);
  HWND sheet = GetSheetWindow();
  if (problem.page >= 0 && ActivePage != problem.page && sheet)
    PropSheet_SetCurSel(sheet, nullptr, problem.page);
  HWND current = sheet ? PropSheet_GetCurrentPageHwnd(sheet) : nullptr;
  if (!current) current = page;
  if (problem.message == 1) {
    ShowRtfMessage(current, problem.field, -1);
    return kProblemStop;
  }
  char text[1024];
  FormatFieldProblem(problem, text, sizeof text);
  if (problem.kind == kProblemQuestion) {
    // A warning that asks whether to go on: the warning icon, No the default; on No the
    // field it is about takes the focus.
    char caption[100];
    std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgWarningTitle));
    int answer = AppMessageBox(current, text, caption,
                               MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2);
    if (answer == IDYES) return kProblemGoOn;
    if (HWND field = problem.field >= 0 ? GetDlgItem(current, problem.field) : nullptr) {
      SetFocus(field);
      SendMessageA(field, EM_SETSEL, 0, -1);
    }
    return kProblemStop;
  }
  ShowRtfText(current, text, nullptr, problem.field);
  return kProblemGoOn;
}

// Calculate, and for the Report button also write the report; 0 when it ran.
int CalculateEShort(HWND page, bool report) {
  if (CalcEShort(&EShort, &EShortWarnings, {page, ShowCheckProblem})) return 1;
  ShowFactorIndicator(EShort.governing, EShort.governingId);
  HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  if (report && WriteEShortReport(CurrentReportContext(true), EShort,
                                  {WriteLocalReportBitmap, nullptr, nullptr}))
    ShowRtfReport();
  SetCursor(old ? old : LoadCursorA(nullptr, IDC_ARROW));
  return 0;
}

int CalculateFromConcretePage(HWND page, bool report) {
  if (ReadConcretePage(page)) return 1;
  return CalculateEShort(page, report);
}

// The record's doubles go in and out through copies: the record is packed.
enum FieldKind { kLength, kForce, kMoment, kAsEntered, kAsEnteredLength };
struct NumberField {
  int control;
  double EShortState::*member;
  FieldKind kind;
  bool whenEnabled;  // read only while enabled (visible for xp, lp and Q2)
};
// In the order the page reads them.
const NumberField kFields[] = {
    {IDC_ESHORT_C, &EShortState::c, kLength, false},
    {IDC_ESHORT_AW, &EShortState::aw, kLength, true},
    {IDC_ESHORT_A, &EShortState::a, kLength, false},
    {IDC_ESHORT_H, &EShortState::h, kLength, false},
    {IDC_ESHORT_H1, &EShortState::h1, kLength, true},
    {IDC_ESHORT_HW, &EShortState::Hw, kLength, true},
    {IDC_ESHORT_B, &EShortState::b, kLength, false},
    {IDC_ESHORT_BS, &EShortState::bs, kLength, false},
    {IDC_ESHORT_L1, &EShortState::L1, kLength, false},
    {IDC_ESHORT_L, &EShortState::l, kLength, false},
    {IDC_ESHORT_C1, &EShortState::C1, kLength, false},
    {IDC_ESHORT_C2, &EShortState::C2, kLength, false},
    {IDC_ESHORT_LW, &EShortState::lw, kLength, true},
    {IDC_ESHORT_SW, &EShortState::sw, kLength, true},
    {IDC_ESHORT_KF, &EShortState::kf, kAsEnteredLength, true},
    {IDC_ESHORT_RWF, &EShortState::Rwf, kAsEntered, true},
    {IDC_ESHORT_M, &EShortState::M, kMoment, true},
    {IDC_ESHORT_Q2, &EShortState::Q2, kForce, true},
    {IDC_ESHORT_Q, &EShortState::Q, kForce, false},
    {IDC_ESHORT_XP, &EShortState::xp, kLength, true},
    {IDC_ESHORT_LP, &EShortState::lp, kLength, true},
};

double FactorOf(FieldKind kind) {
  switch (kind) {
    case kLength: return UnitFactor(UnitSettings.length.factor);
    case kForce: return UnitFactor(UnitSettings.force.factor);
    case kMoment: return UnitFactor(UnitSettings.moment.factor);
    default: return 1;
  }
}
int QuantityOf(FieldKind kind) {
  switch (kind) {
    case kLength: case kAsEnteredLength: return QuantityLength;
    case kForce: return QuantityForce;
    case kMoment: return QuantityMoment;
    default: return QuantityOther;
  }
}

bool FieldIsRead(HWND page, const NumberField& f) {
  if (!f.whenEnabled) return true;
  HWND control = GetDlgItem(page, f.control);
  // Q2 is hidden, never disabled, outside kind 2; xp and lp hide without the plate load.
  if (f.control == IDC_ESHORT_XP || f.control == IDC_ESHORT_LP || f.control == IDC_ESHORT_Q2)
    return IsWindowVisible(control);
  return IsWindowEnabled(control) != 0;
}

void Enable(HWND page, std::initializer_list<int> ids, bool on) {
  for (int id : ids) EnableWindow(GetDlgItem(page, id), on);
}
void Show(HWND page, std::initializer_list<int> ids, bool on) {
  for (int id : ids) ShowWindow(GetDlgItem(page, id), on ? SW_SHOW : SW_HIDE);
}

void ShowDiameter(HWND page, int combo, int steelClass, double EShortState::*member) {
  double diameter = EShort.*member;
  int name = combo == IDC_ESHORT_D1   ? kMsgEShortMainBarName
             : combo == IDC_ESHORT_D2 ? kMsgEShortAnchorName
                                      : kMsgEShortStirrupName;
  ShowLocalBarDiameter(page, combo, steelClass, &diameter, kBarListShortCantilever, name);
  EShort.*member = diameter;
}

void FillTexts(HWND page, int combo, std::initializer_list<const char*> texts, int selected) {
  SendDlgItemMessageA(page, combo, CB_RESETCONTENT, 0, 0);
  for (const char* t : texts)
    SendDlgItemMessageA(page, combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
  if (selected >= 0) SendDlgItemMessageA(page, combo, CB_SETCURSEL, selected, 0);
}

void FillMessages(HWND page, int combo, int first, int count, int selected) {
  SendDlgItemMessageA(page, combo, CB_RESETCONTENT, 0, 0);
  for (int i = 0; i < count; ++i)
    SendDlgItemMessageA(page, combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(GetMsg(first + i)));
  if (selected >= 0) SendDlgItemMessageA(page, combo, CB_SETCURSEL, selected, 0);
}

void FillCounts(HWND page, int combo, int selected) {
  SendDlgItemMessageA(page, combo, CB_RESETCONTENT, 0, 0);
  for (int n = 1; n <= kEShortBarCounts; ++n) {
    char text[8];
    std::snprintf(text, sizeof text, "%d", n);
    SendDlgItemMessageA(page, combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  SendDlgItemMessageA(page, combo, CB_SETCURSEL, selected, 0);
}

// The weld strengths of the suggestions of list 141, MPa.
const char* const kWeldStrengths[] = {"180", "180", "200", "200", "215", "215", "240", "280", "340"};

void LoadPagePicture(HWND page) {
  if (!ResourceModule) return;
  FreePicture();
  PagePicture = LoadBitmapA(ResourceModule, MAKEINTRESOURCEA(25001));
  SetStaticPicture(page, IDC_ESHORT_PICTURE, PagePicture);
}

void InitEShortPage(HWND page) {
  InitFirstSheetPage(page, kFirstPage, 1, 1, 1, 1);
  const int tipControls[] = {IDC_ESHORT_CLASS1, IDC_ESHORT_CLASS2, IDC_ESHORT_CLASSW,
                             IDC_ESHORT_C,      IDC_ESHORT_AW,     IDC_ESHORT_KF,
                             IDC_ESHORT_RWF};
  const int tipMessages[] = {
      kMsgTransverseSteelTip, kMsgTransverseSteelTip, kMsgTransverseSteelTip,   kMsgCoverToAxisTip,
      kMsgCoverToAxisTip,     kMsgEShortWeldLegTip,   kMsgEShortWeldStrengthTip};
  AddControlTips(page, 7, tipControls, tipMessages);
  FillMessages(page, IDC_ESHORT_CLASS1, kMsgSteelClasses, 9, EShort.class1);
  FillMessages(page, IDC_ESHORT_CLASS2, kMsgSteelClasses, 9, EShort.class2);
  FillMessages(page, IDC_ESHORT_CLASSW, kMsgSteelClasses, 9, EShort.classW);
  ShowDiameter(page, IDC_ESHORT_D1, EShort.class1, &EShortState::d1);
  ShowDiameter(page, IDC_ESHORT_D2, EShort.class2, &EShortState::d2);
  ShowDiameter(page, IDC_ESHORT_DW, EShort.classW, &EShortState::dw);
  FillCounts(page, IDC_ESHORT_NM, EShort.nmIndex);
  FillCounts(page, IDC_ESHORT_NA, EShort.naIndex);
  FillTexts(page, IDC_ESHORT_KF, {"4", "5", "6", "7", "8", "9", "10", "12"}, -1);
  FillMessages(page, IDC_ESHORT_RWF, kMsgEShortWeldStrengths, 9, -1);
  CheckRadioButton(page, IDC_ESHORT_PLAIN, IDC_ESHORT_WELDED,
                   EShort.variant ? IDC_ESHORT_WELDED : IDC_ESHORT_PLAIN);
  for (int kind = 0; kind < 3; ++kind)
    SendDlgItemMessageA(page, IDC_ESHORT_KIND, LB_ADDSTRING, 0, kind);
  SendDlgItemMessageA(page, IDC_ESHORT_KIND, LB_SETCURSEL, EShort.kind, 0);
  LoadPagePicture(page);
  CheckDlgButton(page, IDC_ESHORT_DOUBLE, EShort.doubleStirrups ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(page, IDC_ESHORT_STIRRUPS, EShort.stirrups ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(page, IDC_ESHORT_PLATE_LOAD, EShort.plateLoad ? BST_CHECKED : BST_UNCHECKED);
  EnableEShortControls(page);
  HideFactorIndicator();
}

// The console picture of a kind as the record's variant and plate load show it.
void DrawKindItem(const DRAWITEMSTRUCT* item) {
  if (item->itemID == static_cast<UINT>(-1)) return;
  EShortState shown = EShort;
  shown.kind = static_cast<int32_t>(item->itemData);
  int id = 32000 + shown.kind + 10 * (EShort.variant ? 1 : 0) + 20 * (EShort.plateLoad ? 1 : 0);
  if (HBITMAP bitmap = ResourceModule ? LoadBitmapA(ResourceModule, MAKEINTRESOURCEA(id)) : nullptr) {
    RECT r = {item->rcItem.left, item->rcItem.top, item->rcItem.right - item->rcItem.left,
              item->rcItem.bottom - item->rcItem.top};
    DrawBitmap(item->hDC, &r, bitmap);
    DeleteObject(bitmap);
  }
  bool selected = (item->itemState & ODS_SELECTED) != 0;
  HPEN pen = CreatePen(PS_SOLID, 1, selected ? RGB(0, 0, 0) : RGB(255, 255, 255));
  HGDIOBJ oldPen = SelectObject(item->hDC, pen);
  HGDIOBJ oldBrush = SelectObject(item->hDC, GetStockObject(NULL_BRUSH));
  Rectangle(item->hDC, item->rcItem.left, item->rcItem.top + 1, item->rcItem.right,
            item->rcItem.bottom - 1);
  SelectObject(item->hDC, oldBrush);
  SelectObject(item->hDC, oldPen);
  DeleteObject(pen);
}

void RedrawKinds(HWND page) { InvalidateRect(GetDlgItem(page, IDC_ESHORT_KIND), nullptr, TRUE); }

bool HandleCommand(HWND page, int id, int code) {
  switch (id) {
    case IDC_ESHORT_KIND:
      if (code != LBN_SELCHANGE) return false;
      EShort.kind = static_cast<int32_t>(SendDlgItemMessageA(page, id, LB_GETCURSEL, 0, 0));
      if (EShort.kind < 0 || EShort.kind > 2) EShort.kind = 0;
      EnableEShortControls(page);
      RedrawKinds(page);
      break;
    case IDC_ESHORT_PLAIN:
    case IDC_ESHORT_WELDED:
      EShort.variant = IsDlgButtonChecked(page, IDC_ESHORT_WELDED) == BST_CHECKED ? 1 : 0;
      EnableEShortControls(page);
      RedrawKinds(page);
      break;
    case IDC_ESHORT_PLATE_LOAD:
      EShort.plateLoad = IsDlgButtonChecked(page, id) == BST_CHECKED ? 1 : 0;
      EnableEShortControls(page);
      RedrawKinds(page);
      break;
    case IDC_ESHORT_STIRRUPS:
      EShort.stirrups = IsDlgButtonChecked(page, id) == BST_CHECKED ? 1 : 0;
      EnableEShortControls(page);
      break;
    case IDC_ESHORT_DOUBLE:
      EShort.doubleStirrups = IsDlgButtonChecked(page, id) == BST_CHECKED ? 1 : 0;
      break;
    case IDC_ESHORT_CLASS1:
    case IDC_ESHORT_CLASS2:
    case IDC_ESHORT_CLASSW: {
      if (code != CBN_SELENDOK) return false;
      int steel = GetComboSelection(page, id);
      if (id == IDC_ESHORT_CLASS1) {
        EShort.class1 = steel;
        ShowDiameter(page, IDC_ESHORT_D1, steel, &EShortState::d1);
      } else if (id == IDC_ESHORT_CLASS2) {
        EShort.class2 = steel;
        ShowDiameter(page, IDC_ESHORT_D2, steel, &EShortState::d2);
      } else {
        EShort.classW = steel;
        ShowDiameter(page, IDC_ESHORT_DW, steel, &EShortState::dw);
      }
      break;
    }
    case IDC_ESHORT_D1:
    case IDC_ESHORT_D2:
    case IDC_ESHORT_DW: {
      if (code != CBN_SELENDOK) return false;
      double diameter = 0;
      GetComboDouble(page, id, &diameter);
      if (id == IDC_ESHORT_D1) EShort.d1 = diameter;
      if (id == IDC_ESHORT_D2) EShort.d2 = diameter;
      if (id == IDC_ESHORT_DW) EShort.dw = diameter;
      break;
    }
    case IDC_ESHORT_NM:
    case IDC_ESHORT_NA:
      if (code != CBN_SELENDOK) return false;
      if (id == IDC_ESHORT_NM) {
        EShort.nmIndex = GetComboSelection(page, id);
        EnableEShortControls(page);
      } else {
        EShort.naIndex = GetComboSelection(page, id);
      }
      break;
    case IDC_ESHORT_RWF:
      if (code == CBN_SELENDOK) {
        // The list writes its item into the field after this notice: the value goes in
        // afterwards, straight into the field.
        PostMessageA(page, WM_SET_WELD_STRENGTH, GetComboSelection(page, id), 0);
        break;
      }
      if (code != CBN_EDITCHANGE) return false;
      break;
    default:
      if (code != EN_CHANGE && code != CBN_EDITCHANGE) return false;
      if (id == IDC_ESHORT_XP || id == IDC_ESHORT_LP) return true;
      break;
  }
  HideFactorIndicator();
  return true;
}

}  // namespace

void EnableEShortControls(HWND page) {
  const int kind = EShort.kind;
  // The rows in order: kind, variant, counts, stirrups, plate load.
  Enable(page, {IDC_ESHORT_H1}, kind != 0);
  if (kind != 2) {
    Enable(page, {IDC_ESHORT_M, IDC_ESHORT_M_LABEL, IDC_ESHORT_WELDED, IDC_ESHORT_BS,
                  IDC_ESHORT_PLATE_LOAD}, true);
    Show(page, {IDC_ESHORT_PLATE_LOAD}, true);
    Show(page, {IDC_ESHORT_Q2_LABEL, IDC_ESHORT_Q2, IDC_ESHORT_Q2_UNIT}, false);
  } else {
    Enable(page, {IDC_ESHORT_M, IDC_ESHORT_M_LABEL, IDC_ESHORT_WELDED, IDC_ESHORT_BS}, false);
    Enable(page, {IDC_ESHORT_Q2}, true);
    EShort.variant = 0;
    CheckRadioButton(page, IDC_ESHORT_PLAIN, IDC_ESHORT_WELDED, IDC_ESHORT_PLAIN);
    EShort.plateLoad = 0;
    CheckDlgButton(page, IDC_ESHORT_PLATE_LOAD, BST_UNCHECKED);
    Enable(page, {IDC_ESHORT_PLATE_LOAD}, false);
    Show(page, {IDC_ESHORT_PLATE_LOAD}, false);
    Show(page, {IDC_ESHORT_Q2_LABEL, IDC_ESHORT_Q2, IDC_ESHORT_Q2_UNIT}, true);
  }
  bool welded = EShort.variant == 1;
  Enable(page, {IDC_ESHORT_HW, IDC_ESHORT_AW, IDC_ESHORT_CLASS2, IDC_ESHORT_D2, IDC_ESHORT_NA,
                IDC_ESHORT_KF, IDC_ESHORT_LW, IDC_ESHORT_RWF}, welded);
  if (!welded) Enable(page, {IDC_ESHORT_M, IDC_ESHORT_M_LABEL}, false);
  if (EShort.nmIndex < 2) {
    EShort.doubleStirrups = 0;
    CheckDlgButton(page, IDC_ESHORT_DOUBLE, BST_UNCHECKED);
    Enable(page, {IDC_ESHORT_DOUBLE}, false);
  }
  bool stirrups = EShort.stirrups != 0;
  Enable(page, {IDC_ESHORT_SW, IDC_ESHORT_DW, IDC_ESHORT_CLASSW}, stirrups);
  Enable(page, {IDC_ESHORT_DOUBLE}, stirrups && EShort.nmIndex >= 2);
  Show(page, {IDC_ESHORT_XP_LABEL, IDC_ESHORT_XP, IDC_ESHORT_LP_LABEL, IDC_ESHORT_LP},
       EShort.plateLoad != 0);
}

void ShowEShortPage(HWND page) {
  const char* length = UnitSettings.length.name;
  char text[128];
  FormatMsg(text, sizeof text, kMsgEShortSizesLabel, length);
  SetDlgItemTextA(page, IDC_ESHORT_LENGTH_UNIT, text);
  for (int id : {IDC_ESHORT_Q2_UNIT, IDC_ESHORT_Q_UNIT, IDC_ESHORT_FORCE_UNIT})
    SetDlgItemTextA(page, id, UnitSettings.force.name);
  SetDlgItemTextA(page, IDC_ESHORT_M_UNIT, UnitSettings.moment.name);
  for (const NumberField& f : kFields)
    SetItemQuantity(page, f.control, EShort.*f.member / FactorOf(f.kind), QuantityOf(f.kind));
}

int ReadEShortPage(HWND page) {
  EShortState read = EShort;
  for (const NumberField& f : kFields) {
    if (!FieldIsRead(page, f)) continue;
    double value = 0;
    // What is not a number is refused below with the field's name and range.
    read.*f.member = GetItemDouble(page, f.control, &value) && std::isfinite(value)
                         ? value * FactorOf(f.kind)
                         : std::numeric_limits<double>::quiet_NaN();
  }
  FieldProblem problem;
  if (FindEShortFieldProblem(read, &problem) && problem.page == 0 &&
      problem.message != kMsgEShortNoDiameter) {
    char text[1024], caption[100];
    FormatFieldProblem(problem, text, sizeof text);
    std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgInputErrorTitle));
    ShowRtfText(page, text, caption, problem.field);
    return 1;
  }
  // A field read that no rule of this kind of console ranges.
  for (const NumberField& f : kFields)
    if (FieldIsRead(page, f) && !std::isfinite(read.*f.member)) {
      ShowRtfMessage(page, f.control, -1);
      return 1;
    }
  EShort = read;
  return 0;
}

INT_PTR CALLBACK DlgEShort(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      InitEShortPage(page);
      return TRUE;
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lparam);
      if (item->CtlID != IDC_ESHORT_KIND) break;
      item->itemHeight = kItemSize;
      item->itemWidth = kItemSize + GetSystemMetrics(SM_CXHSCROLL);
      SetWindowLongPtrA(page, DWLP_MSGRESULT, TRUE);
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      if (item->CtlID != IDC_ESHORT_KIND) break;
      DrawKindItem(item);
      return TRUE;
    }
    case WM_SET_WELD_STRENGTH: {
      int i = static_cast<int>(wparam);
      if (i >= 0 && i < 9) SetDlgItemTextA(page, IDC_ESHORT_RWF, kWeldStrengths[i]);
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* note = reinterpret_cast<const NMHDR*>(lparam);
      if (note->code == PSN_SETACTIVE && EShortCalcOnActivate) {
        PostMessageA(page, WM_COMMAND, MAKEWPARAM(CalcButtonId, BN_CLICKED), 0);
        EShortCalcOnActivate = 0;
      }
      break;
    }
    case WM_COMMAND: {
      int id = LOWORD(wparam), code = HIWORD(wparam);
      if (id == CalcButtonId || id == ReportButtonId) {
        if (ReadEShortPage(page) == 0) CalculateEShort(page, id == ReportButtonId);
        EShortCalcOnActivate = 0;
        return TRUE;
      }
      if (id == ChartButtonId) {
        double results[kEShortResultCount];
        std::memcpy(results, EShort.results, sizeof results);
        ShowChart(results, kEShortResultCount, kMsgEShortResultNames);
        return TRUE;
      }
      if (HandleCommand(page, id, code)) return TRUE;
      break;
    }
  }
  INT_PTR result = FALSE;
  if (HandleSheetPageMessage(page, message, wparam, lparam, kFirstPage, &result)) return result;
  return FALSE;
}

INT_PTR CALLBACK DlgEShortLocalBet(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  static const LocalBetBinding binding = {&kConcretePage, &EShort.concrete,
                                          CalculateFromConcretePage, EShort.results,
                                          kEShortResultCount,
                                          kMsgEShortResultNames, &EShortCalcOnActivate, true};
  return HandleLocalBetPage(page, message, wparam, lparam, binding);
}

void RunEShort() { RunModeSheet(kMode); }
