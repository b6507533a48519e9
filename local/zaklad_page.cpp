// The embedded-part sheet: the page "Zaklad" (kind, loads, steel, concrete), the page
// "ZParam" (the anchors' layout and distances), the sink that shows what the check found on
// its page and field, and the launcher.
#include "local/zaklad_mode.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <limits>

#include "frame/app.h"
#include "frame/bad_value_box.h"
#include "frame/bitmaps.h"
#include "frame/controls.h"
#include "frame/message_box.h"
#include "frame/messages.h"
#include "frame/mode_numbers.h"
#include "frame/number_format.h"
#include "frame/sheet_kit.h"
#include "frame/units.h"
#include "local/local_bet_page.h"
#include "local/local_pages_win32.h"
#include "local/zaklad_ids.h"
#include "local/zaklad_messages.h"
#include "local/zaklad_report.h"
#include "local/zaklad_scheme.h"
#include "output/chart.h"
#include "output/factor_indicator.h"
#include "output/gdi_canvas.h"
#include "output/report_context.h"
#include "output/report_helpers.h"
#include "output/rtf_message_box.h"
#include "output/rtf_picture.h"
#include "output/rtf_writer.h"
#include "section/bar_list_win32.h"

ZakladState Zaklad;
ZakladWork ZakladWorkRecord;
WarningLines ZakladWarnings;

namespace {

constexpr int kModeCommand = kZakladCommand;
constexpr int kHelpContext = 238;
constexpr UINT WM_SET_PLATE_STRENGTH = WM_APP + 1;
HBITMAP LoadPictures[2];

void SetDefaults() {
  Zaklad.concreteClass = 6;
  Zaklad.Ry = 3.0e8;
}
void FreePictures() {
  FreeLocalPagePictures(LoadPictures);
}

const SheetPageTemplate kPages[] = {{"Zaklad", DlgZaklad, 0}, {"ZParam", DlgZParam, 0}};
constexpr ModeSheet MakeZakladSheet() {
  ModeSheet sheet = MakeModeSheet(kZakladSheetCaption, kModeCommand, kPages);
  sheet.record = &Zaklad;
  sheet.recordSize = sizeof Zaklad;
  sheet.recordName = "Zaklad";
  sheet.check = CheckZakladRecord;
  sheet.setDefaults = SetDefaults;
  sheet.freeBuffers = FreePictures;
  return sheet;
}
constexpr ModeSheet kMode = MakeZakladSheet();
const SheetPage kFirstPage = {&kMode, 0, kHelpContext, ReadZakladPage, ShowZakladPage};
const SheetPage kParamPage = {&kMode, 1, kHelpContext, ReadZParamPage, ShowZParamPage};

// Errors on their page and field; warnings in a box each, and the check goes on.
ProblemAnswer ShowCheckProblem(void* context, const FieldProblem& problem) {
  HWND page = static_cast<HWND>(context);
  char text[1024], caption[100];
  FormatFieldProblem(problem, text, sizeof text);
  std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgProgramTitle));
  if (problem.kind == kProblemWarning) {
    HWND active = GetActiveWindow();
    AppMessageBox(active ? active : page, text, caption, MB_OK | MB_ICONEXCLAMATION);
    return kProblemGoOn;
  }
  HWND sheet = GetSheetWindow();
  if (problem.page >= 0 && ActivePage != problem.page && sheet)
    PropSheet_SetCurSel(sheet, nullptr, problem.page);
  HWND current = sheet ? PropSheet_GetCurrentPageHwnd(sheet) : nullptr;
  if (!current) current = page;
  if (problem.message == 1) {
    ShowRtfMessage(current, problem.field, -1);
  } else {
    ShowRtfText(current, text, caption, problem.field);
  }
  return kProblemStop;
}

// The report's pictures: loaded once each, handed to the writer, which deletes them.
void WriteReportBitmap(void*, int id) {
  if (!ResourceModule) return;
  HBITMAP bitmap = LoadTransparentBitmap(ResourceModule, id, RGB(192, 192, 192), RGB(255, 255, 255));
  if (bitmap) WriteRtfBitmap(bitmap);
}

