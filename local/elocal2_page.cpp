/*
 * Runs the punching-shear sheet: a page for load, plate and bars and a page for concrete, both
 * working on one global record. The switch, radio buttons and combos write to that record at once,
 * while the number edits wait until ReadLocal2Page checks a copy and stores it whole.
 * CalculateLocal2 then works from the record alone, shows problems as they are found and, if not
 * refused, the governing factor and the report on request. Changing an input hides the factor
 * indicator, so a shown factor does not outlive its input. The first page reaches the record
 * through the binding in its template, which must be kept before anything else.
 */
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
#include "frame/mode_numbers.h"
#include "frame/sheet_kit.h"
#include "frame/units.h"
#include "section/bar_list_win32.h"
#include "local/elocal2_calc.h"
#include "local/elocal2_report.h"
#include "local/elocal2_scheme.h"
#include "local/local_bet_page.h"
#include "local/elocal2_messages.h"
#include "local/local_ids.h"
#include "local/local_slots.h"
#include "local/local_pages_win32.h"
#include "output/report_helpers.h"
#include "output/chart.h"
#include "output/factor_indicator.h"
#include "output/gdi_canvas.h"
#include "output/preview_dialog.h"
#include "output/report_context.h"
#include "output/rtf_message_box.h"
#include "output/rtf_picture.h"

ELocal2State ELocal2;
WarningLines ELocal2Warnings;
// One flag for both pages: the first page's buttons and the concrete page's binding take its
// address. It is cleared through the sheet's resetRunState hook.
int ELocal2CalcOnActivate = 0;

namespace {

constexpr int kModeCommand = kELocal2Command;
// Slots 0 and 1 are filled when the first page is initialised; the sheet's freeBuffers hook hands
// the whole array back.
HBITMAP PageBitmaps[10];
constexpr DWORD kHelpContext = 1957;
constexpr int kSchemeBitmap = 27000, kBarsBitmap = 27001;

void SetDefaults() { SetELocal2Defaults(&ELocal2); }
void ResetRunState() { ELocal2CalcOnActivate = 0; }
void FreeBitmaps() {
  FreeLocalPagePictures(PageBitmaps);
}

// Declared ahead because the page table needs its address, while the binding itself is defined
// further down.
extern const ELocal2PageBinding kLocal2Binding;
// The order gives the page numbers, 0 and 1, used by the SheetPage records below. Only the first
// page carries a binding; the concrete page's procedure holds its own.
const SheetPageTemplate kPages[] = {
    {"Local2", DlgLocal2, reinterpret_cast<LPARAM>(&kLocal2Binding), 0},
    {"LocalBet", DlgELocal2LocalBet, 0}};
// Only addresses and constants go in, so the sheet is built at compile time and does not depend on
// the order in which globals are initialised.
constexpr ModeSheet MakeELocal2Sheet() {
  ModeSheet sheet = MakeModeSheet(kELocal2SheetCaption, kModeCommand, kPages);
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
// The read and fill hooks belong to the first page; the concrete page has none, as
// HandleLocalBetPage is given its data directly.
const SheetPage kFirstPage = {&kMode, 0, kHelpContext, ReadLocal2Page, FillLocal2Page};
const SheetPage kConcretePage = {&kMode, 1, kHelpContext, nullptr, nullptr};

// What the check found: errors and notices on the first page with their field, warnings in
// a box each. Punching asks no question, so the check always goes on.
ProblemAnswer ShowCheckProblem(void* context, const FieldProblem& problem) {
  HWND page = static_cast<HWND>(context);
  char text[1024], caption[100];
  FormatFieldProblem(problem, text, sizeof text);
  if (problem.kind == kProblemWarning) {
    std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgWarningTitle));
    AppMessageBox(page, text, caption, MB_OK | MB_ICONEXCLAMATION);
    return kProblemGoOn;
  }
  HWND sheet = GetSheetWindow();
  // A calculation can be started from the concrete page, so the sheet is first turned to the page
  // that holds the field; otherwise the field could not be found in the window shown.
  if (ActivePage != problem.page && sheet) PropSheet_SetCurSel(sheet, nullptr, problem.page);
  // Asked for only after the turn, since the current page's window has changed by then. Without a
  // sheet, or if it gives no window, the calling page serves.
  HWND current = sheet ? PropSheet_GetCurrentPageHwnd(sheet) : page;
  std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgInvalidValue));
  ShowRtfText(current ? current : page, text, caption, problem.field);
  return kProblemGoOn;
}

void DrawScheme(Canvas* canvas, const CanvasRect& box, const void* record) {
  DrawELocal2Scheme(canvas, box, *static_cast<const ELocal2State*>(record));
}

