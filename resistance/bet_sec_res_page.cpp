// The concrete-section mode: its launcher, the general page "BetSRGen", the bindings of the
// shared concrete and load-table pages, the input check and Calculate.
#include "resistance/bet_sec_res_mode.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "frame/app.h"
#include "frame/bad_value_box.h"
#include "frame/controls.h"
#include "frame/launchers.h"
#include "frame/message_box.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/sheet_kit.h"
#include "frame/state_file.h"
#include "frame/units.h"
#include "output/chart.h"
#include "output/factor_indicator.h"
#include "output/report_context.h"
#include "output/report_helpers.h"
#include "output/rtf_picture.h"
#include "resistance/bet_sec_res_calc.h"
#include "resistance/bet_sec_res_input.h"
#include "resistance/bet_sec_res_messages.h"
#include "resistance/bet_sec_res_report.h"
#include "resistance/res_window_win32.h"
#include "resistance/resistance_ids.h"
#include "resistance/sec_load_page.h"
#include "resistance/sec_res_bet_page.h"
#include "resistance/sec_res_messages.h"
#include "resistance/sec_res_page_kit_win32.h"
#include "resistance/sec_res_records.h"
#include "section/section_page.h"
#include "section/section_preview.h"

// Runs the concrete-section mode, from its launch to the results and the report. The launcher
// allocates the curve and loads the load table, then hands control to the sheet kit, which finds
// the record, its defaults and the cleanup through one mode description. Pages read their fields
// into the shared record BetSecRes, and the concrete and load-table pages do so through bindings
// that point their common code at this mode. Calculate checks that record and the load table
// before the run, so a page must be read before it is called. An edit on the general page hides
// the factor indicator, because the shown result no longer matches the input.
HBITMAP BetSecResPlanarPicture = nullptr;
HBITMAP BetSecResSpatialPicture = nullptr;

