// The single-span beam's sheet: the launcher, the first page "PSBeam" (span, support
// scheme, section, steel), the concrete and crack pages bound to this record, the
// calculation every input page runs and the results page "ExpertRes".
#include "beam/psbeam_pages.h"

#include <cstdio>
#include <cstring>

#include "beam/beam_material_pages.h"
#include "beam/beam_page_kit.h"
#include "beam/beam_state.h"
#include "beam/psbeam_calc.h"
#include "beam/psbeam_ids.h"
#include "beam/psbeam_messages.h"
#include "frame/app.h"
#include "frame/bad_value_box.h"
#include "frame/config.h"
#include "frame/controls.h"
#include "frame/expert_res_page.h"
#include "frame/launchers.h"
#include "frame/message_box.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/units.h"
#include "output/factor_indicator.h"
#include "output/report_helpers.h"
#include "output/rtf_message_box.h"
#include "section/section_page.h"
#include "section/section_preview.h"

// Runs the dialog sheet around the global record PSBeam: page edits are written into that record,
// and the calculation, the pictures and the results page work from it. The sheet's tables name
// each page's dialog procedure, and messages a procedure does not consume go on to
// FinishPSBeamPageMessage. Calculate first reads the active page; after a clean read CalcPSBeam
// runs the input check and the statics on the record, and ShowProblem brings up the page a problem
// belongs to. The concrete and crack pages work on MaterialCopy instead, so SyncMaterials has to
// carry their values back before a calculation.
SheetAddedPage PSBeamResultsPage;
int PSBeamDiagramChoice = 0;

namespace {

constexpr int kModeCommand = kPSBeamCommand;
constexpr int kHelpContext = 2002;
constexpr int kCaptionMessage = kPSBeamSheetCaption;
// Indexed by the section type 0 to 3, in the order of the type radio buttons.
constexpr int kTypeBitmaps[4] = {23301, 23302, 23303, 23305};

// The concrete and crack pages edit a beam record: this one holds this mode's fields while
// they are shown (PSBeamConcreteOf), and gives them back after every command.
BeamState MaterialCopy;

// With true the concrete goes from the copy into the record; with false the copy is refreshed from
// the record. The section and the steel classes travel in the second direction only, so a change
// made to them in MaterialCopy never reaches PSBeam.
void SyncMaterials(bool toRecord) {
  if (toRecord) {
    SetPSBeamConcrete(&PSBeam, MaterialCopy.concrete);
    return;
  }
  MaterialCopy.concrete = PSBeamConcreteOf(PSBeam);
  MaterialCopy.section = PSBeam.section;
  // The crack widths' defaults follow the main bars' class among the nine classes of the
  // shared pages.
  MaterialCopy.steel.longClass = PSBeam.longSteelClass < kPSBeamClassCount ? PSBeam.longSteelClass : 2;
  MaterialCopy.steel.transClass = PSBeam.transSteelClass;
}

// The copy must be written back first: CalcPSBeam takes its input from PSBeam and would otherwise
// run with the concrete values from before the edit.
void CalculateFromMaterials(HWND page) {
  SyncMaterials(true);
  CalcPSBeam(page);
}

void SetDefaults() { SetPSBeamDefaults(&PSBeam); }
// Forgets the results page and the current load case. PSBeamDiagramChoice is left alone on purpose
// of its contract: it outlives the sheet.
void ResetRunState() {
  PSBeamResultsPage = {};
  CurLoadCase = -1;
}

// Declared ahead of its definition because the tables form a circle: kPages needs the binding's
// address, the binding needs the address of PSBeamSheet, and PSBeamSheet is built from kPages.
extern const BeamMaterialBinding kMaterialBinding;

// The order matters: ShowProblem passes a page number straight to PropSheet_SetCurSel, so a page's
// position here has to agree with its kPSBeam page constant and with its row in kSheetPages.
const SheetPageTemplate kPages[] = {
    {"PSBeam", DlgPSBeam, 0, 0},
    {"PSBeamLoad", DlgPSBeamLoad, 0, 0},
    {"BeamBet", DlgBeamBet, reinterpret_cast<LPARAM>(&kMaterialBinding), 0},
    {"BeamTr", DlgBeamTr, reinterpret_cast<LPARAM>(&kMaterialBinding), 11632},
    {"PSBeamParts", DlgPSBeamParts, 0, 0}};
// Kept out of kPages because this page joins the sheet only once a calculation has succeeded.
const SheetPageTemplate kResultsTemplate = {"ExpertRes", DlgPSBeamExpertRes, 0, 0};

constexpr ModeSheet MakePSBeamSheet() {
  ModeSheet sheet = MakeModeSheet(kCaptionMessage, kModeCommand, kPages);
  sheet.record = &PSBeam;
  sheet.recordSize = sizeof PSBeam;
  sheet.recordName = kPSBeamStateName;
  sheet.check = CheckPSBeamRecord;
  sheet.setDefaults = SetDefaults;
  sheet.resetRunState = ResetRunState;
  return sheet;
}

int ReadGeneral(HWND page);
void ShowGeneral(HWND page);

}  // namespace