void DrawPreviewScheme(Canvas* canvas, const CanvasRect& box, const ReportContext&,
                       const void* record) {
  DrawScheme(canvas, box, record);
}

// `context`: the report's.
void WriteReportScheme(void* context) {
  WriteLocalReportDrawing(600, 300, 6000, 2500, *static_cast<const ReportContext*>(context),
                          [](Canvas* canvas, const CanvasRect& box, const ReportContext&) {
                            // The lambda captures nothing, so the record comes from the global
                            // binding and not from the context.
                            DrawScheme(canvas, box, kLocal2Binding.record);
                          });
}

// Calculate, and for the Report button also write the report; 0 when it ran.
int CalculateLocal2(HWND page, bool report) {
  ELocal2State& s = *kLocal2Binding.record;
  WarningLines* warnings = kLocal2Binding.warnings;
  // Problems have already been shown by ShowCheckProblem when this returns, so a refusal needs no
  // further message and leaves the indicator and the report alone.
  int refused = CalcELocal2(&s, warnings, {page, ShowCheckProblem});
  if (refused) return 1;
  ShowFactorIndicator(s.governing, s.governingId);
  HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  if (report) {
    ReportContext context = CurrentReportContext(true);
    // The context goes in twice: as the report's settings and as the pointer handed to the picture
    // callbacks, where WriteReportScheme casts it back. It has to live until the report is
    // written.
    WriteELocal2Report(context, s, *warnings, {WriteLocalReportBitmap, WriteReportScheme, &context});
    ShowRtfReport();
  }
  // SetCursor returns null when no cursor was set before; the arrow then replaces the wait cursor.
  SetCursor(old ? old : LoadCursorA(nullptr, IDC_ARROW));
  return 0;
}

const LocalModeButtons kButtons = {CalculateLocal2, ELocal2.slots, &ELocal2CalcOnActivate};

const ELocal2PageBinding kLocal2Binding = {&ELocal2, &ELocal2Warnings};

// The page's record, through the binding its template carries.
ELocal2State* RecordOf(HWND page) {
  // Null while the page has no binding. The callers then do nothing, and ReadLocal2Page reports a
  // refusal.
  const auto* binding = static_cast<const ELocal2PageBinding*>(LocalPageBindingOf(page));
  return binding ? binding->record : nullptr;
}