namespace {

constexpr int kModeCommand = kBetSecResCommand;
constexpr int kHelpContext = 666;
constexpr int kMsgZeroNormalForce = 54101;

// The verdict is taken before the mend, so it describes the record as it was loaded; the mend runs
// whatever the verdict is.
int CheckRecord(void* record) {
  const int result = CheckBetSecResRecord(record);
  MendBetSecResAtLaunch(static_cast<BetSecResState*>(record));
  return result;
}
// The record is cleared first so that a field the defaults leave alone is zero, then mended just
// as a loaded record is.
void SetDefaults() {
  std::memset(&BetSecRes, 0, sizeof BetSecRes);
  SetBetSecResDefaults(&BetSecRes);
  MendBetSecResAtLaunch(&BetSecRes);
}
// The load table has a state file of its own, apart from the record named in the mode description,
// so it is saved here. The curve freed here is the one RunBetSecRes allocated.
void EndRun() {
  SaveSecLoadTable(kBetSecResLoadName);
  FreeSecResPictures(&BetSecResPlanarPicture, &BetSecResSpatialPicture);
  FreeInteractionCurve();
}

// The order must follow BetSecResPage: ShowInputProblem passes a problem's page number to the
// property sheet as the index of the tab.
const SheetPageTemplate kPages[] = {{"BetSRGen", DlgBetSRGen, 0},
                                    {"SecResBet", DlgBetSecResBeamBet, 0},
                                    {"SecLoad", DlgBetSecResSecLoad, 0},
                                    {"Resistance", DlgBetSecResResistance, 0}};
constexpr ModeSheet MakeBetSecResSheet() {
  ModeSheet sheet = MakeModeSheet(kBetSecResSheetCaption, kModeCommand, kPages);
  sheet.record = &BetSecRes;
  sheet.recordSize = sizeof BetSecRes;
  sheet.recordName = "BetSecRes";
  sheet.check = CheckRecord;
  sheet.setDefaults = SetDefaults;
  sheet.freeBuffers = EndRun;
  return sheet;
}
constexpr ModeSheet kMode = MakeBetSecResSheet();

// Declared ahead to break a circle: the page descriptions name these functions, and the functions
// need the bindings, which point back to the page descriptions.
int ReadBetPage(HWND page);
int ReadLoadPage(HWND page);
void ShowLoadPage(HWND page);

const SheetPage kGenPage = {&kMode, kBetSRGenPage, kHelpContext, ReadBetSRGenPage, FillBetSRGenPage};
const SheetPage kBetPage = {&kMode, kBetSRBetPage, kHelpContext, ReadBetPage, nullptr};
const SheetPage kLoadPage = {&kMode, kBetSRLoadPage, kHelpContext, ReadLoadPage, ShowLoadPage};

void GetConcrete(SecResConcreteFields* f) { GetSecResConcreteOf(BetSecRes, f); }
void SetConcrete(const SecResConcreteFields& f) { SetSecResConcreteOf(&BetSecRes, f); }
// Gives the shared concrete page the same ranges that the input check applies, so the two cannot
// disagree about a value.
bool ConcreteRange(int item, SecResRange* range) { return FindBetSecResItemRange(kBetSRBetPage, item, range); }
const SecResBetBinding kBetBinding = {&kBetPage, GetConcrete, SetConcrete, CalculateBetSecRes,
                                      SecResResult.CheckLargest, kBetSecResLoadName, ConcreteRange};

// Makes the same call as ScanBetSecResCases, so the table's layout and the decision to scan its
// cases agree. It depends on the section as well as the flag, while torsion goes by the flag
// alone.
bool PlanarLayout() { return SecResRowsOfThree(BetSecRes.Planar, BetSecRes.Section); }
bool ShowTorsion() { return BetSecRes.Planar == 1; }
const SecLoadBinding kLoadBinding = {&kLoadPage, PlanarLayout, ShowTorsion, CalculateBetSecRes,
                                     SecResResult.CheckLargest, kBetSecResLoadName,
                                     &BetSecResPlanarPicture, &BetSecResSpatialPicture};

int ReadBetPage(HWND page) { return ReadSecResBetPage(page, kBetBinding); }
int ReadLoadPage(HWND page) { return ReadSecLoadGrid(page, kLoadBinding); }
void ShowLoadPage(HWND page) { FillSecLoadGrid(page, kLoadBinding); }



// A rule broken on page p: the sheet goes there first, then the message over it; a field
// outside its range is named with the range.
void ShowInputProblem(const FieldProblem& p) {
  HWND sheet = GetSheetWindow();
  // A negative page means that the problem belongs to no tab, so the sheet stays where it is.
  if (sheet && p.page >= 0 && ActivePage != p.page) PropSheet_SetCurSel(sheet, nullptr, p.page);
  // Asked for after the switch, so the message is owned by the page that holds the field.
  HWND current = sheet ? PropSheet_GetCurrentPageHwnd(sheet) : nullptr;
  SecResRange range;
  // Message 1 with a known range names the limits; a rule without a range falls through to the
  // plain message below.
  if (p.message == 1 && FindBetSecResItemRange(p.page, p.field, &range)) {
    const SecResFieldPage fields = p.page == kBetSRBetPage   ? kSecResConcreteFields
                                   : p.page == kBetSRResPage ? kSecResFixedFields
                                                             : kSecResGeneralFields;
    ShowSecResFieldRefusal(current, fields, p.field, range);
    return;
  }
  ShowRtfMessage(current, p.field, p.message == 1 ? -1 : p.message);
}

// ---- "BetSRGen" ---------------------------------------------------------------------


double SectionShown() { return 0.01 / UnitFactor(UnitSettings.section.factor); }

void ShowItem(HWND page, int id, bool show) { ShowWindow(GetDlgItem(page, id), show ? SW_SHOW : SW_HIDE); }

void InitGenPage(HWND page) {
  InitFirstSheetPage(page, kGenPage, 1, 1, 1, 1);
  FillSecResLengthFactors(page, IDC_BETSR_LFACTOR1, IDC_BETSR_LFACTOR2);
  SetSecResPageIcons(page);
  const int tipControls[] = {IDC_BETSR_ECC1, IDC_BETSR_ECC2, IDC_BETSR_LFACTOR1, IDC_BETSR_LFACTOR2};
  const int tipMessages[] = {48010, 48010, 48016, 48016};
  AddControlTips(page, 4, tipControls, tipMessages);
  // A type outside 0 to 4 is shown as the first one; only this local value is corrected, the
  // record keeps its own.
  int type = BetSecRes.Section.type;
  if (type < 0 || type > 4) type = 0;
  CheckRadioButton(page, IDC_BETSR_TYPE_FIRST, IDC_BETSR_TYPE_FIRST + 4, IDC_BETSR_TYPE_FIRST + type);
  LoadSecResForcesPictures(type, &BetSecResPlanarPicture, &BetSecResSpatialPicture);
  CheckDlgButton(page, IDC_BETSR_PLANAR, BetSecRes.Planar == 1 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(page, IDC_BETSR_STRUCTURE, BetSecRes.StructureFlag == 1 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(page, IDC_BETSR_ARMPAR, BetSecRes.ArmParFlag == 1 ? BST_CHECKED : BST_UNCHECKED);
  EnableBetSRGenControls(page);
  HideFactorIndicator();
}

// Types 0 to 4 map to consecutive pictures, so type 3 draws 32503. For another type nothing is
// drawn.
void DrawTypePicture(const DRAWITEMSTRUCT* item) {
  const int type = BetSecRes.Section.type;
  if (type < 0 || type > 4) return;
  DrawSecResTypePicture(item, 32500 + type, 0);
}

// The section is checked only if it could be read, and what was read stays in the record even when
// the check refuses it. The dialog is modal, so the parameter on the stack outlives it.
void PreviewSection(HWND page) {
  if (ReadSection(page, &BetSecRes.Section) || CheckSection(&BetSecRes.Section, 1)) return;
  SecPreviewParam param = {&BetSecRes.Section, nullptr};
  DialogBoxParamA(ResourceModule, "SecPreview", page, DlgSecPreview, reinterpret_cast<LPARAM>(&param));
}


// Edit boxes report typing by EN_CHANGE, while the two length factors are combo boxes, which
// report typing and a choice from the list by separate codes.
bool IsEditChange(int id, int code) {
  switch (id) {
    case IDC_BETSR_B: case IDC_BETSR_H: case IDC_BETSR_BF: case IDC_BETSR_HF: case IDC_BETSR_BF2:
    case IDC_BETSR_HF2: case IDC_BETSR_DIVISOR: case IDC_BETSR_SHARE: case IDC_BETSR_LENGTH:
    case IDC_BETSR_ECC1: case IDC_BETSR_ECC2:
      return code == EN_CHANGE;
    case IDC_BETSR_LFACTOR1: case IDC_BETSR_LFACTOR2:
      return code == CBN_EDITCHANGE || code == CBN_SELENDOK;
  }
  return false;
}

// True means that the command ends here; false passes it on to the sheet kit through DlgBetSRGen.
bool HandleGenCommand(HWND page, int id, int code) {
  if (id >= IDC_BETSR_TYPE_FIRST && id <= IDC_BETSR_TYPE_FIRST + 4) {
    const int k = id - IDC_BETSR_TYPE_FIRST;
    // Pictures and controls are renewed only on a real change of type, so a click on the type
    // already chosen does not reload them.
    if (k != BetSecRes.Section.type && IsDlgButtonChecked(page, id) == BST_CHECKED) {
      BetSecRes.Section.type = k;
      LoadSecResForcesPictures(k, &BetSecResPlanarPicture, &BetSecResSpatialPicture);
      EnableBetSRGenControls(page);
      InvalidateRect(GetDlgItem(page, IDC_BETSR_TYPE_PICTURE), nullptr, TRUE);
    }
    HideFactorIndicator();
    return true;
  }
  switch (id) {
    case IDC_BETSR_PLANAR:
      BetSecRes.Planar = IsDlgButtonChecked(page, id) == BST_CHECKED ? 1 : 0;
      // Besides enabling controls, this can set the second eccentricity to zero, in the record and
      // on the page.
      EnableBetSRGenControls(page);
      HideFactorIndicator();
      return true;
    case IDC_BETSR_STRUCTURE:
      BetSecRes.StructureFlag = IsDlgButtonChecked(page, id) == BST_CHECKED ? 1 : 0;
      HideFactorIndicator();
      return true;
    case IDC_BETSR_ARMPAR:
      BetSecRes.ArmParFlag = IsDlgButtonChecked(page, id) == BST_CHECKED ? 1 : 0;
      HideFactorIndicator();
      return true;
    case IDC_BETSR_HELP:
      OpenSecResHelp(page);
      return true;
    case IDC_BETSR_PREVIEW:
      PreviewSection(page);
      return true;
    case CalcButtonId:
    case ReportButtonId:
      // Reading the page first brings unsaved edits into the record; a field that is refused stops
      // the calculation.
      if (ReadBetSRGenPage(page) == 0) CalculateBetSecRes(page, id == ReportButtonId);
      return true;
    case ChartButtonId:
      // Shows the results already stored; neither the page is read nor the checks run again.
      ShowChart(SecResResult.CheckLargest, kSecResFactorCount, kSecResFirstCheckId);
      return true;
    case CmdExit:
      SaveSecLoadTable(kBetSecResLoadName);
      return false;  // the kit saves the record and ends the program
  }
  if (IsEditChange(id, code)) {
    HideFactorIndicator();
    return true;
  }
  return false;
}

}  // namespace

const ModeSheet& BetSecResSheet = kMode;

// ---- the mode ------------------------------------------------------------------------

void RunBetSecRes() {
  // The curve has to exist before the sheet opens. If it cannot be allocated, the mode ends here
  // with nothing loaded.
  if (!AllocateInteractionCurve(ReadCurvePointCount())) {
    ShowSecResStop(nullptr, kMsgNoMemory);
    return;
  }
  // Any nonzero result of the load, including a refusal by the record check, gives the default
  // table.
  if (LoadStateFile(&SecResLoads, sizeof SecResLoads, kBetSecResLoadName, CheckSecResLoadRecord) != 0)
    SetSecResLoadDefaults(&SecResLoads);
  RunModeSheet(kMode);
}

int CheckBetSecResInput() {
  FieldProblem problem;
  // Ranges come first, then the section, so the scan below hands the library only input that
  // passed both. The first failure ends the check, and one problem is shown at a time.
  if (FindBetSecResFieldProblem(BetSecRes, &problem)) {
    ShowInputProblem(problem);
    return 1;
  }
  if (CheckSection(&BetSecRes.Section, 1)) return 1;
  const BetSecResScan scan = ScanBetSecResCases(BetSecRes, SecResLoads);
  HWND active = GetActiveWindow();
  // Neither finding stops the run: both can be shown one after the other, and the result is still
  // 0.
  if (scan.libraryErrors) ShowSecResStop(active, kMsgLibraryError);
  if (scan.warnZeroN)
    AppMessageBox(active, GetMsg(kMsgZeroNormalForce), GetMsg(kMsgProgramTitle), MB_OK | MB_ICONEXCLAMATION);
  return 0;
}

int CalculateBetSecRes(HWND page, bool report) {
  if (CheckBetSecResInput()) return 1;
  HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  const FieldProblem problem = CalcBetSecResAll();
  // SetCursor returns null when there was no cursor before, so the arrow stands in for it.
  SetCursor(old ? old : LoadCursorA(nullptr, IDC_ARROW));
  ShowSecResRunOutcome(page, problem.message);
  if (report) {
    // From the Resistance page its traces show their progress and take Escape.
    const bool resistance = ActivePage == kBetSRResPage;
    const SecResReportPictures pictures = {WriteSecResReportBitmap, WriteSecResReportCurve, nullptr};
    old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    // Progress and cancelling need the Resistance page as their context; from another page the
    // writer gets no poll function and no window.
    const int written = WriteBetSecResReport(CurrentReportContext(true), pictures,
                                             resistance ? PollCancelBetSecRes : nullptr,
                                             resistance ? page : nullptr);
    SetCursor(old ? old : LoadCursorA(nullptr, IDC_ARROW));
    // Repainted whether or not the report was written; a result of 0 from the writer only keeps
    // the report from being opened.
    if (resistance && BetResWindowHandle) InvalidateRect(BetResWindowHandle, nullptr, TRUE);
    if (written) ShowRtfReport();
  }
  return 0;
}

void EnableBetSRGenControls(HWND page) {
  const int type = BetSecRes.Section.type;
  // Types 1 to 3 show the first pair of flange fields and type 3 the second pair too. Type 0 shows
  // neither, and type 4 is the ring, whose b and h fields are relabelled as outer and inner
  // diameter.
  const bool flange = type >= 1 && type <= 3;
  for (int id : {IDC_BETSR_BF, IDC_BETSR_BF_LABEL, IDC_BETSR_HF, IDC_BETSR_HF_LABEL})
    ShowItem(page, id, flange);
  for (int id : {IDC_BETSR_BF2, IDC_BETSR_BF2_LABEL, IDC_BETSR_HF2, IDC_BETSR_HF2_LABEL})
    ShowItem(page, id, type == 3);
  const bool ring = type == 4;
  SetDlgItemTextA(page, IDC_BETSR_B_LABEL, GetMsg(ring ? kMsgLabelOuterDiameter : kMsgLabelB));
  SetDlgItemTextA(page, IDC_BETSR_H_LABEL, GetMsg(ring ? kMsgLabelInnerDiameter : kMsgLabelH));
  ShowItem(page, IDC_BETSR_AXIS_NOTE, !ring);
  ShowItem(page, IDC_BETSR_AXIS_PICTURE, !ring);
  // The zero goes into both the record and the edit box, otherwise the next read of the page would
  // bring the old text back. The former value is lost: with 3 entered, checking the planar box and
  // clearing it again leaves 0. A ring keeps its second eccentricity in either layout.
  if (!ring && BetSecRes.Planar == 1) {
    EnableWindow(GetDlgItem(page, IDC_BETSR_ECC2), FALSE);
    BetSecRes.Eccentricity2 = 0;
    SetDlgItemTextA(page, IDC_BETSR_ECC2, "0");
  } else {
    EnableWindow(GetDlgItem(page, IDC_BETSR_ECC2), TRUE);
  }
}

void FillBetSRGenPage(HWND page) {
  SetDlgItemTextA(page, IDC_BETSR_LENGTH_UNIT, UnitSettings.length.name);
  for (int id : {IDC_BETSR_SECTION_UNIT1, IDC_BETSR_SECTION_UNIT2, IDC_BETSR_SECTION_UNIT3})
    SetDlgItemTextA(page, id, UnitSettings.section.name);
  SetItemQuantity(page, IDC_BETSR_LENGTH,
                  BetSecRes.ElementLength / UnitFactor(UnitSettings.length.factor), QuantityLength);
  const SectionData s = BetSecRes.Section;
  const struct { int id; double cm; } dims[] = {
      {IDC_BETSR_B, s.b},   {IDC_BETSR_H, s.h},     {IDC_BETSR_BF, s.bf},
      {IDC_BETSR_HF, s.hf}, {IDC_BETSR_BF2, s.bf2}, {IDC_BETSR_HF2, s.hf2},
      {IDC_BETSR_ECC1, BetSecRes.Eccentricity1}, {IDC_BETSR_ECC2, BetSecRes.Eccentricity2}};
  // Sizes are held in centimetres and scaled to the user's unit by 0.01 over the unit's factor:
  // with a factor of 0.001 the multiplier is 10, and 40 is shown as 400.
  for (const auto& d : dims) SetItemQuantity(page, d.id, d.cm * SectionShown(), QuantitySection);
  SetItemQuantity(page, IDC_BETSR_LFACTOR1, BetSecRes.LengthFactor1, QuantityCoefficient);
  SetItemQuantity(page, IDC_BETSR_LFACTOR2, BetSecRes.LengthFactor2, QuantityCoefficient);
  SetItemQuantity(page, IDC_BETSR_DIVISOR, BetSecRes.NormDivisor, QuantityCoefficient);
  SetItemQuantity(page, IDC_BETSR_SHARE, BetSecRes.LongShare, QuantityCoefficient);
  HideFactorIndicator();
}

int ReadBetSRGenPage(HWND page) {
  // Each field judged by the range the input check holds for it.
  const auto read = [page](int id, double* stored) {
    // The lookup leaves this wide range untouched for an item without an entry, so such a field is
    // practically unlimited.
    SecResRange range = {-1e300, 1e300, true};
    FindBetSecResItemRange(kBetSRGenPage, id, &range);
    return ReadSecResGeneralField(page, id, range, stored);
  };
  // Values pass through a local because the members of a packed record may be unaligned for a
  // pointer to double. Each is stored as soon as it is read, so a refused field keeps its old
  // value while those read before it are already new.
  double v = 0;
  if (!read(IDC_BETSR_LENGTH, &v)) return 1;
  BetSecRes.ElementLength = v;
  if (ReadSection(page, &BetSecRes.Section)) return 1;
  if (!read(IDC_BETSR_LFACTOR1, &v)) return 1;
  BetSecRes.LengthFactor1 = v;
  if (!read(IDC_BETSR_LFACTOR2, &v)) return 1;
  BetSecRes.LengthFactor2 = v;
  if (!read(IDC_BETSR_ECC1, &v)) return 1;
  BetSecRes.Eccentricity1 = v;
  if (!read(IDC_BETSR_ECC2, &v)) return 1;
  BetSecRes.Eccentricity2 = v;
  if (!read(IDC_BETSR_DIVISOR, &v)) return 1;
  BetSecRes.NormDivisor = v;
  if (!read(IDC_BETSR_SHARE, &v)) return 1;
  BetSecRes.LongShare = v;
  return 0;
}

INT_PTR CALLBACK DlgBetSRGen(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      InitGenPage(page);
      return TRUE;
    case WM_DRAWITEM:
      if (wparam == IDC_BETSR_TYPE_PICTURE) {
        DrawTypePicture(reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
        return TRUE;
      }
      break;
    case WM_COMMAND:
      // A command not handled here goes on to the kit below, which is how the exit command reaches
      // it after the load table is saved.
      if (HandleGenCommand(page, LOWORD(wparam), HIWORD(wparam))) return TRUE;
      break;
    case SSN_DATACHANGE:
      HideFactorIndicator();
      return TRUE;
  }
  INT_PTR result = FALSE;
  // The kit sees what the switch left over; its own result counts only when it reports the message
  // as handled.
  if (HandleSheetPageMessage(page, message, wparam, lparam, kGenPage, &result)) return result;
  return FALSE;
}

// The shared handler reaches this mode through the binding alone: the record by GetConcrete and
// SetConcrete, the run by CalculateBetSecRes.
INT_PTR CALLBACK DlgBetSecResBeamBet(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  return HandleSecResBetPage(page, message, wparam, lparam, kBetBinding);
}

// As on the concrete page, the binding supplies the mode's part: here the layout, the torsion
// column and the addresses of both pictures, which are reloaded when the section type changes.
INT_PTR CALLBACK DlgBetSecResSecLoad(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  return HandleSecLoadPage(page, message, wparam, lparam, kLoadBinding);
}