// The report's plan of the anchors, drawn as counted under the report's context.
void WriteReportLayout(void* context) {
  WriteLocalReportDrawing(440, 320, 4400, 3200, *static_cast<const ReportContext*>(context),
                          [](Canvas* canvas, const CanvasRect& box, const ReportContext& c) {
                            DrawZakladLayout(canvas, box, c, Zaklad);
                          });
}

int Calculate(HWND page, bool report) {
  if (CalcZaklad(&Zaklad, &ZakladWorkRecord, &ZakladWarnings, {page, ShowCheckProblem})) return 1;
  ShowFactorIndicator(Zaklad.governing, Zaklad.governingId);
  HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  if (report) {
    ReportContext context = CurrentReportContext(true);
    if (WriteZakladReport(context, Zaklad, {WriteReportBitmap, WriteReportLayout, &context}))
      ShowRtfReport();
  }
  SetCursor(old ? old : LoadCursorA(nullptr, IDC_ARROW));
  return 0;
}

void ShowChartOfFactors() {
  double results[kZakladResultCount];
  std::memcpy(results, Zaklad.results, sizeof results);
  ShowChart(results, kZakladResultCount, kMsgZakladResultNames);
}

void Show(HWND page, std::initializer_list<int> ids, bool on) {
  for (int id : ids) ShowWindow(GetDlgItem(page, id), on ? SW_SHOW : SW_HIDE);
}

void FillMessages(HWND page, int combo, int first, int count, int selected) {
  SendDlgItemMessageA(page, combo, CB_RESETCONTENT, 0, 0);
  for (int i = 0; i < count; ++i)
    SendDlgItemMessageA(page, combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(GetMsg(first + i)));
  if (selected >= 0) SendDlgItemMessageA(page, combo, CB_SETCURSEL, selected, 0);
}