// The list is emptied first, so filling it again does not double the entries. The selection is a
// position and not a number: 2 to 10 in steps of 2 with 3 selected shows 8.
void FillNumberCombo(HWND page, int combo, int first, int last, int step, int selected) {
  SendDlgItemMessageA(page, combo, CB_RESETCONTENT, 0, 0);
  for (int n = first; n <= last; n += step) {
    char text[8];
    std::snprintf(text, sizeof text, "%d", n);
    SendDlgItemMessageA(page, combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  SendDlgItemMessageA(page, combo, CB_SETCURSEL, selected, 0);
}

// The helper works on a copy because it takes a pointer and the record is packed. What it leaves
// in the copy is stored back, so the record follows the list shown for the bar class.
void ShowDiameters(HWND page, ELocal2State& s) {
  double diameter = s.barDiameter;
  ShowLocalBarDiameter(page, IDC_LOCAL2_BAR_DIAMETER, s.barClass, &diameter, kBarListLocal,
                       kMsgELocal2BarDiameterName);
  s.barDiameter = diameter;
}

// Sets the switch, pictures, combos and radio buttons from the record. The number edits are left
// to FillLocal2Page, which the sheet gets through kFirstPage.
void InitLocal2Page(HWND page, ELocal2State& s) {
  InitFirstSheetPage(page, kFirstPage, 1, 1, 1, 1);
  const int tipControls[] = {IDC_LOCAL2_BAR_CLASS};
  const int tipMessages[] = {kMsgTransverseSteelTip};
  AddControlTips(page, 1, tipControls, tipMessages);
  CheckDlgButton(page, IDC_LOCAL2_BARS, s.hasBars ? BST_CHECKED : BST_UNCHECKED);
  ShowLocalPagePicture(page, IDC_LOCAL2_SCHEME, kSchemeBitmap, &PageBitmaps[0]);
  ShowLocalPagePicture(page, IDC_LOCAL2_BARS_PICTURE, kBarsBitmap, &PageBitmaps[1]);
  SendDlgItemMessageA(page, IDC_LOCAL2_BAR_CLASS, CB_RESETCONTENT, 0, 0);
  // The five class names are consecutive messages, and their order has to match the stored class
  // index.
  for (int i = 0; i < 5; ++i)
    SendDlgItemMessageA(page, IDC_LOCAL2_BAR_CLASS, CB_ADDSTRING, 0,
                        reinterpret_cast<LPARAM>(GetMsg(kMsgLocalBarClassFirst + i)));
  SendDlgItemMessageA(page, IDC_LOCAL2_BAR_CLASS, CB_SETCURSEL, s.barClass, 0);
  // Comes after the class has been chosen, since the diameters listed depend on it.
  ShowDiameters(page, s);
  // CheckRadioButton clears the whole range of identifiers between the two, so they must stay next
  // to each other.
  CheckRadioButton(page, IDC_LOCAL2_THICKNESS, IDC_LOCAL2_WORKING,
                   s.depthKind == 0 ? IDC_LOCAL2_THICKNESS : IDC_LOCAL2_WORKING);
  FillNumberCombo(page, IDC_LOCAL2_ROWS_A, 2, 10, 2, s.rowsAIndex);
  FillNumberCombo(page, IDC_LOCAL2_ROWS_B, 2, 10, 2, s.rowsBIndex);
  FillNumberCombo(page, IDC_LOCAL2_BARS_A, 2, 10, 1, s.barsAIndex);
  FillNumberCombo(page, IDC_LOCAL2_BARS_B, 2, 10, 1, s.barsBIndex);
  EnableLocal2Bars(page);
  SetButtonIcon(page, IDC_LOCAL2_PREVIEW, 70);
  HideFactorIndicator();
}

// The page's length edits and their members; the record's doubles go in and out through
// copies: the record is packed.
struct LengthField {
  int control;
  double ELocal2State::*member;
  bool bars;  // read only with transverse bars, and only while enabled
};
// Reading, filling and the test for number edits all walk this table. A new length edit needs a
// row here and one in kFieldRanges, or it would be read without a range check. The letters cross
// here too: the rows of group B are placed by a1 and a2.
const LengthField kLengthFields[] = {
    {IDC_LOCAL2_PLATE_A, &ELocal2State::A, false},
    {IDC_LOCAL2_PLATE_B, &ELocal2State::B, false},
    {IDC_LOCAL2_LOAD_A, &ELocal2State::a, false},
    {IDC_LOCAL2_LOAD_B, &ELocal2State::b, false},
    {IDC_LOCAL2_DEPTH, &ELocal2State::depth, false},
    {IDC_LOCAL2_FIRST_ROW_B, &ELocal2State::a1, true},
    {IDC_LOCAL2_ROW_GAP_B, &ELocal2State::a2, true},
    {IDC_LOCAL2_FIRST_ROW_A, &ELocal2State::b1, true},
    {IDC_LOCAL2_ROW_GAP_A, &ELocal2State::b2, true},
    {IDC_LOCAL2_SPACING_A, &ELocal2State::sA, true},
    {IDC_LOCAL2_SPACING_B, &ELocal2State::sB, true}};

// Every number edit of the page: a change to one hides the factor indicator.
bool IsNumberField(int control) {
  if (control == IDC_LOCAL2_FORCE || control == IDC_LOCAL2_LOAD) return true;
  for (const LengthField& f : kLengthFields)
    if (f.control == control) return true;
  return false;
}

// The controls of the transverse bars, enabled with the switch.
const int kBarControls[] = {
    IDC_LOCAL2_BAR_CLASS,   IDC_LOCAL2_ROWS_A,      IDC_LOCAL2_ROWS_B,
    IDC_LOCAL2_BARS_A,      IDC_LOCAL2_BARS_B,      IDC_LOCAL2_FIRST_ROW_B,
    IDC_LOCAL2_ROW_GAP_B,   IDC_LOCAL2_FIRST_ROW_A, IDC_LOCAL2_ROW_GAP_A,
    IDC_LOCAL2_SPACING_A,   IDC_LOCAL2_SPACING_B,   IDC_LOCAL2_BAR_DIAMETER,
    IDC_LOCAL2_PREVIEW};

// The combos of the rows and the bars, and the index each stores.
struct CountCombo {
  int control;
  int32_t ELocal2State::*member;
};
const CountCombo kCountCombos[] = {{IDC_LOCAL2_ROWS_A, &ELocal2State::rowsAIndex},
                                   {IDC_LOCAL2_ROWS_B, &ELocal2State::rowsBIndex},
                                   {IDC_LOCAL2_BARS_A, &ELocal2State::barsAIndex},
                                   {IDC_LOCAL2_BARS_B, &ELocal2State::barsBIndex}};

// A field's number, or NaN when it holds none (the rule of the record then refuses it).
double FieldValue(HWND page, int control, double factor) {
  // The factor turns the shown unit into SI: 25 with a factor of 0.01 is stored as 0.25. NaN keeps
  // an empty or unreadable edit apart from a typed zero, which is a valid load.
  double value = 0;
  if (!GetItemDouble(page, control, &value)) return std::numeric_limits<double>::quiet_NaN();
  return value * factor;
}

void OpenPreview(HWND page, const ELocal2State& s) {
  // The binding can live on the stack because DialogBoxParam is modal and returns only when the
  // preview has closed.
  PreviewBinding binding{DrawPreviewScheme, &s};
  binding.title = kMsgELocal2PreviewTitle;
  binding.endResult = IDCANCEL;
  DialogBoxParamA(ResourceModule, "SecPreview", page, DlgPreview,
                  reinterpret_cast<LPARAM>(&binding));
}

// WM_COMMAND of the page; true when it handled the command.
bool HandleCommand(HWND page, ELocal2State& s, int id, int code) {
  if (HandleLocalModeButton(page, id, ReadLocal2Page, kButtons)) return true;
  switch (id) {
    case IDC_LOCAL2_BARS:
      s.hasBars = IsDlgButtonChecked(page, IDC_LOCAL2_BARS) == BST_CHECKED;
      EnableLocal2Bars(page);
      HideFactorIndicator();
      return true;
    case IDC_LOCAL2_THICKNESS:
    case IDC_LOCAL2_WORKING:
      // Either radio button may have sent the command, so the state of one is read and not the
      // identifier.
      s.depthKind = IsDlgButtonChecked(page, IDC_LOCAL2_THICKNESS) == BST_CHECKED ? 0 : 1;
      HideFactorIndicator();
      return true;
    case IDC_LOCAL2_BAR_CLASS:
      if (code != CBN_SELENDOK) return false;
      s.barClass = GetComboSelection(page, IDC_LOCAL2_BAR_CLASS);
      HideFactorIndicator();
      // Another class may list other diameters, so the combo is filled again and the record's
      // diameter is taken from it.
      ShowDiameters(page, s);
      return true;
    case IDC_LOCAL2_BAR_DIAMETER: {
      if (code != CBN_SELENDOK) return false;
      double diameter = 0;
      GetComboDouble(page, IDC_LOCAL2_BAR_DIAMETER, &diameter);
      s.barDiameter = diameter;
      HideFactorIndicator();
      return true;
    }
    case IDC_LOCAL2_PREVIEW:
      // The preview draws from the record, so the edits are read into it first; if a field is
      // refused, the preview stays closed.
      if (ReadLocal2Page(page) == 0) OpenPreview(page, s);
      return true;
  }
  for (const CountCombo& combo : kCountCombos) {
    if (combo.control != id) continue;
    if (code != CBN_SELENDOK) return false;
    s.*combo.member = GetComboSelection(page, id);
    // The number of rows decides whether the row gap edit is enabled, and ReadLocal2Page skips
    // that edit while it is disabled.
    if (id == IDC_LOCAL2_ROWS_A || id == IDC_LOCAL2_ROWS_B) EnableLocal2Bars(page);
    HideFactorIndicator();
    return true;
  }
  // Windows sends EN_CHANGE for text set by the program as well, so filling the page also hides
  // the indicator.
  if (code == EN_CHANGE && IsNumberField(id)) {
    HideFactorIndicator();
    return true;
  }
  return false;
}

}  // namespace

void EnableLocal2Bars(HWND page) {
  const ELocal2State* s = RecordOf(page);
  if (!s) return;
  BOOL on = s->hasBars != 0;
  // The switch sets the whole group first. The row gaps are narrowed afterwards, because this loop
  // would otherwise enable them again.
  for (int id : kBarControls) EnableWindow(GetDlgItem(page, id), on);
  if (on) {
    EnableWindow(GetDlgItem(page, IDC_LOCAL2_ROW_GAP_A), RowCounts[s->rowsAIndex] > 2);
    EnableWindow(GetDlgItem(page, IDC_LOCAL2_ROW_GAP_B), RowCounts[s->rowsBIndex] > 2);
  }
}

int ReadLocal2Page(HWND page) {
  ELocal2State* record = RecordOf(page);
  if (!record) return 1;
  // The edits go into a copy, so a refused field leaves the record as it was; values without an
  // edit are carried over with it.
  ELocal2State read = *record;
  double length = UnitFactor(UnitSettings.length.factor), force = UnitFactor(UnitSettings.force.factor);
  read.P = FieldValue(page, IDC_LOCAL2_FORCE, force);
  // The load is a force per area, so its factor is built from both units: kilonewtons and metres
  // give 1000, kilonewtons and centimetres 1000 / 0.01^2 = 1e7.
  read.q = FieldValue(page, IDC_LOCAL2_LOAD, force / (length * length));
  for (const LengthField& f : kLengthFields) {
    // A skipped edit keeps the record's earlier value, so text left in a disabled field is neither
    // read nor refused.
    if (f.bars && (!read.hasBars || !IsWindowEnabled(GetDlgItem(page, f.control)))) continue;
    read.*f.member = FieldValue(page, f.control, length);
  }
  FieldProblem problem;
  if (FindELocal2FieldProblem(read, &problem)) {
    // Message 1, for a value that is not a number, has no range to fill in and is shown by its
    // number. Other problems are formatted with their limits first.
    if (problem.message == 1) {
      ShowRtfMessage(page, problem.field, -1);
    } else {
      char text[1024], caption[100];
      FormatFieldProblem(problem, text, sizeof text);
      std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgInputErrorTitle));
      ShowRtfText(page, text, caption, problem.field);
    }
    return 1;
  }
  *record = read;
  return 0;
}