const ModeSheet PSBeamSheet = MakePSBeamSheet();

namespace {

// Built by a lambda because sync is assigned by name after the braces have filled the leading
// members.
const BeamMaterialBinding kMaterialBinding = [] {
  BeamMaterialBinding b{&PSBeamSheet, &MaterialCopy, false, kHelpContext, CalculateFromMaterials};
  b.sync = SyncMaterials;
  return b;
}();

// Indexed by the kPSBeam page constants. Only the first page has its read and show functions here;
// the bar page copies its row and adds its own pair, which are local to its file.
const SheetPage kSheetPages[] = {
    {&PSBeamSheet, kPSBeamGeneralPage, kHelpContext, ReadGeneral, ShowGeneral},
    {&PSBeamSheet, kPSBeamLoadPage, kHelpContext, nullptr, nullptr},
    {&PSBeamSheet, kPSBeamConcretePage, kHelpContext, nullptr, nullptr},
    {&PSBeamSheet, kPSBeamCrackPage, kHelpContext, nullptr, nullptr},
    {&PSBeamSheet, kPSBeamPartsPage, kHelpContext, nullptr, nullptr},
    {&PSBeamSheet, kPSBeamResultPage, kHelpContext, nullptr, nullptr}};

// Section sizes are stored in centimetres: 0.01 takes them to metres, and the division takes them
// to the user's unit. With a unit factor of 0.001, 40 cm becomes 0.4 / 0.001 = 400.
double SectionShown(double cm) { return cm * 0.01 / UnitFactor(UnitSettings.section.factor); }

void Show(HWND page, int id, bool on) { ShowWindow(GetDlgItem(page, id), on ? SW_SHOW : SW_HIDE); }

// Fills the edit fields and unit labels only; the radio buttons and class combos are set by
// InitGeneral. The span is divided by the length factor alone, without the 0.01 that the section's
// centimetres need.
void ShowGeneral(HWND page) {
  const PSBeamState& s = PSBeam;
  SetDlgItemTextA(page, IDC_PSBEAM_LENGTH_UNIT, UnitSettings.length.name);
  SetDlgItemTextA(page, IDC_PSBEAM_SECTION_UNIT, UnitSettings.section.name);
  SetItemQuantity(page, IDC_PSBEAM_SPAN, s.spanLength / UnitFactor(UnitSettings.length.factor),
                  QuantityLength);
  const struct {
    int id;
    double cm;
  } sizes[] = {{IDC_PSBEAM_B, s.section.b},   {IDC_PSBEAM_H, s.section.h},
               {IDC_PSBEAM_BF, s.section.bf}, {IDC_PSBEAM_HF, s.section.hf},
               {IDC_PSBEAM_BF2, s.section.bf2}, {IDC_PSBEAM_HF2, s.section.hf2}};
  for (const auto& size : sizes) SetItemQuantity(page, size.id, SectionShown(size.cm), QuantitySection);
  SetItemQuantity(page, IDC_PSBEAM_LONG_FACTOR, s.longSteelFactor, QuantityCoefficient);
  SetItemQuantity(page, IDC_PSBEAM_TRANS_FACTOR, s.transSteelFactor, QuantityCoefficient);
  SetItemQuantity(page, IDC_PSBEAM_FACTOR105, s.extraSteelFactor, QuantityCoefficient);
}

void ShowFlangeFields(HWND page) {
  const int type = PSBeam.section.type;
  for (int id : {IDC_PSBEAM_BF, IDC_PSBEAM_HF, IDC_PSBEAM_BF_LABEL, IDC_PSBEAM_HF_LABEL})
    Show(page, id, type != kSectionRect);
  for (int id : {IDC_PSBEAM_BF2, IDC_PSBEAM_HF2, IDC_PSBEAM_BF2_LABEL, IDC_PSBEAM_HF2_LABEL})
    Show(page, id, type == kSectionI);
}

// The first item without a number in its range is reported on its item.
int ReadGeneral(HWND page) {
  PSBeamState& s = PSBeam;
  if (ReadSection(page, &s.section)) return 1;
  double value = 0;
  const struct {
    int id;
    double* field;
  } factors[] = {{IDC_PSBEAM_LONG_FACTOR, &s.longSteelFactor},
                 {IDC_PSBEAM_TRANS_FACTOR, &s.transSteelFactor},
                 {IDC_PSBEAM_FACTOR105, &s.extraSteelFactor}};
  for (const auto& f : factors) {
    if (!ReadBeamField(page, f.id, kSteelFactorRange, 1.0, QuantityCoefficient, &value)) return 1;
    // The record is packed, so a field may lie at an address not aligned for a double; its bytes
    // are copied instead of being assigned through the pointer.
    std::memcpy(f.field, &value, sizeof value);
  }
  if (CheckSection(&s.section, 1)) return 1;
  if (!ReadBeamField(page, IDC_PSBEAM_SPAN, kMemberLengthRange,
                     UnitFactor(UnitSettings.length.factor), QuantityLength, &value))
    return 1;
  std::memcpy(&s.spanLength, &value, sizeof value);
  return 0;
}

// An item's position in the list is the class number itself, and HandleGeneralCommand stores the
// position back as the class. The names must therefore stay consecutive from
// kMsgPSBeamSteelClassFirst. The reset keeps a second fill from doubling the items.
void FillClassCombo(HWND page, int id, int count, int selected) {
  SendDlgItemMessageA(page, id, CB_RESETCONTENT, 0, 0);
  for (int i = 0; i < count; ++i) AddListString(page, id, GetMsg(kMsgPSBeamSteelClassFirst + i), 1, 0);
  SendDlgItemMessageA(page, id, CB_SETCURSEL, selected, 0);
}

void InitGeneral(HWND page) {
  InitFirstSheetPage(page, kSheetPages[0], 1, 1, 0, 0);
  HideFactorIndicator();
  const int tipItems[] = {IDC_PSBEAM_LONG_FACTOR, IDC_PSBEAM_TRANS_FACTOR};
  const int tipMessages[] = {kMsgPSBeamSteelFactorTip, kMsgPSBeamSteelFactorTip};
  AddControlTips(page, 2, tipItems, tipMessages);
  // Button and icon numbers run in step: scheme 3 has the button IDC_PSBEAM_SCHEME_FIRST + 3 and
  // the icon 2033.
  for (int k = 0; k < kPSBeamSchemeCount; ++k) SetButtonIcon(page, IDC_PSBEAM_SCHEME_FIRST + k, 2030 + k);
  SetButtonIcon(page, IDC_PSBEAM_PREVIEW, 70);
  CheckRadioButton(page, IDC_PSBEAM_TYPE_RECT, IDC_PSBEAM_TYPE_RECT + 3,
                   IDC_PSBEAM_TYPE_RECT + PSBeam.section.type);
  CheckRadioButton(page, IDC_PSBEAM_SCHEME_FIRST, IDC_PSBEAM_SCHEME_FIRST + 5,
                   IDC_PSBEAM_SCHEME_FIRST + PSBeam.supportScheme);
  ShowFlangeFields(page);
  FillClassCombo(page, IDC_PSBEAM_LONG_CLASS, kPSBeamLongClassCount, PSBeam.longSteelClass);
  FillClassCombo(page, IDC_PSBEAM_SECOND_CLASS, kPSBeamClassCount, PSBeam.secondSteelClass);
  FillClassCombo(page, IDC_PSBEAM_TRANS_CLASS, kPSBeamClassCount, PSBeam.transSteelClass);
  ShowGeneral(page);
}

// A type outside 0 to 3 draws the first picture, which keeps the index inside kTypeBitmaps. The
// bitmap is loaded anew for each paint and belongs to this function, hence the DeleteObject at its
// end.
void DrawTypePicture(const DRAWITEMSTRUCT* item) {
  const int type = PSBeam.section.type >= 0 && PSBeam.section.type <= 3 ? PSBeam.section.type : 0;
  HBITMAP bitmap = static_cast<HBITMAP>(LoadImageA(ResourceModule, MAKEINTRESOURCEA(kTypeBitmaps[type]),
                                                   IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
  // Painted before the bitmap is tested, so that a failed load leaves a plain background instead
  // of stale pixels.
  FillRect(item->hDC, &item->rcItem, GetSysColorBrush(COLOR_BTNFACE));
  if (!bitmap) return;
  BITMAP info = {};
  GetObjectA(bitmap, sizeof info, &info);
  RECT at = {item->rcItem.left, item->rcItem.top, info.bmWidth, info.bmHeight};
  DrawBitmap(item->hDC, &at, bitmap);
  DeleteObject(bitmap);
}

// Returns true when the command is dealt with; false lets it continue to the common page handling.
// Type, scheme and class choices go into the record at once, whereas the edit fields wait for
// ReadGeneral.
bool HandleGeneralCommand(HWND page, int id, int code) {
  if (id >= IDC_PSBEAM_TYPE_RECT && id <= IDC_PSBEAM_TYPE_RECT + 3) {
    // A click on the type already chosen changes nothing, so the fields and the picture are not
    // refreshed for it.
    if (IsDlgButtonChecked(page, id) == BST_CHECKED && PSBeam.section.type != id - IDC_PSBEAM_TYPE_RECT) {
      PSBeam.section.type = id - IDC_PSBEAM_TYPE_RECT;
      ShowFlangeFields(page);
      InvalidateRect(GetDlgItem(page, IDC_PSBEAM_TYPE_PICTURE), nullptr, TRUE);
    }
    return true;
  }
  if (id >= IDC_PSBEAM_SCHEME_FIRST && id < IDC_PSBEAM_SCHEME_FIRST + kPSBeamSchemeCount) {
    PSBeam.supportScheme = id - IDC_PSBEAM_SCHEME_FIRST;
    CheckRadioButton(page, IDC_PSBEAM_SCHEME_FIRST, IDC_PSBEAM_SCHEME_FIRST + 5, id);
    return true;
  }
  // Button clicks arrive with code 0 (BN_CLICKED) and so pass this block by on their way to the
  // tests below.
  if (code == CBN_SELCHANGE || code == CBN_SELENDOK) {
    const int selected = static_cast<int>(SendDlgItemMessageA(page, id, CB_GETCURSEL, 0, 0));
    // CB_GETCURSEL gives -1 when nothing is selected; the first class is then stored.
    const int index = selected < 0 ? 0 : selected;
    if (id == IDC_PSBEAM_LONG_CLASS) {
      PSBeam.longSteelClass = index;
      // The order counts: the new class is already in the record, this call carries it into the
      // copy, the default crack widths are set there for that class, and the last call returns the
      // concrete to the record. Without the first sync the defaults would follow the previous
      // class.
      SyncMaterials(false);
      SetDefaultCrackWidthsOf(&MaterialCopy, nullptr);
      SyncMaterials(true);
      return true;
    }
    if (id == IDC_PSBEAM_SECOND_CLASS) return PSBeam.secondSteelClass = index, true;
    if (id == IDC_PSBEAM_TRANS_CLASS) return PSBeam.transSteelClass = index, true;
  }
  if (id == IDC_PSBEAM_PREVIEW) {
    if (ReadSection(page, &PSBeam.section) == 0 && CheckSection(&PSBeam.section, 1) == 0) {
      // A local is enough here, since DialogBoxParamA does not return until the dialog has closed.
      SecPreviewParam param = {&PSBeam.section, nullptr};
      DialogBoxParamA(ResourceModule, "SecPreview", page, DlgSecPreview,
                      reinterpret_cast<LPARAM>(&param));
    }
    return true;
  }
  if (id == CalcButtonId || id == ReportButtonId) {
    if (ReadGeneral(page) == 0) CalcPSBeam(page);
    return true;
  }
  return false;
}

// ---- the calculation --------------------------------------------------------------

void ShowProblem(void* context, const FieldProblem& problem, int loadCase) {
  HWND page = static_cast<HWND>(context);
  HWND sheet = GetSheetWindow();
  if (sheet && ActivePage != problem.page) PropSheet_SetCurSel(sheet, nullptr, problem.page);
  // Asked for after the switch, because the window that owns the faulty item is the page now
  // shown, not the one Calculate was pressed on.
  HWND current = sheet ? PropSheet_GetCurrentPageHwnd(sheet) : page;
  if (!current) current = page;
  if (problem.message == kMsgPSBeamLoadOutside || problem.message == kMsgPSBeamLoadOnSupport) {
    // The case is selected before the message appears, so that the field named belongs to the load
    // case on display.
    ShowPSBeamLoadCaseOf(current, loadCase);
    char text[1024];
    FormatFieldProblem(problem, text, sizeof text);
    ShowRtfText(current, text, nullptr, problem.field);
    InvalidateRect(GetDlgItem(current, IDC_PSLOAD_DIAGRAM), nullptr, TRUE);
    return;
  }
  // The span is handled apart because its range and unit are known here and have to be named in
  // the message.
  if (problem.message == kMsgInvalidValue && problem.field == kItemPSBeamSpan) {
    ShowBeamRangeMessage(current, problem.field, kMemberLengthRange,
                         UnitFactor(UnitSettings.length.factor), QuantityLength);
    return;
  }
  if (problem.message == kMsgInvalidValue && problem.field > 0) {
    ShowBeamItemProblem(current, problem.field, problem.page == kPSBeamConcretePage);
    return;
  }
  ShowRtfMessage(current, problem.field, problem.message);
}

const ExpertResBinding& ResultsBinding() {
  // The binding is built once and points at this array, while the copy below runs on each call.
  // The results page thus gets the factors of the latest calculation without a new binding.
  static double shown[kCheckFactorCount];
  std::memcpy(shown, PSBeam.checkFactors, sizeof shown);  // the record is packed
  static const ExpertResBinding binding = {&kSheetPages[kPSBeamResultPage], &PSBeamResultsPage,
                                           shown, kCheckFactorCount, 6000, nullptr, nullptr, 0};
  return binding;
}

}  // namespace

// The index is used as given and must be 0 to 5.
const SheetPage& PSBeamPage(int index) { return kSheetPages[index]; }

void RunPSBeam() { RunModeSheet(PSBeamSheet); }

// Expects the calling page to have been read into PSBeam already. A refused run ends without a
// further message here, a stopped run shows the message it returned, and any other outcome opens
// the results page.
void CalcPSBeam(HWND page) {
  HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  const PSBeamCheckSink sink = {page, ShowProblem, GetSectionSheetSink()};
  const ArmCallSettings settings = {GetCodeFlag(), GetMaxPercent()};
  const PSBeamCalcResult result =
      RunPSBeamCalculation(&PSBeam, &sink, settings, BeamForceTable, &BeamEnvelopes);
  // Put back before any box of this function opens; SetCursor returns null when there was no
  // cursor before, and the arrow then takes over.
  SetCursor(old ? old : LoadCursorA(nullptr, IDC_ARROW));
  if (result.status == kPSBeamCalcRefused) return;
  if (result.status == kPSBeamCalcStopped) {
    char caption[128];
    std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgProgramTitle));
    AppMessageBox(page, GetMsg(result.message), caption, MB_OK | MB_ICONSTOP);
    return;
  }
  HWND sheet = GetSheetWindow();
  if (!sheet) return;
  const int index = AddSheetPage(&PSBeamResultsPage, kResultsTemplate);
  // A negative index means that no page was added, and the user stays on the current one.
  if (index >= 0) PropSheet_SetCurSel(sheet, nullptr, index);
}

