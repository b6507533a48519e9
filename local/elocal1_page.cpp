// The local-compression pages "Local1" and "Setka", the concrete page's binding and the
// launcher. Win32 code: the check, the calculation and the report are portable.
#include "local/elocal1_mode.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "frame/app.h"
#include "frame/bad_value_box.h"
#include "frame/controls.h"
#include "frame/messages.h"
#include "frame/mode_numbers.h"
#include "frame/sheet_kit.h"
#include "frame/units.h"
#include "local/elocal1_calc.h"
#include "local/elocal1_ids.h"
#include "local/elocal1_messages.h"
#include "local/elocal1_report.h"
#include "local/local_bet_page.h"
#include "local/local_pages_win32.h"
#include "output/field_problem_box.h"
#include "output/factor_indicator.h"
#include "output/report_context.h"
#include "output/report_helpers.h"
#include "output/rtf_message_box.h"
#include "output/rtf_picture.h"
#include "section/bar_list_win32.h"

ELocal1State ELocal1;
WarningLines ELocal1Warnings;
int ELocal1CalcOnActivate = 0;

namespace {

constexpr int kModeCommand = kELocal1Command;
constexpr int kHelpContext = 1956;
constexpr UINT WM_SETKA_BY_SWITCH = WM_APP + 1;

// The mode's bitmaps: the scheme's picture, the load's, and the two of the mesh page.
enum { kSchemeBitmap, kLoadBitmap, kPlanBitmap, kSectionBitmap, kBitmapCount = 10 };
HBITMAP Bitmaps[kBitmapCount];
SheetAddedPage SetkaPage;
const SheetPageTemplate kSetkaTemplate = {"Setka", DlgSetka, 0, 0};

void SetDefaults() { SetELocal1Defaults(&ELocal1); }
void ResetRunState() {
  ELocal1CalcOnActivate = 0;
  SetkaPage = SheetAddedPage();
}
void FreeBitmaps() {
  SetkaPage = SheetAddedPage();
  FreeLocalPagePictures(Bitmaps);
}

const SheetPageTemplate kPages[] = {{"Local1", DlgLocal1, 0}, {"LocalBet", DlgELocal1LocalBet, 0}};
constexpr ModeSheet MakeELocal1Sheet() {
  ModeSheet sheet = MakeModeSheet(kELocal1SheetCaption, kModeCommand, kPages);
  sheet.record = &ELocal1;
  sheet.recordSize = sizeof ELocal1;
  sheet.recordName = "ELocal1";
  sheet.check = CheckELocal1Record;
  sheet.setDefaults = SetDefaults;
  sheet.resetRunState = ResetRunState;
  sheet.freeBuffers = FreeBitmaps;
  return sheet;
}
constexpr ModeSheet kMode = MakeELocal1Sheet();
const SheetPage kFirstPage = {&kMode, kELocal1SchemePage, kHelpContext, ReadLocal1Page,
                              FillLocal1Page};
const SheetPage kConcretePage = {&kMode, kELocal1ConcretePage, kHelpContext, nullptr, nullptr};
const SheetPage kMeshPage = {&kMode, kELocal1MeshPage, kHelpContext, ReadSetkaPage, FillSetkaPage};

ProblemAnswer ShowCheckProblem(void* context, const FieldProblem& problem) {
  return ShowFieldProblem(static_cast<HWND>(context), problem, kMsgWarningTitle);
}

// Calculate, and for the Report button also write the report; 0 when it ran.
int CalculateLocal1(HWND page, bool report) {
  if (CalcELocal1(&ELocal1, &ELocal1Warnings, {page, ShowCheckProblem})) return 1;
  ShowFactorIndicator(ELocal1.governing, ELocal1.governingId);
  HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  if (report) {
    WriteELocal1Report(CurrentReportContext(true), ELocal1, ELocal1Warnings,
                       {WriteLocalReportBitmap, nullptr, nullptr});
    ShowRtfReport();
  }
  SetCursor(old ? old : LoadCursorA(nullptr, IDC_ARROW));
  return 0;
}

// A field's number, or NaN when it holds none.
double FieldValue(HWND page, int control, double factor) {
  double value = 0;
  if (!GetItemDouble(page, control, &value)) return std::numeric_limits<double>::quiet_NaN();
  return value * factor;
}

bool Shown(HWND page, int control) { return IsWindowVisible(GetDlgItem(page, control)) != 0; }

// The dimensions: their edit, their labels, and the record's member.
struct Dimension {
  int edit, label, unit;
  double ELocal1State::*member;
};
const Dimension kDimensions[] = {
    {IDC_LOCAL1_A, IDC_LOCAL1_A_LABEL, IDC_LOCAL1_A_UNIT, &ELocal1State::a},
    {IDC_LOCAL1_B, IDC_LOCAL1_B_LABEL, IDC_LOCAL1_B_UNIT, &ELocal1State::b},
    {IDC_LOCAL1_C, IDC_LOCAL1_C_LABEL, IDC_LOCAL1_C_UNIT, &ELocal1State::c},
    {IDC_LOCAL1_D, IDC_LOCAL1_D_LABEL, IDC_LOCAL1_D_UNIT, &ELocal1State::d},
    {IDC_LOCAL1_L, IDC_LOCAL1_L_LABEL, IDC_LOCAL1_L_UNIT, &ELocal1State::l}};

// Which of a, b, c, d, l each scheme shows.
const bool kShownDimensions[kELocal1SchemeCount][5] = {
    {true, true, false, false, false}, {true, true, false, false, false},
    {true, true, true, false, true},   {true, true, true, false, false},
    {true, true, true, true, true},    {true, true, true, true, false},
    {true, true, true, true, false}};

void Show(HWND page, int control, bool on) {
  ShowWindow(GetDlgItem(page, control), on ? SW_SHOW : SW_HIDE);
}

void ShowSetkaBySwitch() {
  if (ELocal1.hasMeshes)
    AddSetkaPage();
  else
    RemoveSetkaPage();
}

void InitLocal1Page(HWND page) {
  InitFirstSheetPage(page, kFirstPage, 1, 1, 1, 1);
  SendDlgItemMessageA(page, IDC_LOCAL1_SCHEME, CB_RESETCONTENT, 0, 0);
  for (int k = 0; k < kELocal1SchemeCount; ++k) {
    LRESULT index = SendDlgItemMessageA(page, IDC_LOCAL1_SCHEME, CB_ADDSTRING, 0,
                                        reinterpret_cast<LPARAM>(""));
    SendDlgItemMessageA(page, IDC_LOCAL1_SCHEME, CB_SETITEMDATA, index, k);
  }
  // The closed combo shows its picture as large as the list's.
  SendDlgItemMessageA(page, IDC_LOCAL1_SCHEME, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), 54);
  SendDlgItemMessageA(page, IDC_LOCAL1_SCHEME, CB_SETITEMHEIGHT, 0, 54);
  SendDlgItemMessageA(page, IDC_LOCAL1_SCHEME, CB_SETCURSEL, ELocal1.scheme, 0);
  ShowLocalPagePicture(page, IDC_LOCAL1_LOAD_PICTURE, 26020, &Bitmaps[kLoadBitmap]);
  CheckDlgButton(page, IDC_LOCAL1_MESHES, ELocal1.hasMeshes ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(page, IDC_LOCAL1_LIMIT_C, ELocal1.limitC ? BST_CHECKED : BST_UNCHECKED);
  CheckRadioButton(page, IDC_LOCAL1_UNIFORM, IDC_LOCAL1_NOT_UNIFORM,
                   IDC_LOCAL1_UNIFORM + ELocal1.loadDistribution);
  CheckRadioButton(page, IDC_LOCAL1_SCHEME2_FREE, IDC_LOCAL1_SCHEME2_L,
                   IDC_LOCAL1_SCHEME2_FREE + ELocal1.scheme2Option);
  CheckRadioButton(page, IDC_LOCAL1_SCHEME4_FREE, IDC_LOCAL1_SCHEME4_L,
                   IDC_LOCAL1_SCHEME4_FREE + ELocal1.scheme4Option);
  ShowLocal1Scheme(page);
  HideFactorIndicator();
  // The mesh page joins the sheet once the sheet has made its own pages.
  PostMessageA(page, WM_SETKA_BY_SWITCH, 0, 0);
}

void FillNumberCombo(HWND page, int combo, int first, int last, int selected) {
  SendDlgItemMessageA(page, combo, CB_RESETCONTENT, 0, 0);
  for (int n = first; n <= last; ++n) {
    char text[8];
    std::snprintf(text, sizeof text, "%d", n);
    SendDlgItemMessageA(page, combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  SendDlgItemMessageA(page, combo, CB_SETCURSEL, selected, 0);
}

void ShowMeshDiameters(HWND page) {
  double d1 = ELocal1.d1, d2 = ELocal1.d2;
  ShowLocalBarDiameter(page, IDC_SETKA_D1, ELocal1.meshClass, &d1, kBarListLocal,
                       kMsgELocal1D1Name);
  ShowLocalBarDiameter(page, IDC_SETKA_D2, ELocal1.meshClass, &d2, kBarListLocal,
                       kMsgELocal1D2Name);
  ELocal1.d1 = d1;
  ELocal1.d2 = d2;
}

void InitSetkaPage(HWND page) {
  AddPageTips(page);
  ShowLocalPagePicture(page, IDC_SETKA_PLAN, 26150, &Bitmaps[kPlanBitmap]);
  ShowLocalPagePicture(page, IDC_SETKA_SECTION, 26151, &Bitmaps[kSectionBitmap]);
  FillNumberCombo(page, IDC_SETKA_COUNT, 2, 4, ELocal1.meshCountIndex);
  SendDlgItemMessageA(page, IDC_SETKA_CLASS, CB_RESETCONTENT, 0, 0);
  for (int i = 0; i < 5; ++i)
    SendDlgItemMessageA(page, IDC_SETKA_CLASS, CB_ADDSTRING, 0,
                        reinterpret_cast<LPARAM>(GetMsg(kMsgLocalBarClassFirst + i)));
  SendDlgItemMessageA(page, IDC_SETKA_CLASS, CB_SETCURSEL, ELocal1.meshClass, 0);
  ShowMeshDiameters(page);
}

// A bar count: a whole number of at most kELocal1MaxBars; false after telling the user.
bool ReadBarCount(HWND page, int control, int32_t* count) {
  double v = 0;
  if (!GetItemDouble(page, control, &v) || v < 0 || v != std::floor(v)) {
    // Named with the range of a count: a whole number of bars.
    FieldProblem problem =
        MakeFieldProblem(kProblemError, kMsgNamedNumberRange,
                         {ArgName(control == IDC_SETKA_N1 ? kMsgELocal1FirstBarCountName
                                                          : kMsgELocal1SecondBarCountName),
                          ArgNumber(2), ArgNumber(kELocal1MaxBars)},
                         control);
    char text[1024];
    FormatFieldProblem(problem, text, sizeof text);
    ShowRtfText(page, text, GetMsg(kMsgInputErrorTitle), control);
    return false;
  }
  if (v > kELocal1MaxBars) {
    char text[512];
    FormatMsg(text, sizeof text, kMsgELocal1TooManyBars, kELocal1MaxBars);
    ShowRtfText(page, text, GetMsg(kMsgInputErrorTitle), control);
    return false;
  }
  *count = static_cast<int32_t>(v);
  return true;
}

const LocalModeButtons kButtons = {CalculateLocal1, ELocal1.slots, &ELocal1CalcOnActivate};

}  // namespace

void AddSetkaPage() { AddSheetPage(&SetkaPage, kSetkaTemplate); }
void RemoveSetkaPage() { RemoveSheetPage(&SetkaPage); }
HWND SetkaPageWindow() {
  HWND sheet = GetSheetWindow();
  if (!sheet || !SetkaPage.handle) return nullptr;
  HWND tabs = PropSheet_GetTabControl(sheet);
  int count = TabCtrl_GetItemCount(tabs);
  for (int i = 0; i < count; ++i)
    if (reinterpret_cast<HPROPSHEETPAGE>(PropSheet_IndexToPage(sheet, i)) == SetkaPage.handle)
      return PropSheet_IndexToHwnd(sheet, i);
  return nullptr;
}

void ShowLocal1Scheme(HWND page) {
  int k = ELocal1.scheme;
  ShowLocalPagePicture(page, IDC_LOCAL1_SCHEME_PICTURE, 26100 + k, &Bitmaps[kSchemeBitmap]);
  SetDlgItemTextA(page, IDC_LOCAL1_SCHEME_NAME, GetMsg(kMsgELocal1SchemeNames + k));
  for (int i = 0; i < 5; ++i) {
    const Dimension& d = kDimensions[i];
    for (int control : {d.edit, d.label, d.unit}) Show(page, control, kShownDimensions[k][i]);
  }
  for (int control : {IDC_LOCAL1_LIMIT_C, IDC_LOCAL1_GROUP2, IDC_LOCAL1_SCHEME2_FREE,
                      IDC_LOCAL1_SCHEME2_L})
    Show(page, control, k == 2);
  for (int control : {IDC_LOCAL1_GROUP4, IDC_LOCAL1_SCHEME4_FREE, IDC_LOCAL1_SCHEME4_L})
    Show(page, control, k == 4);
  BOOL lEnabled = (k == 2 && ELocal1.scheme2Option) || (k == 4 && ELocal1.scheme4Option);
  EnableWindow(GetDlgItem(page, IDC_LOCAL1_L), lEnabled);
}

namespace {

// Reads a field into the record; false after naming the field and its range to the user.
bool ReadField(HWND page, ELocal1State* read, int control, double ELocal1State::*member,
               double factor) {
  read->*member = FieldValue(page, control, factor);
  FieldProblem problem;
  if (!FindELocal1RangeProblem(*read, control, &problem)) return true;
  problem.page = -1;
  ShowFieldProblem(page, problem, kMsgWarningTitle);
  return false;
}

}  // namespace

int ReadLocal1Page(HWND page) {
  ELocal1State read = ELocal1;
  double length = UnitFactor(UnitSettings.length.factor);
  double force = UnitFactor(UnitSettings.force.factor);
  if (!ReadField(page, &read, IDC_LOCAL1_FORCE, &ELocal1State::P, force)) return 1;
  for (const Dimension& d : kDimensions) {
    if (!Shown(page, d.edit) || !IsWindowEnabled(GetDlgItem(page, d.edit))) continue;
    if (!ReadField(page, &read, d.edit, d.member, length)) return 1;
  }
  ELocal1 = read;
  return 0;
}

void FillLocal1Page(HWND page) {
  double length = UnitFactor(UnitSettings.length.factor);
  double force = UnitFactor(UnitSettings.force.factor);
  CheckDlgButton(page, IDC_LOCAL1_MESHES, ELocal1.hasMeshes ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(page, IDC_LOCAL1_LIMIT_C, ELocal1.limitC ? BST_CHECKED : BST_UNCHECKED);
  SetItemQuantity(page, IDC_LOCAL1_FORCE, ELocal1.P / force, QuantityForce);
  SetDlgItemTextA(page, IDC_LOCAL1_FORCE_UNIT, UnitSettings.force.name);
  for (const Dimension& d : kDimensions) {
    SetDlgItemTextA(page, d.unit, UnitSettings.length.name);
    SetItemQuantity(page, d.edit, ELocal1.*d.member / length, QuantityLength);
  }
}

int ReadSetkaPage(HWND page) {
  ELocal1State read = ELocal1;
  double length = UnitFactor(UnitSettings.length.factor);
  struct Field { int control; double ELocal1State::*member; } fields[] = {
      {IDC_SETKA_T, &ELocal1State::t}, {IDC_SETKA_S, &ELocal1State::s},
      {IDC_SETKA_S1, &ELocal1State::s1}, {IDC_SETKA_S2, &ELocal1State::s2}};
  for (const Field& f : fields)
    if (!ReadField(page, &read, f.control, f.member, length)) return 1;
  if (!ReadBarCount(page, IDC_SETKA_N1, &read.N1) || !ReadBarCount(page, IDC_SETKA_N2, &read.N2))
    return 1;
  ELocal1 = read;
  return 0;
}

void FillSetkaPage(HWND page) {
  double length = UnitFactor(UnitSettings.length.factor);
  for (int unit : {IDC_SETKA_T_UNIT, IDC_SETKA_S_UNIT, IDC_SETKA_S1_UNIT})
    SetDlgItemTextA(page, unit, UnitSettings.length.name);
  SetItemQuantity(page, IDC_SETKA_T, ELocal1.t / length, QuantityLength);
  SetItemQuantity(page, IDC_SETKA_S, ELocal1.s / length, QuantityLength);
  SetItemQuantity(page, IDC_SETKA_S1, ELocal1.s1 / length, QuantityLength);
  SetItemQuantity(page, IDC_SETKA_S2, ELocal1.s2 / length, QuantityLength);
  SetDlgItemInt(page, IDC_SETKA_N1, ELocal1.N1, TRUE);
  SetDlgItemInt(page, IDC_SETKA_N2, ELocal1.N2, TRUE);
}

INT_PTR CALLBACK DlgLocal1(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      InitLocal1Page(page);
      return TRUE;
    case WM_SETKA_BY_SWITCH:
      ShowSetkaBySwitch();
      return TRUE;
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lparam);
      if (item->CtlID != IDC_LOCAL1_SCHEME) break;
      item->itemWidth = 89;
      item->itemHeight = 54;
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      if (item->CtlID != IDC_LOCAL1_SCHEME) break;
      DrawLocalPictureItem(item, (ELocal1.hasMeshes ? 26000 : 26050) + static_cast<int>(item->itemID));
      return TRUE;
    }
    case WM_NOTIFY:
      PostLocalCalcOnActivate(page, lparam, kButtons);
      break;
    case WM_COMMAND: {
      int id = LOWORD(wparam), code = HIWORD(wparam);
      if (HandleLocalModeButton(page, id, ReadLocal1Page, kButtons)) return TRUE;
      switch (id) {
        case IDC_LOCAL1_LIMIT_C:
          ELocal1.limitC = IsDlgButtonChecked(page, id) == BST_CHECKED;
          HideFactorIndicator();
          return TRUE;
        case IDC_LOCAL1_SCHEME:
          if (code != CBN_SELENDOK) break;
          {
            int k = GetComboSelection(page, id);
            if (k != ELocal1.scheme) {
              ELocal1.scheme = k < 0 || k >= kELocal1SchemeCount ? 0 : k;
              ShowLocal1Scheme(page);
            }
          }
          HideFactorIndicator();
          return TRUE;
        case IDC_LOCAL1_UNIFORM:
        case IDC_LOCAL1_NOT_UNIFORM:
          ELocal1.loadDistribution = IsDlgButtonChecked(page, IDC_LOCAL1_UNIFORM) == BST_CHECKED ? 0 : 1;
          HideFactorIndicator();
          return TRUE;
        case IDC_LOCAL1_MESHES:
          ELocal1.hasMeshes = IsDlgButtonChecked(page, id) == BST_CHECKED;
          ShowSetkaBySwitch();
          InvalidateRect(GetDlgItem(page, IDC_LOCAL1_SCHEME), nullptr, TRUE);
          HideFactorIndicator();
          return TRUE;
        case IDC_LOCAL1_SCHEME2_FREE:
        case IDC_LOCAL1_SCHEME2_L:
          ELocal1.scheme2Option = IsDlgButtonChecked(page, IDC_LOCAL1_SCHEME2_L) == BST_CHECKED;
          ShowLocal1Scheme(page);
          HideFactorIndicator();
          return TRUE;
        case IDC_LOCAL1_SCHEME4_FREE:
        case IDC_LOCAL1_SCHEME4_L:
          ELocal1.scheme4Option = IsDlgButtonChecked(page, IDC_LOCAL1_SCHEME4_L) == BST_CHECKED;
          ShowLocal1Scheme(page);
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

INT_PTR CALLBACK DlgSetka(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      InitSetkaPage(page);
      return TRUE;
    case WM_NOTIFY:
      PostLocalCalcOnActivate(page, lparam, kButtons);
      break;
    case WM_COMMAND: {
      int id = LOWORD(wparam), code = HIWORD(wparam);
      if (HandleLocalModeButton(page, id, ReadSetkaPage, kButtons)) return TRUE;
      if (code == EN_CHANGE) {
        HideFactorIndicator();
        return TRUE;
      }
      if (code != CBN_SELENDOK) break;
      switch (id) {
        case IDC_SETKA_COUNT:
          ELocal1.meshCountIndex = GetComboSelection(page, id);
          break;
        case IDC_SETKA_CLASS:
          ELocal1.meshClass = GetComboSelection(page, id);
          ShowMeshDiameters(page);
          break;
        case IDC_SETKA_D1:
        case IDC_SETKA_D2: {
          double diameter = 0;
          GetComboDouble(page, id, &diameter);
          (id == IDC_SETKA_D1 ? ELocal1.d1 : ELocal1.d2) = diameter;
          break;
        }
        default:
          return FALSE;
      }
      HideFactorIndicator();
      return TRUE;
    }
  }
  INT_PTR result = FALSE;
  if (HandleSheetPageMessage(page, message, wparam, lparam, kMeshPage, &result)) return result;
  return FALSE;
}

INT_PTR CALLBACK DlgELocal1LocalBet(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  static const LocalBetBinding binding = {&kConcretePage, &ELocal1.concrete, CalculateLocal1,
                                          ELocal1.slots, kLocalCheckSlotCount, kMsgLocalCheckNames, &ELocal1CalcOnActivate};
  return HandleLocalBetPage(page, message, wparam, lparam, binding);
}

void RunELocal1() { RunModeSheet(kMode); }