void FillLocal2Page(HWND page) {
  const ELocal2State* s = RecordOf(page);
  if (!s) return;
  const char* length = UnitSettings.length.name;
  SetDlgItemTextA(page, IDC_LOCAL2_FORCE_UNIT, UnitSettings.force.name);
  char text[256];
  std::snprintf(text, sizeof text, "%s/%s^2", UnitSettings.force.name, length);
  SetDlgItemTextA(page, IDC_LOCAL2_LOAD_UNIT, text);
  for (int id : {IDC_LOCAL2_LOAD_A_UNIT, IDC_LOCAL2_LOAD_B_UNIT, IDC_LOCAL2_PLATE_A_UNIT,
                 IDC_LOCAL2_PLATE_B_UNIT, IDC_LOCAL2_DEPTH_UNIT}) SetDlgItemTextA(page, id, length);
  struct Label { int control, message; } labels[] = {
      {IDC_LOCAL2_SPACING_LABEL, kMsgELocal2BarSpacing},
      {IDC_LOCAL2_FIRST_ROW_LABEL, kMsgELocal2FirstRow},
      {IDC_LOCAL2_ROW_GAP_LABEL, kMsgELocal2RowGap}};
  for (const Label& l : labels) {
    FormatMsg(text, sizeof text, l.message, length);
    SetDlgItemTextA(page, l.control, text);
  }
  // The reverse of ReadLocal2Page: 500e3 N with a factor of 1000 is shown as 500. Both must build
  // the load's factor alike, or reading a page just filled would change the record.
  double lf = UnitFactor(UnitSettings.length.factor), ff = UnitFactor(UnitSettings.force.factor);
  SetItemQuantity(page, IDC_LOCAL2_FORCE, s->P / ff, QuantityForce);
  SetItemQuantity(page, IDC_LOCAL2_LOAD, s->q / (ff / (lf * lf)), QuantityOther);
  // Disabled bar edits are filled too, so their values are there once the bars are switched on.
  for (const LengthField& f : kLengthFields)
    SetItemQuantity(page, f.control, s->*f.member / lf, QuantityLength);
}