INT_PTR CALLBACK DlgPSBeam(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  const SheetPage& info = kSheetPages[kPSBeamGeneralPage];
  switch (message) {
    case WM_INITDIALOG:
      InitGeneral(page);
      return TRUE;
    case WM_DRAWITEM:
      if (wparam == IDC_PSBEAM_TYPE_PICTURE) {
        DrawTypePicture(reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
        return TRUE;
      }
      break;
    case WM_COMMAND:
      if (HandleGeneralCommand(page, LOWORD(wparam), HIWORD(wparam))) return TRUE;
      break;
  }
  return FinishPSBeamPageMessage(page, message, wparam, lparam, info);
}

INT_PTR FinishPSBeamPageMessage(HWND page, UINT message, WPARAM wparam, LPARAM lparam,
                                const SheetPage& info) {
  // The code is looked at only under WM_NOTIFY, since lparam points to an NMHDR for that message
  // alone. The notification still goes on to the kit afterwards.
  if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lparam)->code == PSN_SETACTIVE) {
    if (CalcButton) EnableWindow(CalcButton, TRUE);
    if (ReportButton) EnableWindow(ReportButton, FALSE);
  }
  INT_PTR result = FALSE;
  if (HandleSheetPageMessage(page, message, wparam, lparam, info, &result)) return result;
  return FALSE;
}

INT_PTR CALLBACK DlgPSBeamExpertRes(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  return HandleExpertResPage(page, message, wparam, lparam, ResultsBinding());
}