void FillCounts(HWND page, int combo, int last, int32_t* index) {
  SendDlgItemMessageA(page, combo, CB_RESETCONTENT, 0, 0);
  for (int n = 1; n <= last; ++n) {
    char text[8];
    std::snprintf(text, sizeof text, "%d", n);
    SendDlgItemMessageA(page, combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  if (*index < 0 || *index >= last) *index = 0;
  SendDlgItemMessageA(page, combo, CB_SETCURSEL, *index, 0);
}

void ShowDiameter(HWND page, int combo, int item, double ZakladState::*member) {
  double diameter = Zaklad.*member;
  ShowLocalBarDiameter(page, combo, item, &diameter, kBarListEmbeddedPart,
                       combo == IDC_ZAKLAD_D1 ? kMsgZakladD1Name : kMsgZakladD2Name);
  Zaklad.*member = diameter;
}

void SetPicture(HWND page, int control, HBITMAP picture) {
  if (!picture) return;
  SetStaticPicture(page, control, picture);
  InvalidateRect(GetDlgItem(page, control), nullptr, TRUE);
}

// The concrete class whose name the class combo shows.
void StoreSelectedClass(HWND page) {
  char selected[64] = "";
  GetDlgItemTextA(page, IDC_ZAKLAD_CLASS, selected, sizeof selected);
  for (int i = 0; i < kLocalClassCount; ++i) {
    char name[64];
    if (LocalClassName(GetMsg(kMsgConcreteClassCodes + i), name, sizeof name) &&
        std::strcmp(name, selected) == 0) {
      Zaklad.concreteClass = i;
      return;
    }
  }
}

void InitZakladPage(HWND page) {
  InitFirstSheetPage(page, kFirstPage, 1, 1, 1, 1);
  AddMaterialPageTips(page);
  const int tipControls[] = {IDC_ZAKLAD_CLASS1, IDC_ZAKLAD_CLASS2};
  const int tipMessages[] = {kMsgTransverseSteelTip, kMsgTransverseSteelTip};
  AddControlTips(page, 2, tipControls, tipMessages);
  SetButtonIcon(page, IDC_ZAKLAD_KIND0, 30000);
  SetButtonIcon(page, IDC_ZAKLAD_KIND1, 30001);
  SetButtonIcon(page, IDC_ZAKLAD_KIND2, 30002);
  CheckRadioButton(page, IDC_ZAKLAD_KIND0, IDC_ZAKLAD_KIND2, IDC_ZAKLAD_KIND0 + Zaklad.kind);
  CheckDlgButton(page, IDC_ZAKLAD_NO_PLATE_PRESSURE, Zaklad.noPlatePressure ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(page, IDC_ZAKLAD_SKIP_ANCHORAGE, Zaklad.skipAnchorage ? BST_CHECKED : BST_UNCHECKED);
  if (ResourceModule) {
    FreePictures();
    LoadPictures[0] = LoadBitmapA(ResourceModule, MAKEINTRESOURCEA(30010));
    LoadPictures[1] = LoadBitmapA(ResourceModule, MAKEINTRESOURCEA(30011));
  }
  LayoutZakladPage(page);
  FillMessages(page, IDC_ZAKLAD_CLASS1, kMsgZakladSteelClasses, kZakladSteelItemCount,
               Zaklad.class1);
  FillMessages(page, IDC_ZAKLAD_CLASS2, kMsgZakladSteelClasses, kZakladSteelItemCount,
               Zaklad.class2);
  ShowDiameter(page, IDC_ZAKLAD_D1, Zaklad.class1, &ZakladState::d1);
  ShowDiameter(page, IDC_ZAKLAD_D2, Zaklad.class2, &ZakladState::d2);
  FillMessages(page, IDC_ZAKLAD_RY, kMsgZakladPlateStrengths, 4, -1);
  FillMessages(page, IDC_ZAKLAD_CONCRETE_KIND, kMsgConcreteKinds, kLocalKindCount,
               Zaklad.concreteKind);
  FillMessages(page, IDC_ZAKLAD_GRADE, kMsgDensityGrades, kLocalDensityGradeCount,
               Zaklad.densityGrade);
  FillMessages(page, IDC_ZAKLAD_HARDENING, kMsgHardenings, kLocalHardeningCount, Zaklad.hardening);
  FillMessages(page, IDC_ZAKLAD_CONDITION, kMsgZakladConditions, kZakladConditionCount,
               Zaklad.condition);
  FillLocalClassCombo(page, GetZakladConcrete(Zaklad));
  EnableLightConcreteControls(page, GetZakladConcrete(Zaklad));
  HideFactorIndicator();
}

// The suggested plate strengths of list 1128, MPa.
const double kPlateStrengths[] = {230, 240, 270, 300};

bool HandleZakladCommand(HWND page, int id, int code) {
  switch (id) {
    case IDC_ZAKLAD_KIND0:
    case IDC_ZAKLAD_KIND1:
    case IDC_ZAKLAD_KIND2:
      if (code != BN_CLICKED || IsDlgButtonChecked(page, id) != BST_CHECKED) return true;
      if (Zaklad.kind == id - IDC_ZAKLAD_KIND0) return true;
      Zaklad.kind = id - IDC_ZAKLAD_KIND0;
      // Counts beyond the new kind's lists go back to one anchor at once.
      ClampZakladCounts(&Zaklad);
      LayoutZakladPage(page);
      break;
    case IDC_ZAKLAD_NO_PLATE_PRESSURE:
      Zaklad.noPlatePressure = IsDlgButtonChecked(page, id) == BST_CHECKED;
      break;
    case IDC_ZAKLAD_SKIP_ANCHORAGE:
      Zaklad.skipAnchorage = IsDlgButtonChecked(page, id) == BST_CHECKED;
      break;
    case IDC_ZAKLAD_CLASS1:
    case IDC_ZAKLAD_CLASS2:
      if (code != CBN_SELENDOK) return false;
      if (id == IDC_ZAKLAD_CLASS1) {
        Zaklad.class1 = GetComboSelection(page, id);
        ShowDiameter(page, IDC_ZAKLAD_D1, Zaklad.class1, &ZakladState::d1);
      } else {
        Zaklad.class2 = GetComboSelection(page, id);
        ShowDiameter(page, IDC_ZAKLAD_D2, Zaklad.class2, &ZakladState::d2);
      }
      break;
    case IDC_ZAKLAD_D1:
    case IDC_ZAKLAD_D2: {
      if (code != CBN_SELENDOK) return false;
      double d = 0;
      GetComboDouble(page, id, &d);
      if (id == IDC_ZAKLAD_D1) Zaklad.d1 = d; else Zaklad.d2 = d;
      break;
    }
    case IDC_ZAKLAD_RY:
      if (code == CBN_SELENDOK) {
        // The list writes its item into the field after this notice: the value goes in
        // afterwards, straight into the field.
        PostMessageA(page, WM_SET_PLATE_STRENGTH, GetComboSelection(page, id), 0);
        break;
      }
      if (code != CBN_EDITCHANGE) return false;
      break;
    case IDC_ZAKLAD_CONCRETE_KIND:
    case IDC_ZAKLAD_GRADE:
    case IDC_ZAKLAD_CLASS:
    case IDC_ZAKLAD_HARDENING:
    case IDC_ZAKLAD_CONDITION:
      if (code != CBN_SELENDOK) return false;
      if (id == IDC_ZAKLAD_CONCRETE_KIND) Zaklad.concreteKind = GetComboSelection(page, id);
      if (id == IDC_ZAKLAD_GRADE) Zaklad.densityGrade = GetComboSelection(page, id);
      if (id == IDC_ZAKLAD_HARDENING) Zaklad.hardening = GetComboSelection(page, id);
      if (id == IDC_ZAKLAD_CONDITION) Zaklad.condition = GetComboSelection(page, id);
      if (id == IDC_ZAKLAD_CLASS) StoreSelectedClass(page);
      if (id == IDC_ZAKLAD_CONCRETE_KIND || id == IDC_ZAKLAD_CONDITION)
        EnableLightConcreteControls(page, GetZakladConcrete(Zaklad));
      if (id == IDC_ZAKLAD_CONCRETE_KIND || id == IDC_ZAKLAD_GRADE)
        FillLocalClassCombo(page, GetZakladConcrete(Zaklad));
      break;
    default:
      if (code != EN_CHANGE) return false;
      break;
  }
  HideFactorIndicator();
  return true;
}

struct NumberField {
  int control;
  double ZakladState::*member;
  int quantity;  // QuantityForce, QuantityMoment or QuantityLength
};
double FactorOf(int quantity) {
  if (quantity == QuantityForce) return UnitFactor(UnitSettings.force.factor);
  if (quantity == QuantityMoment) return UnitFactor(UnitSettings.moment.factor);
  if (quantity == QuantityLength) return UnitFactor(UnitSettings.length.factor);
  return 1;
}
double StressFactor() {
  double length = UnitFactor(UnitSettings.length.factor);
  return UnitFactor(UnitSettings.force.factor) / (length * length);
}

const NumberField kLoads[] = {
    {IDC_ZAKLAD_QX, &ZakladState::Qx, QuantityForce}, {IDC_ZAKLAD_N, &ZakladState::N, QuantityForce},
    {IDC_ZAKLAD_MY, &ZakladState::My, QuantityMoment}, {IDC_ZAKLAD_QY, &ZakladState::Qy, QuantityForce},
    {IDC_ZAKLAD_MX, &ZakladState::Mx, QuantityMoment}, {IDC_ZAKLAD_T, &ZakladState::T, QuantityMoment}};
bool OnlyKind0(int control) {
  return control == IDC_ZAKLAD_QY || control == IDC_ZAKLAD_MX || control == IDC_ZAKLAD_T;
}

const NumberField kLengths[] = {
    {IDC_ZPARAM_CX, &ZakladState::cX, QuantityLength},  {IDC_ZPARAM_CY, &ZakladState::cY, QuantityLength},
    {IDC_ZPARAM_CZ, &ZakladState::cZ, QuantityLength},  {IDC_ZPARAM_T, &ZakladState::t, QuantityLength},
    {IDC_ZPARAM_LA, &ZakladState::La, QuantityLength},  {IDC_ZPARAM_LAN, &ZakladState::Lan, QuantityLength},
    {IDC_ZPARAM_GAMMA, &ZakladState::gamma, QuantityOther},
    {IDC_ZPARAM_AX, &ZakladState::Ax, QuantityLength},  {IDC_ZPARAM_AY, &ZakladState::Ay, QuantityLength},
    {IDC_ZPARAM_BX, &ZakladState::Bx, QuantityLength},  {IDC_ZPARAM_BY, &ZakladState::By, QuantityLength},
    {IDC_ZPARAM_AXN, &ZakladState::Axn, QuantityLength}, {IDC_ZPARAM_AYN, &ZakladState::Ayn, QuantityLength},
    {IDC_ZPARAM_BXN, &ZakladState::Bxn, QuantityLength}, {IDC_ZPARAM_BYN, &ZakladState::Byn, QuantityLength}};

// A field's value into the copy; what is no number is kept as NaN, for the range check to
// name the field.
void ReadField(HWND page, const NumberField& f, double factor, ZakladState* read) {
  double value = 0;
  read->*f.member = GetItemDouble(page, f.control, &value) && std::isfinite(value)
                        ? value * factor
                        : std::numeric_limits<double>::quiet_NaN();
}

// The range problem of a field of this page, shown; true when there was one. A field read
// as no number that the check did not name gets the bad-value box.
bool ShowRangeProblem(HWND page, const ZakladState& read, int pageIndex,
                      const NumberField* fields, int count) {
  FieldProblem problem;
  if (FindZakladFieldProblem(read, &problem) && problem.page == pageIndex &&
      problem.message != kMsgZakladNoDiameter) {
    char text[1024], caption[100];
    FormatFieldProblem(problem, text, sizeof text);
    std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgInputErrorTitle));
    ShowRtfText(page, text, caption, problem.field);
    return true;
  }
  for (int i = 0; i < count; ++i)
    if (!std::isfinite(read.*fields[i].member)) {
      ShowRtfMessage(page, fields[i].control, -1);
      return true;
    }
  return false;
}

void InitZParamPage(HWND page) {
  AddPageTips(page);
  CheckDlgButton(page, IDC_ZPARAM_CX_GIVEN, Zaklad.cXGiven ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(page, IDC_ZPARAM_CY_GIVEN, Zaklad.cYGiven ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(page, IDC_ZPARAM_CZ_GIVEN, Zaklad.cZGiven ? BST_CHECKED : BST_UNCHECKED);
}

bool HandleZParamCommand(HWND page, int id, int code) {
  switch (id) {
    case IDC_ZPARAM_CX_GIVEN:
      Zaklad.cXGiven = IsDlgButtonChecked(page, id) == BST_CHECKED;
      EnableZParamControls(page);
      break;
    case IDC_ZPARAM_CY_GIVEN:
      Zaklad.cYGiven = IsDlgButtonChecked(page, id) == BST_CHECKED;
      EnableZParamControls(page);
      break;
    case IDC_ZPARAM_CZ_GIVEN:
      Zaklad.cZGiven = IsDlgButtonChecked(page, id) == BST_CHECKED;
      EnableZParamControls(page);
      break;
    case IDC_ZPARAM_NA:
    case IDC_ZPARAM_NB:
    case IDC_ZPARAM_NC:
    case IDC_ZPARAM_ND:
      if (code != CBN_SELENDOK) return false;
      if (id == IDC_ZPARAM_NA) Zaklad.naIndex = GetComboSelection(page, id);
      if (id == IDC_ZPARAM_NB) Zaklad.nbIndex = GetComboSelection(page, id);
      if (id == IDC_ZPARAM_NC) Zaklad.ncIndex = GetComboSelection(page, id);
      if (id == IDC_ZPARAM_ND) Zaklad.ndIndex = GetComboSelection(page, id);
      EnableZParamControls(page);
      ShowZParamPicture(page);
      break;
    case IDC_ZPARAM_END1:
    case IDC_ZPARAM_END2:
      if (id == IDC_ZPARAM_END1) Zaklad.end1 = IsDlgButtonChecked(page, id) == BST_CHECKED;
      else Zaklad.end2 = IsDlgButtonChecked(page, id) == BST_CHECKED;
      ShowZParamPicture(page);
      break;
    default:
      if (code != EN_CHANGE) return false;
      break;
  }
  HideFactorIndicator();
  return true;
}

INT_PTR CommonCommand(HWND page, int id, int (*read)(HWND)) {
  if (id == CalcButtonId || id == ReportButtonId) {
    if (read(page) == 0) Calculate(page, id == ReportButtonId);
    return TRUE;
  }
  if (id == ChartButtonId) {
    ShowChartOfFactors();
    return TRUE;
  }
  return FALSE;
}

}  // namespace

void LayoutZakladPage(HWND page) {
  const bool kind0 = Zaklad.kind == 0, kind1 = Zaklad.kind == 1;
  Show(page, {IDC_ZAKLAD_QY_LABEL, IDC_ZAKLAD_MX_LABEL, IDC_ZAKLAD_T_LABEL, IDC_ZAKLAD_QY,
              IDC_ZAKLAD_MX, IDC_ZAKLAD_T, IDC_ZAKLAD_MX_UNIT, IDC_ZAKLAD_T_UNIT,
              IDC_ZAKLAD_QY_UNIT}, kind0);
  Show(page, {IDC_ZAKLAD_INCLINED_LABEL, IDC_ZAKLAD_CLASS2_LABEL, IDC_ZAKLAD_D2_LABEL,
              IDC_ZAKLAD_D2, IDC_ZAKLAD_CLASS2}, kind1);
  SetPicture(page, IDC_ZAKLAD_LOAD_PICTURE, LoadPictures[kind0 ? 0 : 1]);
  SetDlgItemTextA(page, IDC_ZAKLAD_ANCHOR_LABEL,
                  GetMsg(kind1 ? kMsgZakladNormalAnchors : kMsgZakladAnchors));
}

void ShowZakladPage(HWND page) {
  for (int id : {IDC_ZAKLAD_QX_UNIT, IDC_ZAKLAD_N_UNIT, IDC_ZAKLAD_QY_UNIT})
    SetDlgItemTextA(page, id, UnitSettings.force.name);
  for (int id : {IDC_ZAKLAD_MX_UNIT, IDC_ZAKLAD_MY_UNIT, IDC_ZAKLAD_T_UNIT})
    SetDlgItemTextA(page, id, UnitSettings.moment.name);
  char text[128];
  std::snprintf(text, sizeof text, "%s/%s^2", UnitSettings.force.name, UnitSettings.length.name);
  SetDlgItemTextA(page, IDC_ZAKLAD_RY_UNIT, text);
  SetItemQuantity(page, IDC_ZAKLAD_RY, Zaklad.Ry / StressFactor(), QuantityOther);
  for (const NumberField& f : kLoads)
    SetItemQuantity(page, f.control, Zaklad.*f.member / FactorOf(f.quantity), f.quantity);
}

int ReadZakladPage(HWND page) {
  ZakladState read = Zaklad;
  double ry = 0;
  read.Ry = GetItemDouble(page, IDC_ZAKLAD_RY, &ry) && std::isfinite(ry)
                ? ry * StressFactor()
                : std::numeric_limits<double>::quiet_NaN();
  for (const NumberField& f : kLoads)
    if (!OnlyKind0(f.control) || read.kind == 0) ReadField(page, f, FactorOf(f.quantity), &read);
  if (ShowRangeProblem(page, read, 0, kLoads, sizeof kLoads / sizeof kLoads[0])) return 1;
  Zaklad = read;
  return 0;
}

void EnableZParamControls(HWND page) {
  EnableWindow(GetDlgItem(page, IDC_ZPARAM_CX), Zaklad.cXGiven != 0);
  EnableWindow(GetDlgItem(page, IDC_ZPARAM_CY), Zaklad.cYGiven != 0);
  EnableWindow(GetDlgItem(page, IDC_ZPARAM_CZ), Zaklad.cZGiven != 0);
  const bool kind1 = Zaklad.kind == 1;
  Show(page, {IDC_ZPARAM_END2, IDC_ZPARAM_LAN_LABEL, IDC_ZPARAM_LAN, IDC_ZPARAM_LAN_UNIT,
              IDC_ZPARAM_NC, IDC_ZPARAM_ND, IDC_ZPARAM_NC_LABEL, IDC_ZPARAM_ND_LABEL,
              IDC_ZPARAM_INCLINED_BOX, IDC_ZPARAM_AXN, IDC_ZPARAM_BXN, IDC_ZPARAM_AYN,
              IDC_ZPARAM_AXN_UNIT, IDC_ZPARAM_BXN_UNIT, IDC_ZPARAM_AXN_LABEL,
              IDC_ZPARAM_BXN_LABEL, IDC_ZPARAM_AYN_LABEL, IDC_ZPARAM_AYN_UNIT, IDC_ZPARAM_BYN,
              IDC_ZPARAM_BYN_UNIT, IDC_ZPARAM_BYN_LABEL}, kind1);
  SetDlgItemTextA(page, IDC_ZPARAM_END1,
                  GetMsg(kind1 ? kMsgZakladNormalEndAnchors : kMsgZakladEndAnchors));
  Show(page, {IDC_ZPARAM_GAMMA, IDC_ZPARAM_GAMMA_LABEL, IDC_ZPARAM_GAMMA_UNIT}, Zaklad.kind != 0);
  EnableWindow(GetDlgItem(page, IDC_ZPARAM_AY), Zaklad.naIndex != 0);
  EnableWindow(GetDlgItem(page, IDC_ZPARAM_AX), Zaklad.nbIndex != 0);
  EnableWindow(GetDlgItem(page, IDC_ZPARAM_AYN), Zaklad.ncIndex != 0);
  EnableWindow(GetDlgItem(page, IDC_ZPARAM_AXN), Zaklad.ndIndex != 0);
  // Steel item 0 always has its end anchorage.
  if (Zaklad.class1 == 0) {
    Zaklad.end1 = 1;
    CheckDlgButton(page, IDC_ZPARAM_END1, BST_CHECKED);
  }
  if (Zaklad.class2 == 0) {
    Zaklad.end2 = 1;
    CheckDlgButton(page, IDC_ZPARAM_END2, BST_CHECKED);
  }
  EnableWindow(GetDlgItem(page, IDC_ZPARAM_END1), Zaklad.class1 != 0);
  EnableWindow(GetDlgItem(page, IDC_ZPARAM_END2), Zaklad.class2 != 0);
}

void ShowZParamPicture(HWND page) {
  InvalidateRect(GetDlgItem(page, IDC_ZPARAM_PICTURE), nullptr, TRUE);
}

// The anchors as counted, into the owner-drawn picture.
void DrawZParamPicture(const DRAWITEMSTRUCT* item) {
  GdiCanvas canvas(item->hDC);
  const RECT& r = item->rcItem;
  DrawZakladLayout(&canvas, CanvasRect{r.left, r.top, r.right, r.bottom},
                   CurrentReportContext(false), Zaklad);
}

void ShowZParamPage(HWND page) {
  for (int id : {IDC_ZPARAM_CX_UNIT, IDC_ZPARAM_CY_UNIT, IDC_ZPARAM_CZ_UNIT, IDC_ZPARAM_T_UNIT,
                 IDC_ZPARAM_LA_UNIT, IDC_ZPARAM_LAN_UNIT, IDC_ZPARAM_AX_UNIT, IDC_ZPARAM_AY_UNIT,
                 IDC_ZPARAM_BX_UNIT, IDC_ZPARAM_BY_UNIT, IDC_ZPARAM_AXN_UNIT, IDC_ZPARAM_BXN_UNIT,
                 IDC_ZPARAM_AYN_UNIT, IDC_ZPARAM_BYN_UNIT})
    SetDlgItemTextA(page, id, UnitSettings.length.name);
  for (const NumberField& f : kLengths)
    SetItemQuantity(page, f.control, Zaklad.*f.member / FactorOf(f.quantity), f.quantity);
  CheckDlgButton(page, IDC_ZPARAM_END1, Zaklad.end1 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(page, IDC_ZPARAM_END2, Zaklad.end2 ? BST_CHECKED : BST_UNCHECKED);
  FillCounts(page, IDC_ZPARAM_NA, ZakladCountLimit(Zaklad.kind, 0), &Zaklad.naIndex);
  FillCounts(page, IDC_ZPARAM_NB, ZakladCountLimit(Zaklad.kind, 1), &Zaklad.nbIndex);
  FillCounts(page, IDC_ZPARAM_NC, ZakladCountLimit(Zaklad.kind, 2), &Zaklad.ncIndex);
  FillCounts(page, IDC_ZPARAM_ND, ZakladCountLimit(Zaklad.kind, 3), &Zaklad.ndIndex);
  ShowZParamPicture(page);
}

int ReadZParamPage(HWND page) {
  ZakladState read = Zaklad;
  for (const NumberField& f : kLengths) {
    HWND control = GetDlgItem(page, f.control);
    if (!IsWindowVisible(control) || !IsWindowEnabled(control)) continue;
    ReadField(page, f, FactorOf(f.quantity), &read);
  }
  if (ShowRangeProblem(page, read, 1, kLengths, sizeof kLengths / sizeof kLengths[0])) return 1;
  Zaklad = read;
  return 0;
}

INT_PTR CALLBACK DlgZaklad(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      InitZakladPage(page);
      return TRUE;
    case WM_SET_PLATE_STRENGTH: {
      int i = static_cast<int>(wparam);
      if (i >= 0 && i < 4)
        SetItemQuantity(page, IDC_ZAKLAD_RY, kPlateStrengths[i] * 1e6 / StressFactor(),
                        QuantityOther);
      return TRUE;
    }
    case WM_NOTIFY:
      if (reinterpret_cast<const NMHDR*>(lparam)->code == PSN_SETACTIVE) LayoutZakladPage(page);
      break;
    case WM_COMMAND: {
      int id = LOWORD(wparam), code = HIWORD(wparam);
      if (CommonCommand(page, id, ReadZakladPage)) return TRUE;
      if (HandleZakladCommand(page, id, code)) return TRUE;
      break;
    }
  }
  INT_PTR result = FALSE;
  if (HandleSheetPageMessage(page, message, wparam, lparam, kFirstPage, &result)) return result;
  return FALSE;
}

INT_PTR CALLBACK DlgZParam(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      InitZParamPage(page);
      return TRUE;
    case WM_DRAWITEM:
      if (wparam != IDC_ZPARAM_PICTURE) break;
      DrawZParamPicture(reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
      return TRUE;
    case WM_NOTIFY:
      if (reinterpret_cast<const NMHDR*>(lparam)->code == PSN_SETACTIVE) {
        INT_PTR result = FALSE;
        HandleSheetPageMessage(page, message, wparam, lparam, kParamPage, &result);
        EnableZParamControls(page);
        return result;
      }
      break;
    case WM_COMMAND: {
      int id = LOWORD(wparam), code = HIWORD(wparam);
      if (CommonCommand(page, id, ReadZParamPage)) return TRUE;
      if (HandleZParamCommand(page, id, code)) return TRUE;
      break;
    }
  }
  INT_PTR result = FALSE;
  if (HandleSheetPageMessage(page, message, wparam, lparam, kParamPage, &result)) return result;
  return FALSE;
}

void RunZaklad() { RunModeSheet(kMode); }