INT_PTR CALLBACK DlgLocal2(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      // Must come first, as RecordOf finds the record through the binding kept here.
      KeepLocalPageBinding(page, lparam);
      if (ELocal2State* s = RecordOf(page)) InitLocal2Page(page, *s);
      return TRUE;
    case WM_NOTIFY:
      // Leaves the switch without returning, so the sheet's common handling below still gets the
      // notification.
      PostLocalCalcOnActivate(page, lparam, kButtons);
      break;
    case WM_COMMAND:
      if (ELocal2State* s = RecordOf(page))
        if (HandleCommand(page, *s, LOWORD(wparam), HIWORD(wparam))) return TRUE;
      break;
  }
  INT_PTR result = FALSE;
  if (HandleSheetPageMessage(page, message, wparam, lparam, kFirstPage, &result)) return result;
  return FALSE;
}

INT_PTR CALLBACK DlgELocal2LocalBet(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  // Static, so it is built once and stays valid between messages. It passes the same calculation
  // as the first page's buttons, so both pages run one check on one record.
  static const LocalBetBinding binding = {&kConcretePage, &ELocal2.concrete, CalculateLocal2,
                                          ELocal2.slots, kLocalCheckSlotCount,
                                          kMsgLocalCheckNames, &ELocal2CalcOnActivate};
  return HandleLocalBetPage(page, message, wparam, lparam, binding);
}

void RunELocal2() { RunModeSheet(kMode); }
